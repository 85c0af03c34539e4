/*
 * Measures names, nesting, entry counts and sizes against fixed limits and puts the first excess
 * into words. A CompoundBudget adds up over one file, so each file needs a fresh one; TakeStream
 * leaves the name unchecked, which is why TakeEntry comes first.
 */
#include "platform/skin/compound_budget.h"

std::optional<QString> CompoundNameProblem(const std::string& utf8) {
    const QString name = QString::fromStdString(utf8);
    if (name.isEmpty())
        return QStringLiteral("an entry without a name");
    // Qt turns malformed bytes into replacement characters, so such a name comes back different
    // from what went in.
    if (name.toStdString() != utf8)
        return QStringLiteral("a name that is no UTF-8 text");
    if (name.size() > kCompoundNameLimit)
        return QStringLiteral("the name %1 is longer than %2 characters")
            .arg(name)
            .arg(kCompoundNameLimit);
    return std::nullopt;
}

std::optional<QString> CompoundBudget::TakeEntry(const std::string& name, int depth) {
    if (++entries_ > kCompoundEntryLimit)
        return QStringLiteral("more than %1 entries").arg(kCompoundEntryLimit);
    if (depth > kCompoundDepthLimit)
        return QStringLiteral("storages nested more than %1 deep").arg(kCompoundDepthLimit);
    return CompoundNameProblem(name);
}

std::optional<QString> CompoundBudget::TakeStream(const std::string& name, std::uint64_t size) {
    if (size > kCompoundStreamLimit)
        return QStringLiteral("stream %1 is larger than %2")
            .arg(QString::fromStdString(name), MegabytesText(kCompoundStreamLimit));
    // A size over 16 MB has already returned above, so a huge one cannot wrap the sum.
    bytes_ += size;
    if (bytes_ > kCompoundContentLimit)
        return QStringLiteral("its streams come to more than %1")
            .arg(MegabytesText(kCompoundContentLimit));
    return std::nullopt;
}

QString MegabytesText(std::uint64_t bytes) {
    // One byte gives 1 MB; exactly 16 MB stays 16.
    return QStringLiteral("%1 MB").arg((bytes + (1u << 20) - 1) >> 20);
}

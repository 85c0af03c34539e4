#include "pageweb/web_patch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace pageweb {

namespace {

const char* KindName(DomPatch::Kind kind) {
    switch (kind) {
    case DomPatch::kText:
        return "text";
    case DomPatch::kClass:
        return "class";
    case DomPatch::kAttribute:
        return "attr";
    case DomPatch::kDisplay:
        return "display";
    case DomPatch::kSelect:
        return "select";
    case DomPatch::kClearSelection:
        return "clear";
    case DomPatch::kRemove:
        return "remove";
    case DomPatch::kInsert:
        return "insert";
    }
    return "";
}

QJsonObject PatchObject(const DomPatch& patch) {
    QJsonObject object;
    object.insert(QStringLiteral("k"), QString::fromLatin1(KindName(patch.kind)));
    object.insert(QStringLiteral("e"), patch.element);
    switch (patch.kind) {
    case DomPatch::kAttribute:
        object.insert(QStringLiteral("n"), QString::fromStdString(patch.name));
        [[fallthrough]];
    case DomPatch::kText:
    case DomPatch::kClass:
    case DomPatch::kDisplay:
        object.insert(QStringLiteral("v"), QString::fromStdString(patch.value));
        break;
    case DomPatch::kSelect:
        object.insert(QStringLiteral("s"), patch.start);
        object.insert(QStringLiteral("l"), patch.length);
        break;
    case DomPatch::kInsert:
        object.insert(QStringLiteral("v"), QString::fromStdString(patch.value));
        object.insert(QStringLiteral("b"), patch.before);
        break;
    case DomPatch::kClearSelection:
    case DomPatch::kRemove:
        break;
    }
    return object;
}

// Data as a JavaScript expression.
QString JsonText(const QJsonArray& array) {
    QString json = QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
    // JSON lets the line separators stand raw; older JavaScript does not.
    json.replace(QChar(0x2028), QLatin1String("\\u2028"));
    json.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return json;
}

} // namespace

QString PatchScript(int serial, const std::vector<DomPatch>& patches) {
    QJsonArray array;
    for (const DomPatch& patch : patches)
        array.append(PatchObject(patch));
    return QStringLiteral("quorinPage.apply(%1, %2);").arg(serial).arg(JsonText(array));
}

QString SelectionScript(int serial) {
    return QStringLiteral("quorinPage.selection(%1);").arg(serial);
}

std::optional<ShownSelection> ParseSelection(const QVariant& answer) {
    const QVariantList list = answer.toList();
    if (list.size() != 4)
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = list[i].toInt(&ok);
        if (!ok || numbers[i] < 0)
            return std::nullopt;
    }
    return ShownSelection{numbers[0], numbers[1], numbers[2], numbers[3]};
}

QString StyleSheetScript(const QString& css) {
    return QStringLiteral("(function (css) {"
                          "  if (location.pathname.indexOf('/23/') !== 0) return;"
                          "  var sheet = new CSSStyleSheet();"
                          "  sheet.replaceSync(css);"
                          "  document.adoptedStyleSheets = css ? [sheet] : [];"
                          "})(%1[0]);")
        .arg(JsonText(QJsonArray{css}));
}

QString NavigateScript(const QUrl& target) {
    return QStringLiteral("location.assign(%1[0]);")
        .arg(JsonText(QJsonArray{target.toString(QUrl::FullyEncoded)}));
}

} // namespace pageweb

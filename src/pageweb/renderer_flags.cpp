#include "pageweb/renderer_flags.h"

#include <QByteArrayList>
#include <QtGlobal>

#include <array>

namespace pageweb {

namespace {

constexpr char kVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr char kProcessPerSite[] = "--process-per-site";

// The switches that choose how Chromium spreads pages over processes.
constexpr std::array<const char*, 5> kProcessModelSwitches = {
    "--process-per-site", "--process-per-tab", "--site-per-process", "--single-process",
    "--renderer-process-limit"};

bool NamesProcessModel(const QByteArray& flag) {
    for (const char* name : kProcessModelSwitches) {
        if (flag == name || flag.startsWith(QByteArray(name) + '='))
            return true;
    }
    return false;
}

} // namespace

QByteArray WithSharedRenderer(const QByteArray& userFlags) {
    // Qt splits the variable at spaces; so do we, to see what the user chose.
    const QByteArrayList flags = userFlags.simplified().split(' ');
    for (const QByteArray& flag : flags) {
        if (NamesProcessModel(flag))
            return userFlags;
    }
    const QByteArray trimmed = userFlags.trimmed();
    return trimmed.isEmpty() ? QByteArray(kProcessPerSite)
                             : trimmed + ' ' + QByteArray(kProcessPerSite);
}

void ShareOneRendererAmongPages() {
    qputenv(kVariable, WithSharedRenderer(qgetenv(kVariable)));
}

} // namespace pageweb

#include "pageweb/web_scripts.h"

#include <QFile>

// The scripts are compiled into this static library; a linker keeps their registration only
// when it is referenced. (Outside any namespace, as the resource macro requires.)
static void InitScriptResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(scripts);
        return true;
    }();
    (void)done;
}

namespace pageweb {

namespace {

QString Script(const char* name) {
    InitScriptResources();
    QFile file(QStringLiteral(":/scripts/") + QLatin1String(name));
    // Compiled in: it cannot be missing.
    const bool opened = file.open(QIODevice::ReadOnly);
    Q_ASSERT(opened);
    return opened ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

QString ClickScript() {
    static const QString script = Script("page_click.js");
    return script;
}

QString PatchApplierScript() {
    static const QString script = Script("page_patch.js");
    return script;
}

} // namespace pageweb

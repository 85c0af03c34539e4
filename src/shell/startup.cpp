#include "shell/startup.h"

#include "data/startup_check.h"
#include "pageview/page_view_scheme.h"
#include "pageweb/renderer_flags.h"
#include "platform/paths.h"
#include "platform/skin/skin_file.h"
#include "platform/skin/skin_name.h"
#include "shell/interface_translators.h"
#include "shell/main_frame.h"
#include "shell/single_instance.h"

#include <quorin_version.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QLoggingCategory>
#include <QMessageBox>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

// The command line carries nothing for the program itself; only these two answer at once.
// Everything else (Qt's own options among it) is left to QApplication.
std::optional<int> AnswerInformationOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quorin %s\n", kQuorinVersion);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("Usage: quorin [Qt options]\n"
                        "Explores the Chinese word table of the data root: $QUORIN_DATA_ROOT, or\n"
                        "<folder of the program>/../share/quorin/.\n\n"
                        "  --help     show this text\n"
                        "  --version  show the version\n");
            return 0;
        }
    }
    return std::nullopt;
}

// The Windows face names the data and skins use, mapped to the fonts Debian installs.
void SubstituteWindowsFonts() {
    QFont::insertSubstitutions(QStringLiteral("宋体"), {QStringLiteral("Noto Serif CJK SC"),
                                                        QStringLiteral("AR PL UMing CN"),
                                                        QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(
        QStringLiteral("楷体_GB2312"),
        {QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("楷体"), {QStringLiteral("AR PL UKai CN"),
                                                        QStringLiteral("Noto Serif CJK SC")});
}

// A program started from a desktop menu has no terminal to show the reason in.
bool CanShowDialogs() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

int RunQuorin(int argc, char** argv, const std::function<void(CMainFrame&)>& shown) {
    if (const std::optional<int> answered = AnswerInformationOptions(argc, argv))
        return *answered;

    RegisterPageScheme();
    pageweb::ShareOneRendererAmongPages();
    QApplication::setOrganizationName(QStringLiteral("quorin"));
    QApplication::setApplicationName(QStringLiteral("quorin"));
    QApplication::setApplicationVersion(QString::fromLatin1(kQuorinVersion));
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorin.Quorin"));
    SubstituteWindowsFonts();
    shell::UseInterfaceLanguage(app, shell::StartLanguage());
    // The web engine's start-up report is for its developers, not for our users.
    QLoggingCategory::setFilterRules(
        QStringLiteral("qt.webenginecontext.debug=false\nqt.webenginecontext.info=false"));

    std::string missing;
    if (const int code = CheckDataFiles(DataNeed::WordFiles, &missing)) {
        // Started from a desktop menu, nobody reads standard error.
        if (CanShowDialogs())
            QMessageBox::critical(
                nullptr, QStringLiteral("Quorin"),
                QCoreApplication::translate("RunQuorin", "缺少数据文件：%1\n数据目录：%2")
                    .arg(QString::fromStdString(missing),
                         QString::fromStdString(platform::DataRoot())));
        return code;
    }

    // Before the Skins folder is seeded or a user file is read: a second window over them
    // would undo the first one's commits at close.
    SingleInstance instance(SingleInstance::DefaultPath());
    const SingleInstance::Claim claim = instance.ClaimOrForward();
    if (!instance.Warning().isEmpty())
        std::fprintf(stderr, "quorin: %s\n", instance.Warning().toLocal8Bit().constData());
    if (claim == SingleInstance::Claim::Forwarded) {
        std::fprintf(stderr, "quorin: already running over this user folder; its window was "
                             "brought forward\n");
        return 0;
    }
    if (claim == SingleInstance::Claim::Unreachable)
        return 1;

    CSkinFile skin;
    skin.Open(skin::CurrentSkinPath());
    int code = 0;
    {
        CMainFrame frame(skin);
        frame.Create();
        frame.show();
        QObject::connect(&instance, &SingleInstance::activationRequested, &frame, [&frame] {
            frame.setWindowState(frame.windowState() & ~Qt::WindowMinimized);
            frame.show();
            frame.raise();
            frame.activateWindow();
        });
        if (shown)
            shown(frame);
        code = app.exec();
        // Before the window goes: nothing in its teardown (the speech engine's among it) may
        // hold the looks back.
        frame.CommitSkin();
    }
    return code;
}

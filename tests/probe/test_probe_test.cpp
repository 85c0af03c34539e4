// The end-to-end tests' probe: off unless its variable names an open socket; then it
// answers each request line with one JSON line of what the window shows.
#include "platform/skin/skin_file.h"
#include "probe/test_probe.h"
#include "shell/main_frame.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Runs the probe inside a real main window and talks to it through a socket pair. Test and probe
// share one thread, so the test must keep the event loop turning while it waits for an answer.
class TestProbeTest : public ::testing::Test {
protected:
    void SetUp() override {
        skin.Open(dir.filePath(QStringLiteral("test.skn")));
        frame = std::make_unique<CMainFrame>(skin);
        frame->Create();
        frame->show();
    }
    void TearDown() override {
        // The frame goes first: socket notifiers that are its children are deleted while their
        // descriptors are still open, and the skin it was built with is still there.
        frame.reset();
        skin.Close(false);
        // The environment belongs to the whole process, so a value left behind would reach later
        // tests.
        qunsetenv("QUORIN_TEST_PROBE");
        for (int fd : fds)
            ::close(fd);
    }

    // Counts only notifiers parented under the frame, so callers compare with an earlier count
    // instead of assuming zero.
    int Notifiers() const {
        return static_cast<int>(frame->findChildren<QSocketNotifier*>().size());
    }

    // Starts the probe on one end of a socket pair; the other end is the test's.
    int Connect() {
        int pair[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        // Both ends are kept here so that TearDown closes them, even if a later step of the test
        // fails.
        fds = {pair[0], pair[1]};
        ::fcntl(pair[0], F_SETFL, O_NONBLOCK);
        qputenv("QUORIN_TEST_PROBE", QByteArray::number(pair[1]));
        StartTestProbe(*frame);
        return pair[0];
    }

    // Sends `request` (when not empty) and reads the next answer line.
    QJsonObject Ask(int fd, const QByteArray& request) {
        if (!request.isEmpty()) {
            EXPECT_EQ(::write(fd, request.constData(), static_cast<size_t>(request.size())),
                      request.size());
        }
        QElapsedTimer timer;
        timer.start();
        // A blocking read would hang, because the probe could not run to answer it. The test's end
        // is non-blocking, and qWait processes events between tries, for about 10 seconds at most.
        while (!pending.contains('\n') && timer.elapsed() < 10000) {
            char chunk[65536];
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got > 0)
                pending.append(chunk, got);
            else
                QTest::qWait(10);
        }
        // One read may bring several answers. Only the first line is taken and the rest stays in
        // `pending` for the next call; on a timeout there is no newline, and whatever arrived is
        // discarded.
        const qsizetype end = pending.indexOf('\n');
        const QByteArray line = pending.left(end);
        pending.remove(0, end < 0 ? pending.size() : end + 1);
        return QJsonDocument::fromJson(line).object();
    }

    // Declared first and so destroyed last, which keeps the directory in place until the skin and
    // frame objects are gone.
    QTemporaryDir dir;
    CSkinFile skin;
    std::unique_ptr<CMainFrame> frame;
    std::vector<int> fds;
    QByteArray pending;
};

TEST_F(TestProbeTest, IsOffUnlessItsVariableNamesAnOpenSocket) {
    const int before = Notifiers();
    qunsetenv("QUORIN_TEST_PROBE");
    StartTestProbe(*frame);
    // An open file is no socket of a test's either.
    QFile file(dir.filePath(QStringLiteral("not-a-socket")));
    // The file stays open through the loop below, so its number names a live descriptor that is
    // not a socket.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray fileDescriptor = QByteArray::number(file.handle());
    // The values cover an empty string, text that is no number, standard error, a number too high
    // to be open in a normal run, and a regular file.
    for (const QByteArray& value : {QByteArray(), QByteArray("probe"), QByteArray("2"),
                                    QByteArray("987654"), fileDescriptor}) {
        qputenv("QUORIN_TEST_PROBE", value);
        StartTestProbe(*frame);
    }
    EXPECT_EQ(Notifiers(), before);
}

TEST_F(TestProbeTest, AnswersEachRequestWithWhatTheWindowShows) {
    const int fd = Connect();
    const QJsonObject state = Ask(fd, R"({"op":"state"})"
                                      "\n");
    EXPECT_EQ(state[QStringLiteral("title")].toString(), frame->windowTitle());
    const QJsonObject tabs = state[QStringLiteral("widgets")][QStringLiteral("leftTabs")]
                                 .toObject()[QStringLiteral("tabs")]
                                 .toObject();
    EXPECT_EQ(tabs[QStringLiteral("current")].toInt(), 0);
    EXPECT_EQ(tabs[QStringLiteral("tabs")].toArray().at(1)[QStringLiteral("text")].toString(),
              QStringLiteral("阅读"));

    // Two requests in one write get two answers, in order.
    const QJsonObject tree = Ask(fd, R"({"op":"tree","name":"wordTree"})"
                                     "\n"
                                     R"({"op":"drawn","name":"CBSkim"})"
                                     "\n");
    EXPECT_EQ(tree[QStringLiteral("items")].toArray().at(0).toArray().at(1).toString(),
              QStringLiteral("使用鼠标右键菜单"));
    // Nothing is sent here: this collects the second answer to the double request above. No
    // practice step has been taken, so the seen count is 0.
    const QJsonObject skim = Ask(fd, "");
    EXPECT_EQ(skim[QStringLiteral("practice")][QStringLiteral("seen")].toInt(), 0);

    EXPECT_TRUE(Ask(fd, R"({"op":"tree","name":"noSuchWidget"})"
                        "\n")
                    .contains(QStringLiteral("error")));
    // The tree request above found `wordTree`, so the name alone is not what makes this request
    // fail.
    EXPECT_TRUE(Ask(fd, R"({"op":"js","name":"wordTree"})"
                        "\n")
                    .contains(QStringLiteral("error")));
}

} // namespace

// The speaker of 朗读: never ready without an engine, and says why; the Mandarin voice that
// reads latin as pinyin; a failed playback told once; an engine that never answers never holds
// up the speaker's end. No test here needs sound: the engine is a stand-in Qt loads as any.
#include "platform/speech/speaker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Sets QUORIN_SPEECH_ENGINE for one test.
class EngineChoice {
public:
    explicit EngineChoice(const char* engine) : previous_(qgetenv("QUORIN_SPEECH_ENGINE")) {
        qputenv("QUORIN_SPEECH_ENGINE", engine);
    }
    ~EngineChoice() { qputenv("QUORIN_SPEECH_ENGINE", previous_); }

private:
    QByteArray previous_;
};

// Sets an environment variable for one test.
class Variable {
public:
    Variable(const char* name, const QByteArray& value) : name_(name), previous_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~Variable() { qputenv(name_, previous_); }

private:
    const char* name_;
    QByteArray previous_;
};

// The stand-in engine of tests/platform/speech/stand_in, with its log in a scratch folder.
class StandIn {
public:
    explicit StandIn(const char* mode = "")
        : engine_("quorin-stand-in"), mode_("QUORIN_STAND_IN_SPEECH", mode),
          log_("QUORIN_STAND_IN_LOG", QFile::encodeName(dir_.filePath(QStringLiteral("log")))),
          hold_("QUORIN_STAND_IN_HOLD", QFile::encodeName(HoldPath())) {}

    QString HoldPath() const { return dir_.filePath(QStringLiteral("hold")); }
    QStringList Log() const {
        QFile file(dir_.filePath(QStringLiteral("log")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir dir_;
    EngineChoice engine_;
    Variable mode_;
    Variable log_;
    Variable hold_;
};

// Waits for the speaker's engine to answer.
bool Answered(speech::Speaker& speaker) {
    QSignalSpy answered(&speaker, &speech::Speaker::readyChanged);
    return answered.wait(10000);
}

// Runs the event loop until `done` holds (or a generous while has passed).
template <typename Done> bool Until(Done done) {
    for (int i = 0; i < 500 && !done(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    QCoreApplication::processEvents();
    return done();
}

TEST(Speaker, WithoutAnEngineIsNotReadyAndSaysWhy) {
    EngineChoice none("none");
    speech::Speaker speaker;
    EXPECT_FALSE(speaker.Ready());
    EXPECT_EQ(speaker.Reason(), speech::NoEngineReason());
    speaker.Say(QStringLiteral("天下")); // nothing happens, nothing breaks
}

TEST(Speaker, AnEngineQtDoesNotHaveAnswersFromItsThreadThatThereIsNone) {
    EngineChoice missing("no-such-engine");
    speech::Speaker speaker;
    EXPECT_FALSE(speaker.Ready());
    EXPECT_FALSE(speaker.Reason().isEmpty()) << "looking for it meanwhile";
    QSignalSpy answered(&speaker, &speech::Speaker::readyChanged);
    ASSERT_TRUE(answered.wait(5000));
    EXPECT_FALSE(answered.first().first().toBool());
    EXPECT_FALSE(speaker.Ready());
    EXPECT_EQ(speaker.Reason(), speech::NoEngineReason());
}

TEST(Speaker, UsesTheStandInWhileOneLives) {
    {
        speech::TestSpeech voice(true);
        speech::Speaker speaker;
        EXPECT_TRUE(speaker.Ready());
        EXPECT_TRUE(speaker.Reason().isEmpty());
        speaker.Say(QStringLiteral("天下"));
        speaker.Say(QString()); // nothing to say
        EXPECT_EQ(voice.Said(), QStringList{QStringLiteral("天下")});
    }
    speech::TestSpeech mute(false, QStringLiteral("没有中文语音"));
    speech::Speaker speaker;
    EXPECT_FALSE(speaker.Ready());
    EXPECT_EQ(speaker.Reason(), QStringLiteral("没有中文语音"));
    speaker.Say(QStringLiteral("天下"));
    EXPECT_TRUE(mute.Said().isEmpty());
}

TEST(Speaker, ChoosesTheMandarinVoiceThatReadsLatinAsPinyin) {
    StandIn engine; // espeak-ng's voices, in espeak-ng's order
    speech::Speaker speaker;
    ASSERT_TRUE(Answered(speaker));
    ASSERT_TRUE(speaker.Ready()) << speaker.Reason().toStdString();
    EXPECT_EQ(speaker.VoiceName(), QStringLiteral("Chinese (Mandarin, latin as Pinyin)"));
    speaker.Say(QStringLiteral("你们"));
    ASSERT_TRUE(Until([&] { return engine.Log().contains(QStringLiteral("say 你们")); }));
    const QStringList log = engine.Log();
    const QStringList voices = log.filter(QRegularExpression(QStringLiteral("^voice ")));
    ASSERT_FALSE(voices.isEmpty());
    EXPECT_EQ(voices.last(), QStringLiteral("voice Chinese (Mandarin, latin as Pinyin)"));
    EXPECT_LT(log.indexOf(voices.last()), log.indexOf(QStringLiteral("say 你们")));
}

TEST(Speaker, AnEngineWithoutAMandarinVoiceIsNotReady) {
    StandIn engine;
    Variable voices("QUORIN_STAND_IN_VOICES", "English (Great Britain)|Chinese (Cantonese)");
    speech::Speaker speaker;
    ASSERT_TRUE(Answered(speaker));
    EXPECT_FALSE(speaker.Ready());
    EXPECT_TRUE(speaker.Reason().contains(QStringLiteral("没有中文（普通话）语音")));
}

TEST(Speaker, AFailedPlaybackIsToldOncePerSay) {
    StandIn engine("fail"); // the engine reports each failure twice, and its state
    speech::Speaker speaker;
    ASSERT_TRUE(Answered(speaker));
    ASSERT_TRUE(speaker.Ready());
    QSignalSpy failed(&speaker, &speech::Speaker::sayFailed);
    speaker.Say(QStringLiteral("你们"));
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_TRUE(failed.first().first().toString().contains(QStringLiteral("no sound output")));
    // Once this say has run, every report of the first one has been posted.
    qputenv("QUORIN_STAND_IN_SPEECH", "");
    speaker.Say(QStringLiteral("天下"));
    ASSERT_TRUE(Until([&] { return engine.Log().contains(QStringLiteral("say 天下")); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(failed.count(), 1);
}

TEST(Speaker, EndsAtOnceWithAWorkingEngine) {
    StandIn engine;
    {
        speech::Speaker speaker;
        ASSERT_TRUE(Answered(speaker));
        speaker.Say(QStringLiteral("你们"));
    }
    EXPECT_FALSE(speech::EngineLeftRunning()) << "the engine's thread was waited for";
    EXPECT_TRUE(engine.Log().contains(QStringLiteral("say 你们")));
}

TEST(Speaker, AnEngineThatNeverAnswersDoesNotHoldUpItsEnd) {
    StandIn engine("hang");
    QFile hold(engine.HoldPath());
    ASSERT_TRUE(hold.open(QIODevice::WriteOnly)); // the engine blocks while this file is there
    hold.close();
    {
        speech::Speaker speaker;
        ASSERT_TRUE(Answered(speaker));
        speaker.Say(QStringLiteral("你们"));
        speaker.Say(QStringLiteral("你们"));
        ASSERT_TRUE(Until([&] { return engine.Log().contains(QStringLiteral("say 你们")); }));
    } // returns while the engine still hangs in its first say
    EXPECT_TRUE(speech::EngineLeftRunning());
    EXPECT_TRUE(QFile::exists(engine.HoldPath()));
    EXPECT_EQ(engine.Log().count(QStringLiteral("say 你们")), 1) << "the engine is stuck";
}

} // namespace

int main(int argc, char** argv) {
    // The stand-in engine's folder; Qt's own plugins stay found.
    qputenv("QT_PLUGIN_PATH", QUORIN_STAND_IN_PLUGINS);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // A thread left in the engine's code: end as the program does, without unloading it.
    if (speech::EngineLeftRunning()) {
        std::fflush(nullptr);
        std::_Exit(result);
    }
    return result;
}

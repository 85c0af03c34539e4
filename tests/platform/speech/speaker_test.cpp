// The speaker of 朗读: never ready without an engine, and says why; a stand-in engine for the
// rest. No test here needs sound.
#include "platform/speech/speaker.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#pragma once

// Speech for the 朗读 command: Qt's text-to-speech engine with a Mandarin voice. The engine
// lives on a thread of its own (speech-dispatcher takes a few seconds to answer, and without a
// working sound output it may never return from a call), so the window never waits for it:
// until it has answered, and when there is no engine or no Chinese voice, the speaker is not
// ready and says why; a speaker being destroyed gives the engine a moment to end and then
// leaves it behind.
//
// QUORIN_SPEECH_ENGINE names the engine to use ("none": no speech); by default speechd, else
// the first engine Qt has. A test makes a TestSpeech: while it lives, new speakers use it
// instead of an engine.

#include <QObject>
#include <QString>
#include <QStringList>

class QThread;

namespace speech {

class SpeechWorker;

class Speaker : public QObject {
    Q_OBJECT
public:
    // How long the destructor waits for the engine to end.
    static constexpr int kStopWaitMs = 400;

    explicit Speaker(QObject* parent = nullptr);
    ~Speaker() override;

    bool Ready() const { return ready_; }
    // Why the speaker is not ready; empty when it is.
    const QString& Reason() const { return reason_; }
    // The name of the voice chosen, once ready.
    const QString& VoiceName() const { return voice_; }
    // Speaks `text` when ready; otherwise nothing happens.
    void Say(const QString& text);

Q_SIGNALS:
    // The engine has answered: Ready(), Reason() and VoiceName() changed.
    void readyChanged(bool ready);
    // What Say asked for could not be played; told once per Say.
    void sayFailed(const QString& reason);

private:
    void OnFound(bool ready, const QString& reason, const QString& voice);

    bool ready_ = false;
    QString reason_;
    QString voice_;
    QThread* thread_ = nullptr;
    SpeechWorker* worker_ = nullptr;
};

// Whether a speaker had to leave its engine's thread running: the process must then end
// without unloading the engine's code under that thread.
bool EngineLeftRunning();

// A stand-in for the engine, for tests: ready or not, with the reason given, and what it was
// asked to say.
class TestSpeech {
public:
    explicit TestSpeech(bool ready, QString reason = QString());
    ~TestSpeech();
    TestSpeech(const TestSpeech&) = delete;
    TestSpeech& operator=(const TestSpeech&) = delete;

    const QStringList& Said() const { return said_; }
    // From now on every Say is reported as failed with `reason`.
    void FailPlayback(QString reason) { failure_ = std::move(reason); }
    static TestSpeech* Active();

private:
    friend class Speaker;
    bool ready_;
    QString reason_;
    QString failure_;
    QStringList said_;
};

// The reason given when there is no engine at all.
QString NoEngineReason();

} // namespace speech

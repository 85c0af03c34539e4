#pragma once

// Speech for the 朗读 command: Qt's text-to-speech engine with a Chinese (Mandarin) voice. The
// engine starts on a thread of its own (speech-dispatcher takes a few seconds to answer), so
// the window never waits for it; until it has answered, and when there is no engine or no
// Chinese voice, the speaker is not ready and says why.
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
    explicit Speaker(QObject* parent = nullptr);
    ~Speaker() override;

    bool Ready() const { return ready_; }
    // Why the speaker is not ready; empty when it is.
    const QString& Reason() const { return reason_; }
    // Speaks `text` when ready; otherwise nothing happens.
    void Say(const QString& text);

Q_SIGNALS:
    // The engine has answered: Ready() and Reason() changed.
    void readyChanged(bool ready);

private:
    void OnFound(bool ready, const QString& reason);

    bool ready_ = false;
    QString reason_;
    QThread* thread_ = nullptr;
    SpeechWorker* worker_ = nullptr;
};

// A stand-in for the engine, for tests: ready or not, with the reason given, and what it was
// asked to say.
class TestSpeech {
public:
    explicit TestSpeech(bool ready, QString reason = QString());
    ~TestSpeech();
    TestSpeech(const TestSpeech&) = delete;
    TestSpeech& operator=(const TestSpeech&) = delete;

    const QStringList& Said() const { return said_; }
    static TestSpeech* Active();

private:
    friend class Speaker;
    bool ready_;
    QString reason_;
    QStringList said_;
};

// The reason given when there is no engine at all.
QString NoEngineReason();

} // namespace speech

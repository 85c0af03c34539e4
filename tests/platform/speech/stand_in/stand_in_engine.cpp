// A speech engine for tests, loaded by Qt as any engine is (QT_PLUGIN_PATH, engine name
// "quorin-stand-in"). It offers espeak-ng's voices in espeak-ng's order unless told others,
// writes what it is asked to do into a log, and plays badly on request:
//   QUORIN_STAND_IN_VOICES  voice names, separated by '|'
//   QUORIN_STAND_IN_LOG     a file that gets "voice NAME" and "say TEXT" lines
//   QUORIN_STAND_IN_SPEECH  "fail": every say fails (reported twice);
//                           "hang": say and the engine's destruction never return while the
//                           file QUORIN_STAND_IN_HOLD exists (forever when it is not set)
#include <QFile>
#include <QLocale>
#include <QString>
#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QThread>
#include <QVoice>

namespace {

QStringList OfferedVoices() {
    const QString named = qEnvironmentVariable("QUORIN_STAND_IN_VOICES");
    if (!named.isEmpty())
        return named.split(QLatin1Char('|'));
    return {QStringLiteral("English (Great Britain)"),
            QStringLiteral("Chinese (Cantonese)"),
            QStringLiteral("Chinese (Mandarin, latin as English)"),
            QStringLiteral("Chinese (Mandarin, latin as Pinyin)"),
            QStringLiteral("Chinese (Mandarin, latin as English)+Annie"),
            QStringLiteral("Hakka Chinese")};
}

void Log(const QString& line) {
    QFile log(qEnvironmentVariable("QUORIN_STAND_IN_LOG"));
    if (log.fileName().isEmpty() || !log.open(QIODevice::Append | QIODevice::Text))
        return;
    log.write((line + QLatin1Char('\n')).toUtf8());
}

bool Mode(const char* mode) {
    return qEnvironmentVariable("QUORIN_STAND_IN_SPEECH") == QLatin1String(mode);
}

// The engine that never answers: blocks while its hold file is there.
void HangIfAsked() {
    if (!Mode("hang"))
        return;
    const QString hold = qEnvironmentVariable("QUORIN_STAND_IN_HOLD");
    while (hold.isEmpty() || QFile::exists(hold))
        QThread::msleep(20);
}

class StandInEngine : public QTextToSpeechEngine {
public:
    StandInEngine() {
        for (const QString& name : OfferedVoices())
            voices_.append(createVoice(name, QLocale::c(), QVoice::Unknown, QVoice::Other, name));
        voice_ = voices_.value(0);
    }
    ~StandInEngine() override { HangIfAsked(); }

    QList<QLocale> availableLocales() const override { return {QLocale::c()}; }
    QList<QVoice> availableVoices() const override {
        return locale_ == QLocale::c() ? voices_ : QList<QVoice>();
    }
    void say(const QString& text) override {
        Log(QStringLiteral("say ") + text);
        if (state_ != QTextToSpeech::Ready) {
            state_ = QTextToSpeech::Ready;
            Q_EMIT stateChanged(state_);
        }
        HangIfAsked();
        if (Mode("fail")) {
            state_ = QTextToSpeech::Error;
            Q_EMIT errorOccurred(QTextToSpeech::ErrorReason::Playback,
                                 QStringLiteral("no sound output"));
            Q_EMIT stateChanged(state_);
            Q_EMIT errorOccurred(QTextToSpeech::ErrorReason::Playback,
                                 QStringLiteral("no sound output"));
        }
    }
    void stop(QTextToSpeech::BoundaryHint) override {}
    void pause(QTextToSpeech::BoundaryHint) override {}
    void resume() override {}
    double rate() const override { return 0; }
    bool setRate(double) override { return true; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return locale_; }
    bool setLocale(const QLocale& locale) override {
        locale_ = locale;
        return true;
    }
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override { return voice_; }
    bool setVoice(const QVoice& voice) override {
        voice_ = voice;
        Log(QStringLiteral("voice ") + voice.name());
        return true;
    }
    QTextToSpeech::State state() const override { return state_; }
    QTextToSpeech::ErrorReason errorReason() const override {
        return state_ == QTextToSpeech::Error ? QTextToSpeech::ErrorReason::Playback
                                              : QTextToSpeech::ErrorReason::NoError;
    }
    QString errorString() const override {
        return state_ == QTextToSpeech::Error ? QStringLiteral("no sound output") : QString();
    }

private:
    QList<QVoice> voices_;
    QVoice voice_;
    QLocale locale_ = QLocale::c();
    QTextToSpeech::State state_ = QTextToSpeech::Ready;
};

} // namespace

class StandInPlugin : public QObject, public QTextToSpeechPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "stand_in.json")
    Q_INTERFACES(QTextToSpeechPlugin)

public:
    QTextToSpeechEngine* createTextToSpeechEngine(const QVariantMap&, QObject* parent,
                                                  QString*) const override {
        auto* engine = new StandInEngine;
        engine->setParent(parent);
        return engine;
    }
};

#include "stand_in_engine.moc"

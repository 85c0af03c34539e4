#include "platform/speech/speaker.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

#include <memory>

namespace speech {

namespace {

TestSpeech* activeTest = nullptr;

QString EngineName() {
    const QString wanted = qEnvironmentVariable("QUORIN_SPEECH_ENGINE");
    if (!wanted.isEmpty())
        return wanted;
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.contains(QStringLiteral("speechd")))
        return QStringLiteral("speechd");
    return engines.isEmpty() ? QString() : engines.first();
}

// A Mandarin voice: one for a Chinese locale, else one whose name says so (speech-dispatcher
// lists espeak-ng's Mandarin voices under no locale Qt knows).
bool ChooseChineseVoice(QTextToSpeech& tts) {
    for (const QLocale& locale : tts.availableLocales()) {
        if (locale.language() != QLocale::Chinese)
            continue;
        tts.setLocale(locale);
        const QList<QVoice> voices = tts.availableVoices();
        if (!voices.isEmpty()) {
            tts.setVoice(voices.first());
            return true;
        }
    }
    tts.setLocale(QLocale::c());
    const QList<QVoice> voices = tts.availableVoices();
    for (const QVoice& voice : voices) {
        const QString name = voice.name();
        // "Chinese (Mandarin, latin as Pinyin)"; its "+variant" copies only change the timbre.
        if (name.contains(QLatin1String("Mandarin"), Qt::CaseInsensitive) &&
            !name.contains(QLatin1Char('+'))) {
            tts.setVoice(voice);
            return true;
        }
    }
    return false;
}

} // namespace

// Lives on the speaker's thread: the engine is made, used and destroyed there.
class SpeechWorker : public QObject {
    Q_OBJECT
public:
    void Start(const QString& engine) {
        if (engine.isEmpty() || engine == QLatin1String("none") ||
            !QTextToSpeech::availableEngines().contains(engine)) {
            Q_EMIT found(false, NoEngineReason());
            return;
        }
        tts_ = std::make_unique<QTextToSpeech>(engine);
        if (tts_->state() == QTextToSpeech::Error) {
            Q_EMIT found(
                false, QStringLiteral("语音引擎 %1 无法启动：%2").arg(engine, tts_->errorString()));
            tts_.reset();
            return;
        }
        if (!ChooseChineseVoice(*tts_)) {
            Q_EMIT found(
                false,
                QStringLiteral("语音引擎 %1 没有中文（普通话）语音：请安装 espeak-ng").arg(engine));
            tts_.reset();
            return;
        }
        Q_EMIT found(true, QString());
    }
    void Say(const QString& text) {
        if (tts_)
            tts_->say(text);
    }
    void Stop() { tts_.reset(); }

Q_SIGNALS:
    void found(bool ready, const QString& reason);

private:
    std::unique_ptr<QTextToSpeech> tts_;
};

QString NoEngineReason() {
    return QStringLiteral("没有可用的语音引擎：请安装 qt6-speech-speechd-plugin、speech-dispatcher "
                          "和 espeak-ng");
}

Speaker::Speaker(QObject* parent) : QObject(parent) {
    if (activeTest) {
        ready_ = activeTest->ready_;
        reason_ = ready_ ? QString() : activeTest->reason_;
        return;
    }
    const QString engine = EngineName();
    if (engine.isEmpty() || engine == QLatin1String("none")) {
        reason_ = NoEngineReason();
        return;
    }
    reason_ = QStringLiteral("正在查找语音引擎……");
    thread_ = new QThread(this);
    thread_->setObjectName(QStringLiteral("speech"));
    worker_ = new SpeechWorker;
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(worker_, &SpeechWorker::found, this, &Speaker::OnFound);
    thread_->start();
    QMetaObject::invokeMethod(worker_, [w = worker_, engine] { w->Start(engine); });
}

Speaker::~Speaker() {
    if (!thread_)
        return;
    // The engine goes on its own thread, before the thread ends.
    QMetaObject::invokeMethod(worker_, &SpeechWorker::Stop, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
}

void Speaker::Say(const QString& text) {
    if (!ready_ || text.isEmpty())
        return;
    if (activeTest) {
        activeTest->said_.append(text);
        return;
    }
    if (worker_)
        QMetaObject::invokeMethod(worker_, [w = worker_, text] { w->Say(text); });
}

void Speaker::OnFound(bool ready, const QString& reason) {
    ready_ = ready;
    reason_ = reason;
    Q_EMIT readyChanged(ready);
}

TestSpeech::TestSpeech(bool ready, QString reason) : ready_(ready), reason_(std::move(reason)) {
    if (!ready_ && reason_.isEmpty())
        reason_ = NoEngineReason();
    activeTest = this;
}

TestSpeech::~TestSpeech() {
    if (activeTest == this)
        activeTest = nullptr;
}

TestSpeech* TestSpeech::Active() {
    return activeTest;
}

} // namespace speech

#include "speaker.moc"

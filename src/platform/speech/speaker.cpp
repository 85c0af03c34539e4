#include "platform/speech/speaker.h"

#include "platform/speech/voice_choice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocale>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

#include <atomic>
#include <memory>

namespace speech {

namespace {

TestSpeech* activeTest = nullptr;
std::atomic<bool> engineLeftRunning{false};

QString EngineName() {
    const QString wanted = qEnvironmentVariable("QUORIN_SPEECH_ENGINE");
    if (!wanted.isEmpty())
        return wanted;
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.contains(QStringLiteral("speechd")))
        return QStringLiteral("speechd");
    return engines.isEmpty() ? QString() : engines.first();
}

// Sets the best Mandarin voice of every locale the engine has (speech-dispatcher lists
// espeak-ng's voices under no locale Qt knows, so the C locale's voices count too); its name,
// or "" when there is none.
QString ChooseChineseVoice(QTextToSpeech& tts) {
    QList<QLocale> locales = tts.availableLocales();
    if (!locales.contains(QLocale::c()))
        locales.append(QLocale::c());
    QList<QVoice> voices;
    QList<QLocale> voiceLocales;
    QList<VoiceOffer> offers;
    for (const QLocale& locale : locales) {
        tts.setLocale(locale);
        for (const QVoice& voice : tts.availableVoices()) {
            voices.append(voice);
            voiceLocales.append(locale);
            offers.append({voice.name(), locale.language()});
        }
    }
    const int chosen = ChooseMandarinVoice(offers);
    if (chosen < 0)
        return QString();
    tts.setLocale(voiceLocales[chosen]);
    tts.setVoice(voices[chosen]);
    return voices[chosen].name();
}

QString PlaybackFailure(const QString& engineReason) {
    return engineReason.isEmpty()
               ? QCoreApplication::translate("Speaker", "朗读失败：语音引擎没有读出这个词")
               : QCoreApplication::translate("Speaker", "朗读失败：%1").arg(engineReason);
}

} // namespace

// Lives on the speaker's thread: the engine is made, used and destroyed there.
class SpeechWorker : public QObject {
    Q_OBJECT
public:
    void Start(const QString& engine) {
        if (engine.isEmpty() || engine == QLatin1String("none") ||
            !QTextToSpeech::availableEngines().contains(engine)) {
            Q_EMIT found(false, NoEngineReason(), QString());
            return;
        }
        tts_ = std::make_unique<QTextToSpeech>(engine);
        if (tts_->state() == QTextToSpeech::Error) {
            Q_EMIT found(false, tr("语音引擎 %1 无法启动：%2").arg(engine, tts_->errorString()),
                         QString());
            tts_.reset();
            return;
        }
        const QString voice = ChooseChineseVoice(*tts_);
        if (voice.isEmpty()) {
            Q_EMIT found(false,
                         tr("语音引擎 %1 没有中文（普通话）语音：请安装 espeak-ng").arg(engine),
                         QString());
            tts_.reset();
            return;
        }
        connect(tts_.get(), &QTextToSpeech::errorOccurred, this,
                [this](QTextToSpeech::ErrorReason, const QString& why) { Failed(why); });
        connect(tts_.get(), &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State s) {
            if (s == QTextToSpeech::Error)
                Failed(tts_->errorString());
            else if (s == QTextToSpeech::Ready)
                pending_ = false; // played
        });
        Q_EMIT found(true, QString(), voice);
    }
    void Say(const QString& text) {
        if (!tts_)
            return;
        pending_ = true;
        tts_->say(text);
        // An engine already in its error state may not signal it again.
        if (tts_ && tts_->state() == QTextToSpeech::Error)
            Failed(tts_->errorString());
    }
    void Stop() {
        if (!tts_)
            return;
        tts_->disconnect(this);
        tts_.reset();
    }

Q_SIGNALS:
    void found(bool ready, const QString& reason, const QString& voice);
    void sayFailed(const QString& reason);

private:
    // One failure told per Say, however many errors the engine reports for it.
    void Failed(const QString& why) {
        if (!pending_)
            return;
        pending_ = false;
        Q_EMIT sayFailed(PlaybackFailure(why));
    }

    std::unique_ptr<QTextToSpeech> tts_;
    bool pending_ = false; // a Say is playing and has not been told as failed
};

QString NoEngineReason() {
    return QCoreApplication::translate(
        "Speaker", "没有可用的语音引擎：请安装 qt6-speech-speechd-plugin、speech-dispatcher "
                   "和 espeak-ng");
}

bool EngineLeftRunning() {
    return engineLeftRunning.load();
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
    reason_ = tr("正在查找语音引擎……");
    // No parent: a thread left running at the end must not be destroyed with the speaker.
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("speech"));
    worker_ = new SpeechWorker;
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(worker_, &SpeechWorker::found, this, &Speaker::OnFound);
    connect(worker_, &SpeechWorker::sayFailed, this, &Speaker::sayFailed);
    thread_->start();
    QMetaObject::invokeMethod(worker_, [w = worker_, engine] { w->Start(engine); });
}

Speaker::~Speaker() {
    if (!thread_)
        return;
    // The engine goes on its own thread, before the thread ends; its start, a Say or its
    // teardown may never return, and nothing here waits on it for longer than a moment.
    // The thread ends itself after the engine, so that what was asked before still runs;
    // QThread::quit from here would drop it.
    QMetaObject::invokeMethod(worker_, [w = worker_] {
        w->Stop();
        QThread::currentThread()->quit();
    });
    if (thread_->wait(QDeadlineTimer(kStopWaitMs))) {
        delete thread_;
        return;
    }
    // Destroying a running QThread ends the process; the thread and its worker are left to
    // end with it.
    engineLeftRunning.store(true);
}

void Speaker::Say(const QString& text) {
    if (!ready_ || text.isEmpty())
        return;
    if (activeTest) {
        activeTest->said_.append(text);
        if (!activeTest->failure_.isEmpty())
            Q_EMIT sayFailed(PlaybackFailure(activeTest->failure_));
        return;
    }
    if (worker_)
        QMetaObject::invokeMethod(worker_, [w = worker_, text] { w->Say(text); });
}

void Speaker::OnFound(bool ready, const QString& reason, const QString& voice) {
    ready_ = ready;
    reason_ = reason;
    voice_ = voice;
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

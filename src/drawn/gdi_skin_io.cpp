// The look of a drawn view in the skin file: its 108-byte record and its background picture,
// read and written at creation, destruction and the skin switch; pictures are decoded off the
// window's thread.

#include "drawn/gdi_draw.h"

#include "drawn/picture.h"
#include "platform/qtcore/user_notice.h"
#include "platform/skin/skin_file.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <string>

namespace {

// Runs `work` on the thread pool and `done` with its result on `owner`'s thread; nothing is
// done once `owner` is gone. `work` must own everything it touches.
template <class Work, class Done> void OffTheWindow(QWidget* owner, Work work, Done done) {
    using Result = decltype(work());
    auto* watcher = new QFutureWatcher<Result>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, done] {
        done(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

// The busy cursor and a line in the main window's status bar while a picture file is read;
// both go when the last owner of the guard lets go of it, also when the view is gone first.
class BusyReading {
public:
    BusyReading(QWidget* view, const QString& text) : text_(text) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        if (auto* window = qobject_cast<QMainWindow*>(view->window()))
            bar_ = window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
        if (bar_)
            bar_->showMessage(text_);
    }
    ~BusyReading() {
        QApplication::restoreOverrideCursor();
        if (bar_ && bar_->currentMessage() == text_)
            bar_->clearMessage();
    }
    BusyReading(const BusyReading&) = delete;
    BusyReading& operator=(const BusyReading&) = delete;

private:
    QString text_;
    QPointer<QStatusBar> bar_;
};

} // namespace

CSkinStream* CGDIDraw::Stream(const char* suffix, bool recreate) {
    return skin_ ? Stream(*skin_, suffix, recreate) : nullptr;
}

CSkinStream* CGDIDraw::Stream(CSkinFile& skin, const char* suffix, bool recreate) {
    return skin.OpenStream(std::string(SettingsName().Text()) + suffix, recreate);
}

void CGDIDraw::LoadProperties(CSkinStream* stream) {
    if (!stream)
        return;
    std::uint8_t buffer[PropertyRecord::kSize] = {};
    stream->Seek(0);
    const int got = stream->Read(buffer, PropertyRecord::kSize);
    // A skin without this view's record yet: everything stays as it is, P8 and P9 included.
    const std::optional<PropertyRecord> record = PropertyRecord::Parse(buffer, got);
    if (!record) {
        // An empty stream is a skin new to this view; a part of a record is damage.
        if (got > 0)
            Tell(QStringLiteral("the look of %1 in skin file %2 is cut short (%3 of %4 bytes); "
                                "the view keeps its current look")
                     .arg(QString::fromLatin1(SettingsName().Text()), SkinPath())
                     .arg(got)
                     .arg(PropertyRecord::kSize));
        return;
    }
    props_.Apply(*record);
}

bool CGDIDraw::SaveProperties(CSkinStream* stream) {
    if (!stream)
        return false;
    const auto bytes = props_.Record().Bytes();
    stream->Seek(0);
    return stream->Write(bytes.data(), PropertyRecord::kSize) == PropertyRecord::kSize;
}

void CGDIDraw::SetBackgroundPicture(bool on) {
    props_.SetPictureOn(on);
    if (!on) {
        props_.SetBackground(QImage());
        ++loadTicket_;
        loading_ = false;
        return;
    }
    if (!props_.Background().isNull() || loading_)
        return;
    CSkinStream* stream = Stream(".bmp", false);
    if (!stream || stream->Size() == 0)
        return;
    const auto& stored = stream->Bytes();
    const QByteArray bytes(reinterpret_cast<const char*>(stored.data()),
                           static_cast<qsizetype>(stored.size()));
    const QSize bound = PictureBound();
    const int ticket = ++loadTicket_;
    loading_ = true;
    OffTheWindow(
        this, [bytes, bound] { return drawn::DecodePictureShown(bytes, bound); },
        [this, ticket](const drawn::Decoded& d) {
            // Turned off, released by a skin switch or replaced by an import meanwhile.
            if (ticket != loadTicket_)
                return;
            loading_ = false;
            props_.SetBackground(d.image);
            if (d.image.isNull())
                Tell(QStringLiteral("the picture of %1 in skin file %2 cannot be shown (%3); "
                                    "the view draws no picture")
                         .arg(QString::fromLatin1(SettingsName().Text()), SkinPath(), d.error));
            update();
        });
}

QSize CGDIDraw::PictureBound() {
    QScreen* shownOn = screen();
    if (!shownOn)
        shownOn = QGuiApplication::primaryScreen();
    if (!shownOn)
        return QSize(4096, 4096);
    return shownOn->size() * shownOn->devicePixelRatio();
}

QString CGDIDraw::SkinPath() const {
    return skin_ ? skin_->Path() : QString();
}

void CGDIDraw::Tell(const QString& line) const {
    if (skin_)
        skin_->Report(line);
    else
        platform::TellUser(line);
}

void CGDIDraw::ImportPicture(const QString& path, const QString& extension) {
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    const int ticket = ++importTicket_;
    importing_ = true;
    auto busy = std::make_shared<BusyReading>(
        this, QCoreApplication::translate("CGDIDraw", "正在读取图片 %1…").arg(name));
    const QSize bound = PictureBound();
    OffTheWindow(
        this, [path, extension, bound] { return drawn::PreparePicture(path, extension, bound); },
        [this, ticket, name, busy](const drawn::PreparedPicture& prepared) {
            // A later import has the last word.
            if (ticket != importTicket_)
                return;
            importing_ = false;
            FinishImport(name, prepared);
        });
}

void CGDIDraw::FinishImport(const QString& name, const drawn::PreparedPicture& p) {
    // The picture stored before stays: a file that cannot be read or stored replaces nothing.
    if (!p.error.isEmpty() || p.shown.isNull()) {
        ui::ShowError(
            this, QCoreApplication::translate("CGDIDraw", "图片"),
            QCoreApplication::translate("CGDIDraw", "图片 %1 无法读取：%2").arg(name, p.error));
    } else if (p.stored.isEmpty() ||
               static_cast<std::uint64_t>(p.stored.size()) > kCompoundStreamLimit) {
        // A stream the skin could not read back is never stored.
        ui::ShowError(this, QCoreApplication::translate("CGDIDraw", "图片"),
                      QCoreApplication::translate("CGDIDraw", "图片 %1 无法保存为 %2%3")
                          .arg(name, QString::fromLatin1(p.format.toUpper()),
                               p.stored.isEmpty()
                                   ? QString()
                                   : QCoreApplication::translate("CGDIDraw", "：超过 %1")
                                         .arg(MegabytesText(kCompoundStreamLimit))));
    } else if (CSkinStream* stream = Stream(".bmp", true)) {
        stream->Write(p.stored.constData(), static_cast<int>(p.stored.size()));
        // What was read for the stream is what the stream shows; a load of the old one
        // still under way is dropped.
        props_.SetBackground(p.shown);
        ++loadTicket_;
        loading_ = false;
    }
    SetBackgroundPicture(true);
    Refresh(true);
}

void CGDIDraw::SaveToSkin(CSkinFile& skin) {
    SaveProperties(Stream(skin, ".dat", false));
    props_.SetBackground(QImage()); // the flags keep bit 16
    ++loadTicket_;
    loading_ = false;
}

void CGDIDraw::LoadFromSkin(CSkinFile& skin) {
    LoadProperties(Stream(skin, ".dat", false));
    SetBackgroundPicture(props_.PictureOn());
    Refresh(true);
}

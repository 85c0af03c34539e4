#include "drawn/gdi_draw.h"

#include "commands/command_table.h"
#include "drawn/font_record.h"
#include "drawn/picture.h"
#include "drawn/prop_menu_style.h"
#include "drawn/text_paint.h"
#include "platform/qtcore/gbk_text.h"
#include "platform/qtcore/user_notice.h"
#include "platform/skin/skin_file.h"
#include "platform/ui/dialogs.h"
#include "practice/counter_line.h"
#include "ui/popup_menu.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontInfo>
#include <QFutureWatcher>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// A GDI RoundRect over (left, top, right, bottom), right and bottom exclusive, with the
// given corner ellipse; a pen of width 0 draws one pixel wide.
void RoundRect(QPainter& p, int l, int t, int r, int b, int ew, int eh, QColor pen, QColor fill,
               int pw) {
    QPen outline(pen);
    outline.setWidth(pw); // 0 is Qt's one-pixel cosmetic pen too
    p.setPen(outline);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(l, t, r - l - 1, b - t - 1), ew / 2.0, eh / 2.0, Qt::AbsoluteSize);
}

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

void CGDIDrawCore::Create() {
    LoadProperties(Stream(".dat", false));
    SetBackgroundPicture(flags & PropertyRecord::kBackgroundPictureOn);
    QWidget* w = Widget();
    propMenu_ = new ui::PopupMenu(menu::kProp, w);
    auto* style = new PropMenuStyle(*this);
    style->setParent(propMenu_->Menu());
    propMenu_->Menu()->setStyle(style);
    QObject::connect(propMenu_, &ui::PopupMenu::commandChosen, w,
                     [this](const cmd::Command* command) { OnCommand(command->id); });
}

void CGDIDrawCore::Destroy() {
    SaveProperties(Stream(".dat", false));
}

CSkinStream* CGDIDrawCore::Stream(const char* suffix, bool recreate) {
    return skin_ ? Stream(*skin_, suffix, recreate) : nullptr;
}

CSkinStream* CGDIDrawCore::Stream(CSkinFile& skin, const char* suffix, bool recreate) {
    return skin.OpenStream(std::string(SettingsName().Text()) + suffix, recreate);
}

bool CGDIDrawCore::DrawEvent(QEvent* event) {
    if (event->type() != QEvent::Paint)
        return false;
    QWidget* w = Widget();
    QPainter painter(w);
    PaintFrame(painter, w->rect());
    return true;
}

void CGDIDrawCore::Refresh(bool redraw) {
    if (!redraw)
        return;
    Layout();
    Widget()->update();
}

void CGDIDrawCore::SetFont(const LogFontA& logfont) {
    faceName = CStr(logfont.faceName, static_cast<int>(sizeof logfont.faceName));
    hFont = logfont;
    hBoldFont = logfont;
    hBoldFont.weight = 700;
    textFont = drawn::FontFromLogFont(hFont);
    boldTextFont = drawn::FontFromLogFont(hBoldFont);
}

void CGDIDrawCore::SetViewFont(const QFont& font, bool redraw) {
    SetFont(drawn::LogFontFromFont(font));
    Refresh(redraw);
}

void CGDIDrawCore::LoadProperties(CSkinStream* stream) {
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
    for (int i = 0; i < kColors; ++i)
        colors[static_cast<size_t>(i)] = ArgbOf(record->colors[static_cast<size_t>(i)]);
    for (int i = 0; i < PropertyRecord::kParams; ++i)
        params[static_cast<size_t>(i)] = record->params[static_cast<size_t>(i)];
    flags = record->flags;
    SetFont(record->font);
}

bool CGDIDrawCore::SaveProperties(CSkinStream* stream) {
    if (!stream)
        return false;
    PropertyRecord record;
    record.font = hFont;
    for (int i = 0; i < kColors; ++i)
        record.colors[static_cast<size_t>(i)] = ColorRef(i);
    record.flags = flags;
    for (int i = 0; i < PropertyRecord::kParams; ++i)
        record.params[static_cast<size_t>(i)] =
            static_cast<std::uint8_t>(params[static_cast<size_t>(i)] & 0xFF);
    const auto bytes = record.Bytes();
    stream->Seek(0);
    return stream->Write(bytes.data(), PropertyRecord::kSize) == PropertyRecord::kSize;
}

void CGDIDrawCore::SetBackgroundPicture(bool on) {
    if (on)
        flags |= PropertyRecord::kBackgroundPictureOn;
    else
        flags &= ~PropertyRecord::kBackgroundPictureOn;
    if (!on) {
        background = QImage();
        ++loadTicket_;
        loading_ = false;
        return;
    }
    if (!background.isNull() || loading_)
        return;
    CSkinStream* stream = Stream(".bmp", false);
    if (!stream || stream->Size() == 0)
        return;
    const auto& data = stream->Bytes();
    const QByteArray bytes(reinterpret_cast<const char*>(data.data()),
                           static_cast<qsizetype>(data.size()));
    const QSize bound = PictureBound();
    const int ticket = ++loadTicket_;
    loading_ = true;
    OffTheWindow(
        Widget(), [bytes, bound] { return drawn::DecodePictureShown(bytes, bound); },
        [this, ticket](const drawn::Decoded& d) {
            // Turned off, released by a skin switch or replaced by an import meanwhile.
            if (ticket != loadTicket_)
                return;
            loading_ = false;
            background = d.image;
            if (background.isNull())
                Tell(QStringLiteral("the picture of %1 in skin file %2 cannot be shown (%3); "
                                    "the view draws no picture")
                         .arg(QString::fromLatin1(SettingsName().Text()), SkinPath(), d.error));
            Widget()->update();
        });
}

QSize CGDIDrawCore::PictureBound() {
    QScreen* screen = Widget()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(4096, 4096);
    return screen->size() * screen->devicePixelRatio();
}

QString CGDIDrawCore::SkinPath() const {
    return skin_ ? skin_->Path() : QString();
}

void CGDIDrawCore::Tell(const QString& line) const {
    if (skin_)
        skin_->Report(line);
    else
        platform::TellUser(line);
}

void CGDIDrawCore::ImportPicture(const QString& path, const QString& extension) {
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    const int ticket = ++importTicket_;
    importing_ = true;
    auto busy =
        std::make_shared<BusyReading>(Widget(), QStringLiteral("正在读取图片 %1…").arg(name));
    const QSize bound = PictureBound();
    OffTheWindow(
        Widget(),
        [path, extension, bound] { return drawn::PreparePicture(path, extension, bound); },
        [this, ticket, name, busy](const drawn::PreparedPicture& prepared) {
            // A later import has the last word.
            if (ticket != importTicket_)
                return;
            importing_ = false;
            FinishImport(name, prepared);
        });
}

void CGDIDrawCore::FinishImport(const QString& name, const drawn::PreparedPicture& p) {
    // The picture stored before stays: a file that cannot be read or stored replaces nothing.
    if (!p.error.isEmpty() || p.shown.isNull()) {
        ui::ShowError(Widget(), QStringLiteral("图片"),
                      QStringLiteral("图片 %1 无法读取：%2").arg(name, p.error));
    } else if (p.stored.isEmpty() ||
               static_cast<std::uint64_t>(p.stored.size()) > kCompoundStreamLimit) {
        // A stream the skin could not read back is never stored.
        ui::ShowError(
            Widget(), QStringLiteral("图片"),
            QStringLiteral("图片 %1 无法保存为 %2%3")
                .arg(name, QString::fromLatin1(p.format.toUpper()),
                     p.stored.isEmpty()
                         ? QString()
                         : QStringLiteral("：超过 %1").arg(MegabytesText(kCompoundStreamLimit))));
    } else if (CSkinStream* stream = Stream(".bmp", true)) {
        stream->Write(p.stored.constData(), static_cast<int>(p.stored.size()));
        // What was read for the stream is what the stream shows; a load of the old one
        // still under way is dropped.
        background = p.shown;
        ++loadTicket_;
        loading_ = false;
    }
    SetBackgroundPicture(true);
    Refresh(true);
}

std::uint32_t CGDIDrawCore::ColorRef(int i) const {
    return ColorRefOf(colors[static_cast<size_t>(i)]);
}

QColor CGDIDrawCore::Color(int i) const {
    return QColor::fromRgba(colors[static_cast<size_t>(i)]);
}

QSizeF CGDIDrawCore::MeasureText(const QString& text, const QFont* font) const {
    return drawn::MeasureText(text, font ? *font : textFont);
}

void CGDIDrawCore::DrawText(QPainter& painter, QPointF at, const QString& text, int colorSlot,
                            const QFont* font) const {
    drawn::DrawTextAt(painter, at, text, font ? *font : textFont, Color(colorSlot));
}

void CGDIDrawCore::PaintFrame(QPainter& dc, const QRect& area) {
    QWidget* w = Widget();
    const qreal dpr = w->devicePixelRatioF();
    // Drawn off-screen first at the screen's pixel density, then copied in one go.
    QPixmap buffer(QSize(area.width() + 1, area.height() + 1) * dpr);
    buffer.setDevicePixelRatio(dpr);
    buffer.fill(w->palette().color(w->backgroundRole()));
    {
        QPainter p(&buffer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.translate(-area.left(), -area.top());
        const int pw = params[kBorderWidth], sh = params[kShadowOffset];
        const int ew = params[kCornerWidth], eh = params[kCornerHeight];
        const int L = area.left(), T = area.top();
        const int R = L + area.width(), B = T + area.height();

        const int half = (pw + 1) / 2;
        const int cw = std::max(ew - pw, 0), ch = std::max(eh - pw, 0);
        const QColor shadow(60, 60, 60);
        RoundRect(p, L + sh + half, T + sh + half, R - half, B - half, cw, ch, shadow, shadow, pw);
        RoundRect(p, L + half, T + half, R - sh - half, B - sh - half, cw, ch, Color(1), Color(0),
                  pw);

        const int shrink = pw + pw % 2;
        const QRect inner(QPoint(L + shrink, T + shrink),
                          QPoint(R + 1 - sh - shrink - 1, B + 1 - sh - shrink - 1));
        QPainterPath clip;
        clip.addRoundedRect(QRectF(inner), std::max(ew - 2 * pw, 0) / 2.0,
                            std::max(eh - 2 * pw, 0) / 2.0, Qt::AbsoluteSize);
        p.setClipPath(clip);
        if (!background.isNull())
            p.drawImage(QRectF(inner), background);
        PaintContent(p, inner);
    }
    dc.drawPixmap(area.topLeft(), buffer);
}

namespace {
// A font's size in points, whether it was given in points or in pixels.
qreal FontSize(const QFont& font) {
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}
} // namespace

void CGDIDrawCore::DrawCounters(QPainter& painter, int seen, int hidden, const QString& total,
                                int width) {
    const QString texts[6] = {QString::fromUtf8(counters::kSeenLabel),   QString::number(seen),
                              QString::fromUtf8(counters::kHiddenLabel), QString::number(hidden),
                              QString::fromUtf8(counters::kTotalLabel),  total};
    // The whole line stays readable in a narrow view: tighter first, then in a smaller font.
    QFont font = boldTextFont;
    // A few pixels short of the panel's edge, so that the last digit never touches it.
    const float room = static_cast<float>(width) - counters::kCountGap;
    std::array<float, 6> x{};
    // The gaps stay as they are when the font shrinks: only the texts scale.
    const float gaps = 3 * counters::kCountGap + 2 * counters::kPairGap;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const float unit = static_cast<float>(MeasureText(texts[4], &font).width());
        std::array<float, 6> widths{};
        for (size_t k = 0; k < 6; ++k)
            widths[k] = static_cast<float>(MeasureText(texts[k], &font).width());
        // The positions of the wide layout whenever the line fits them.
        x = counters::CounterPositions(unit, static_cast<float>(width));
        if (counters::CounterLineEnd(x, widths) <= room)
            break;
        x = counters::FittedCounterPositions(unit, widths, room);
        const float end = counters::CounterLineEnd(x, widths);
        if (end <= room || attempt == 3)
            break;
        const float textWidth = end - counters::kX - gaps;
        const qreal scale =
            std::clamp(static_cast<qreal>((room - counters::kX - gaps) / std::max(textWidth, 1.0f)),
                       0.3, 0.97);
        font.setPointSizeF(std::max(6.0, FontSize(font) * scale));
    }
    for (size_t k = 0; k < 6; ++k)
        DrawText(painter, QPointF(x[k], counters::kY), texts[k], 3, &font);
}

bool CGDIDrawCore::OnCommand(int id) {
    if (id == cmd::prop::kFont)
        ChooseFontCommand();
    else if (id == cmd::prop::kImage)
        ChoosePictureCommand();
    else if (const int slot = cmd::prop::ColorSlotOf(id); slot >= 0)
        ChooseColorCommand(slot);
    else
        return false;
    return true;
}

void CGDIDrawCore::ChooseFontCommand() {
    const std::optional<QFont> chosen = ui::ChooseFont(Widget(), textFont);
    if (chosen)
        SetViewFont(*chosen, true);
}

void CGDIDrawCore::ChooseColorCommand(int slot) {
    const std::optional<QColor> chosen = ui::ChooseColor(Widget(), Color(slot));
    if (!chosen)
        return;
    colors[static_cast<size_t>(slot)] = chosen->rgb() | 0xFF000000u;
    Refresh(true);
    // Choosing a panel colour drops the picture, also when it is the same colour.
    if (slot == 0)
        SetBackgroundPicture(false);
}

void CGDIDrawCore::ChoosePictureCommand() {
    const std::optional<QString> path =
        ui::ChooseOpenFile(Widget(), QString(), drawn::PictureFilter());
    if (path && !path->isEmpty()) {
        const QString name = QFileInfo(*path).fileName();
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        // The import turns the picture on when it ends.
        ImportPicture(*path, dot < 0 ? QString() : name.mid(dot).toLower());
        return;
    }
    // After a cancel: the picture already stored, if any, is shown.
    SetBackgroundPicture(true);
    Refresh(true);
}

void CGDIDrawCore::SaveToSkin(CSkinFile& skin) {
    SaveProperties(Stream(skin, ".dat", false));
    background = QImage(); // the flags keep bit 16
    ++loadTicket_;
    loading_ = false;
}

void CGDIDrawCore::LoadFromSkin(CSkinFile& skin) {
    LoadProperties(Stream(skin, ".dat", false));
    SetBackgroundPicture(flags & PropertyRecord::kBackgroundPictureOn);
    Refresh(true);
}

#pragma once

// The window side of a drawn view: painting inside a rounded, shadowed panel through an
// off-screen pixmap, the "Prop" menu (font, picture, eight colours) drawn by the view itself,
// and loading and saving the properties in the skin file. The view class T supplies its
// record name, its layout and its content painter.

#include "data/cstr.h"
#include "drawn/gdi_data.h"
#include "platform/skin/skinned_view.h"

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

class CSkinFile;
class CSkinStream;
class QEvent;
class QPainter;
class QWidget;
namespace drawn {
struct PreparedPicture;
}
namespace ui {
class PopupMenu;
}

class CGDIDrawCore : public CGDIData<8>, public SkinnedView {
public:
    // The view's record name ("CBListA", "CBSkim", ...), as T gives it.
    virtual CStr SettingsName() const = 0;
    // Recomputes the cell grid from the font and the client size.
    virtual void Layout() = 0;
    // Draws the content inside the panel; `inner` is the clipped inner rectangle.
    virtual void PaintContent(QPainter& painter, const QRect& inner) = 0;
    virtual QWidget* Widget() = 0;

    void Refresh(bool redraw) override;
    void SetFont(const LogFontA& logfont) override;
    // The font command's result and the main frame's font (WM_SETFONT): sets the view font;
    // with `redraw` the grid is laid out again.
    void SetViewFont(const QFont& font, bool redraw);

    // Reads a 108-byte record; a shorter one keeps the current properties (and is told, unless
    // the stream is empty: a skin new to the view).
    void LoadProperties(CSkinStream* stream);
    // True when all 108 bytes were written.
    bool SaveProperties(CSkinStream* stream);
    void SetBackgroundPicture(bool on);
    // Stores the picture file at `path` in the skin (format by `extension`, lower case with
    // its dot) and shows it. A file that cannot be read, or whose stored form would be larger
    // than a skin stream may be, is reported and changes nothing. The file is read off the
    // window's thread: the import ends in a later turn of the event loop.
    void ImportPicture(const QString& path, const QString& extension);
    // True while a picture is being read for the view (from a file or from the skin); the
    // view is drawn without it meanwhile.
    bool PictureLoading() const { return importing_ || loading_; }
    std::uint32_t ColorRef(int i) const;
    QColor Color(int i) const;
    QSizeF MeasureText(const QString& text, const QFont* font = nullptr) const;
    void DrawText(QPainter& painter, QPointF at, const QString& text, int colorSlot,
                  const QFont* font = nullptr) const;
    void PaintFrame(QPainter& painter, const QRect& area);
    // The counter line of the skim and test views.
    void DrawCounters(QPainter& painter, int seen, int hidden, const QString& total, int width);

    // Prop menu commands; false for ids that are none of them.
    bool OnCommand(int id);
    ui::PopupMenu* PropMenu() { return propMenu_; }

    // SkinnedView: the skin switch.
    void SaveToSkin(CSkinFile& skin) override;
    void LoadFromSkin(CSkinFile& skin) override;

protected:
    explicit CGDIDrawCore(CSkinFile* skin) : skin_(skin) {}
    // The creation of the window: the record and the picture from the skin, the Prop menu.
    // T calls it once its own defaults are set.
    void Create();
    // The destruction of the window: the record goes back into the skin.
    void Destroy();
    // Paint events; T's event() calls it first.
    bool DrawEvent(QEvent* event);

private:
    CSkinStream* Stream(const char* suffix, bool recreate);
    CSkinStream* Stream(CSkinFile& skin, const char* suffix, bool recreate);
    // What the view finds wrong in the skin goes where the skin file tells its own problems.
    void Tell(const QString& line) const;
    QString SkinPath() const;
    void ChooseFontCommand();
    void ChooseColorCommand(int slot);
    void ChoosePictureCommand();
    // The largest size a picture is decoded at: the screen's, at its pixel ratio.
    QSize PictureBound();
    void FinishImport(const QString& name, const drawn::PreparedPicture& prepared);

    CSkinFile* skin_;
    // A result that comes back after its ticket was superseded is dropped.
    int importTicket_ = 0;
    int loadTicket_ = 0;
    bool importing_ = false;
    bool loading_ = false;
    ui::PopupMenu* propMenu_ = nullptr;
};

// The view class T derives from QWidget and from CGDIDraw<T>.
template <class T> class CGDIDraw : public CGDIDrawCore {
public:
    QWidget* Widget() override { return static_cast<T*>(this); }

protected:
    explicit CGDIDraw(CSkinFile* skin) : CGDIDrawCore(skin) {}
};

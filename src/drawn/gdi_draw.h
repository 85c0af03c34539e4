#pragma once

// The base of the three drawn views: a widget that holds its look (CGDIData) and draws inside
// a rounded, shadowed panel through an off-screen pixmap, offers the "Prop" menu (font,
// picture, eight colours) and keeps its look in the skin file as the record named after the
// view. A view supplies its default colours, its layout and its content painter.
//
// The jobs live in a file each: gdi_paint.cpp (painting), prop_menu.cpp (the Prop menu and its
// commands), gdi_skin_io.cpp (the record and the picture in the skin).

#include "data/cstr.h"
#include "drawn/gdi_data.h"
#include "platform/skin/skinned_view.h"

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <array>

class CSkinFile;
class CellGrid;
class CSkinStream;
class QPainter;
namespace drawn {
struct PreparedPicture;
}
namespace ui {
class PopupMenu;
}

class CGDIDraw : public QWidget, public SkinnedView {
    Q_OBJECT
public:
    static constexpr int kColors = CGDIData::kColors;
    static constexpr int kCornerWidth = CGDIData::kCornerWidth;
    static constexpr int kCornerHeight = CGDIData::kCornerHeight;
    static constexpr int kBorderWidth = CGDIData::kBorderWidth;
    static constexpr int kShadowOffset = CGDIData::kShadowOffset;

    // Writes the record back into the skin.
    ~CGDIDraw() override;

    // The view's record name ("CBListA", "CBSkim", ...), also its object name.
    const CStr& SettingsName() const { return settingsName_; }
    const CGDIData& Props() const { return props_; }
    CGDIData& Props() { return props_; }

    // Recomputes the cell grid from the font and the client size.
    virtual void Layout() = 0;
    // Draws the content inside the panel; `inner` is the clipped inner rectangle.
    virtual void PaintContent(QPainter& painter, const QRect& inner) = 0;

    // With `redraw`: the grid laid out again and the view repainted; without: nothing.
    void Refresh(bool redraw);
    // The font command's result and the main frame's font (WM_SETFONT): sets the view font;
    // with `redraw` the grid is laid out again.
    void SetViewFont(const QFont& font, bool redraw);

    // --- the record and the picture in the skin (gdi_skin_io.cpp) ---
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
    // SkinnedView: the skin switch.
    void SaveToSkin(CSkinFile& skin) override;
    void LoadFromSkin(CSkinFile& skin) override;

    // --- painting (gdi_paint.cpp) ---
    QSizeF MeasureText(const QString& text, const QFont* font = nullptr) const;
    void DrawText(QPainter& painter, QPointF at, const QString& text, int colorSlot,
                  const QFont* font = nullptr) const;
    void PaintFrame(QPainter& painter, const QRect& area);
    // The counter line of the skim and test views.
    void DrawCounters(QPainter& painter, int seen, int hidden, const QString& total, int width);
    // The client width the counter line needs, one pair a line, in the view's bold font, with
    // counts of up to four digits; narrower views draw it in a smaller font.
    int CounterLineWidth(const QString& total) const;
    // How far the grid moves down at the view's width to leave room for the counters' extra
    // lines (0 while they stand on one line).
    float CounterDrop(const QString& total) const;
    // Fits `grid` to the client size with its top at `top`, below the counters' extra lines.
    void FitUnderCounters(CellGrid& grid, float top) const;
    // How the counter line was drawn last: where it ends and in which point size.
    struct CounterFit {
        float end = 0;
        qreal points = 0;
    };
    CounterFit LastCounterLine() const { return counterFit_; }

    // --- the Prop menu (prop_menu.cpp) ---
    // Prop menu commands; false for ids that are none of them.
    bool OnCommand(int id);
    ui::PopupMenu* PropMenu() { return propMenu_; }

protected:
    // The opening every drawn view shares: its names, an opaque panel, `focus`, its colours,
    // then the record and the picture from `skin` (none: the defaults, kept in memory only)
    // and the Prop menu. The view lays itself out once its own members exist.
    CGDIDraw(const char* settingsName, CSkinFile* skin, const CGDIData::Colors& defaultColors,
             Qt::FocusPolicy focus, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;

private:
    CSkinStream* Stream(const char* suffix, bool recreate);
    CSkinStream* Stream(CSkinFile& skin, const char* suffix, bool recreate);
    // What the view finds wrong in the skin goes where the skin file tells its own problems.
    void Tell(const QString& line) const;
    QString SkinPath() const;
    // The largest size a picture is decoded at: the screen's, at its pixel ratio.
    QSize PictureBound();
    void FinishImport(const QString& name, const drawn::PreparedPicture& prepared);

    // The counter line at a width: its font, the x and the line of each of its six texts.
    struct CounterLayout {
        QFont font;
        std::array<float, 6> x{};
        std::array<float, 6> widths{};
        std::array<int, 6> lines{};
        float lineHeight = 0;
        float end = 0;
    };
    CounterLayout LayOutCounters(const std::array<QString, 6>& texts, int width) const;
    // The width of the rectangle that PaintContent gets.
    int InnerWidth() const;

    void CreatePropMenu();
    void ChooseFontCommand();
    void ChooseColorCommand(int slot);
    void ChoosePictureCommand();

    CStr settingsName_;
    CSkinFile* skin_;
    CGDIData props_;
    // A result that comes back after its ticket was superseded is dropped.
    int importTicket_ = 0;
    int loadTicket_ = 0;
    bool importing_ = false;
    bool loading_ = false;
    ui::PopupMenu* propMenu_ = nullptr;
    CounterFit counterFit_;
};

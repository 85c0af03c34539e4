// Drawing properties: the record in the skin, the Prop menu commands, pictures.
#include "commands/command_table.h"
#include "drawn/cb_list.h"
#include "drawn/cb_skim.h"
#include "drawn/font_record.h"
#include "drawn/picture.h"
#include "drawn/prop_menu_style.h"
#include "platform/skin/skin_file.h"
#include "platform/ui/dialogs.h"
#include "ui/popup_menu.h"

#include "drawn_test_support.h"
#include "picture_wait.h"
#include "practice_fixture.h"

#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QImageReader>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A name the skin does not hold gives an empty list, so callers can compare without testing for
// null.
std::vector<std::uint8_t> StreamBytes(CSkinFile& skin, const std::string& name) {
    CSkinStream* s = skin.OpenStream(name, false);
    return s ? s->Bytes() : std::vector<std::uint8_t>{};
}

// Tells the format from the content, not the stream's name; bytes that no reader knows give an
// empty result.
QByteArray Format(const std::vector<std::uint8_t>& bytes) {
    QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer);
}

// Opens a fresh skin in a temporary folder for each test. Dialogs take their replies from
// `answers`: a test queues a colour, font or file before it sends the command, and a dialog with
// nothing queued counts as cancelled.
class PropertiesTest : public ::testing::Test {
protected:
    PropertiesTest() {
        WritePracticeTable(root);
        skin.SetReporter([](const QString&) {});
        skin.Open(dir.filePath(QStringLiteral("test.skn")));
    }
    // The format is given apart from the name, so a file can hold something other than its
    // extension says, such as PNG data in a.gif.
    QString WritePicture(const QString& name, const char* format, QColor color) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(color);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    FixtureRoot root;
    ScopedCurrentDir cwd;
    QTemporaryDir dir;
    // Declared after `dir` and so destroyed before it, while the folder of the skin file still
    // exists.
    CSkinFile skin;
    ui::TestAnswers answers;
};

// The popup that `ask` opens, drawn into `image` (when given) and closed; nullptr when none
// opens within a second.
QMenu* MenuOpenedBy(const std::function<void()>& ask, QImage* image = nullptr) {
    QMenu* opened = nullptr;
    QTimer poll;
    int tries = 0;
    // Runs from the event loop every 10 ms. The menu is rendered before it is closed, and the
    // timer stops at the first menu found or after the 101st try, about one second.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (opened) {
            if (image)
                *image = Render(*opened);
            opened->close();
        }
        if (opened || ++tries > 100)
            poll.stop();
    });
    // Started before `ask`, which may not return while the menu is open; the timer then fires
    // inside the menu's own event loop and closes it.
    poll.start(10);
    ask();
    // When no menu opens this waits until the tries run out; the limit of 2000 ms leaves about
    // twice the time they need.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !poll.isActive(); }, 2000));
    return opened;
}

} // namespace

// Follows one record from a view to the skin file and into a second view. Comparing single values
// shows that they were read properly, and saving again shows that reading and writing lose
// nothing.
TEST_F(PropertiesTest, ARecordWrittenByAViewReopensIdenticalAndByteForByte) {
    QFont chosen = drawn::FaceFont(QStringLiteral("楷体_GB2312"), 20);
    chosen.setBold(true);
    {
        // The view lives in this block only, so that what is checked afterwards comes from the
        // stream and not from the view.
        CCBList view("CBListA", &skin);
        answers.QueueColor(QColor(10, 20, 30));
        answers.QueueFont(chosen);
        view.OnCommand(cmd::prop::kColors[5]);
        view.OnCommand(cmd::prop::kFont);
        view.Props().SetParam(11, 300); // kept as its low byte
    }
    // The record is 60 bytes of font, 8 colours of 4 bytes, 4 bytes of flags and 12 parameters of
    // one byte: 60 + 32 + 4 + 12 = 108.
    EXPECT_EQ(StreamBytes(skin, "CBListA.dat").size(), 108u);
    const auto written = StreamBytes(skin, "CBListA.dat");
    // Closing and opening again makes the second view take its record from the file on disk.
    ASSERT_TRUE(skin.Close(true));

    skin.Open(dir.filePath(QStringLiteral("test.skn")));
    CCBList again("CBListA", &skin);
    EXPECT_EQ(again.Props().Argb(5), qRgb(10, 20, 30));
    EXPECT_EQ(again.Props().Argb(0), qRgb(38, 213, 217));
    // 300 is 0x12C, so the byte kept is 0x2C, or 44.
    EXPECT_EQ(again.Props().Param(11), 300 & 0xFF);
    // 20 * 96 / 72 = 26.67, rounded to 27; a negative height in a LOGFONT means the character
    // height without the internal leading.
    EXPECT_EQ(again.Props().LogFont().height, -27); // 20 points at 96 dots per inch
    EXPECT_EQ(again.Props().LogFont().weight, 700);
    EXPECT_EQ(drawn::FaceName(again.Props().LogFont()), QStringLiteral("AR PL UKai CN"));
    EXPECT_TRUE(again.Props().TextFont().families().contains(QStringLiteral("AR PL UKai CN")));
    again.SaveProperties(skin.OpenStream("CBListA.dat", false));
    EXPECT_EQ(StreamBytes(skin, "CBListA.dat"), written);
}

// Fields that a QFont has no place for, such as the width of 3 and the escapement of 5, must
// survive. The view therefore has to keep the record's font as it was read and cannot rebuild it
// from the QFont it draws with.
TEST_F(PropertiesTest, AWindowsRecordIsReadAndWrittenBackUnchanged) {
    // 宋体 -21, odd fields a QFont cannot hold; flags with bits that mean nothing.
    PropertyRecord record;
    record.font.height = -21;
    record.font.width = 3;
    record.font.escapement = 5;
    record.font.weight = 400;
    record.font.charSet = 134;
    record.font.outPrecision = 3;
    record.font.quality = 1;
    record.font.pitchAndFamily = 2;
    std::memcpy(record.font.faceName, "\xCB\xCE\xCC\xE5", 4);
    // Slot 1 becomes 0x00020406. A COLORREF has red in its lowest byte, so this is red 6, green 4
    // and blue 2; the differing channels would show up a swapped order.
    for (int i = 0; i < 8; ++i)
        record.colors[static_cast<size_t>(i)] = 0x00010203u * static_cast<std::uint32_t>(i + 1);
    record.flags = 0x00A00007;
    // The values run from 0 to 220, so each fits its byte.
    for (int i = 0; i < 12; ++i)
        record.params[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i * 20);
    const auto bytes = record.Bytes();
    // The stream is filled before the view is built, as the view loads its record on construction.
    skin.OpenStream("CBSkim.dat", true)->Write(bytes.data(), 108);

    CCBSkim view(&skin);
    EXPECT_EQ(view.Props().Argb(1), ArgbOf(0x00020406u));
    EXPECT_EQ(view.Props().FaceName().ToUtf8(), "宋体");
    // The height of -21 is taken as 21 pixels, with no conversion from points.
    EXPECT_EQ(QFontInfo(view.Props().TextFont()).pixelSize(), 21);
    EXPECT_TRUE(view.Props().TextFont().families().contains(QStringLiteral("Noto Serif CJK SC")));
    ASSERT_TRUE(view.SaveProperties(skin.OpenStream("CBSkim.dat", false)));
    EXPECT_EQ(StreamBytes(skin, "CBSkim.dat"),
              std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// Five bytes are fewer than the 108 of a record, so nothing of them is applied: colours,
// parameters and font all stay at the view's defaults.
TEST_F(PropertiesTest, AShortRecordKeepsTheCurrentProperties) {
    skin.OpenStream("CBListB.dat", true)->Write("short", 5);
    CCBList view("CBListB", &skin);
    EXPECT_EQ(view.Props().Argb(6), qRgb(255, 255, 255));
    EXPECT_EQ(view.Props().Param(8), 0);
    EXPECT_EQ(view.Props().Param(CCBList::kBorderWidth), 2);
    EXPECT_EQ(view.Props().LogFont(), drawn::DefaultLogFont());
}

// The stream is always called CBSkim.bmp, whatever format it holds, so each case looks at the
// bytes. The flag and the decoded picture are checked as well, because the view shows a picture
// only when it has both.
TEST_F(PropertiesTest, PicturesAreStoredByExtensionAndShownOnlyWithTheFlag) {
    CCBSkim view(&skin);
    view.resize(400, 300);
    const struct {
        const char* file;
        const char* writeAs;
        const char* stored;
    } cases[] = {
        {"a.png", "png", "png"},    {"a.jpg", "jpeg", "jpeg"},
        {"a.jpeg", "jpeg", "jpeg"}, {"a.gif", "png", "png"}, // Qt writes no GIF: stored as PNG
        {"a.tif", "tiff", "bmp"},   {"a.bmp", "bmp", "bmp"},
    };
    for (const auto& c : cases) {
        const QString path = WritePicture(QString::fromLatin1(c.file), c.writeAs, Qt::red);
        answers.QueueFile(path);
        view.OnCommand(cmd::prop::kImage);
        // The picture is not ready when the command returns; the checks below hold only after this
        // wait.
        ASSERT_TRUE(WaitForPicture(view)) << c.file;
        EXPECT_EQ(Format(StreamBytes(skin, "CBSkim.bmp")), QByteArray(c.stored)) << c.file;
        EXPECT_FALSE(view.Props().Background().isNull()) << c.file;
        EXPECT_TRUE(view.Props().Flags() & PropertyRecord::kBackgroundPictureOn);
    }
    QImage image = Render(view);
    // The area has 50 * 50 = 2500 pixels. The picture is 40 by 30, so drawn once at its own size
    // it could colour no more than 1200; over 2000 means that it fills the panel.
    EXPECT_GT(CountNear(image, QRect(100, 200, 50, 50), QColor(255, 0, 0)), 2000);

    // Any colour for slot 0 drops the picture, also the current one.
    answers.QueueColor(QColor(38, 213, 217));
    view.OnCommand(cmd::prop::kColors[0]);
    // The picture leaves the view and the flag goes off, but the stream keeps its bytes; the
    // cancelled dialog below can bring the picture back from there.
    EXPECT_TRUE(view.Props().Background().isNull());
    EXPECT_FALSE(view.Props().Flags() & PropertyRecord::kBackgroundPictureOn);
    image = Render(view);
    EXPECT_EQ(CountNear(image, QRect(100, 200, 50, 50), QColor(255, 0, 0)), 0);

    // A cancelled picture dialog turns the stored picture on again.
    view.OnCommand(cmd::prop::kImage);
    ASSERT_TRUE(WaitForPicture(view));
    EXPECT_FALSE(view.Props().Background().isNull());
}

// Covers both ways to a bad picture: a file chosen in the dialog, which is reported once by name,
// and a stream already in the skin, which leaves the view without a background but still able to
// paint.
TEST_F(PropertiesTest, APictureThatCannotBeDecodedShowsNothingAndIsReported) {
    const QString path = dir.filePath(QStringLiteral("broken.png"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x89PNG not really");
    }
    CCBSkim view(&skin);
    answers.QueueFile(path);
    view.OnCommand(cmd::prop::kImage);
    ASSERT_TRUE(WaitForPicture(view));
    EXPECT_TRUE(view.Props().Background().isNull());
    ASSERT_EQ(answers.Errors().size(), 1u);
    EXPECT_TRUE(answers.Errors()[0].text.contains(QStringLiteral("broken.png")));

    // A skin whose picture stream is no image: the view draws without one.
    skin.OpenStream("CBTest.bmp", true)->Write("garbage", 7);
    // The picture stream is found by the view's own name plus .bmp, so the list has to be called
    // CBTest here.
    CCBList list("CBTest", &skin);
    list.SetBackgroundPicture(true);
    ASSERT_TRUE(WaitForPicture(list));
    EXPECT_TRUE(list.Props().Background().isNull());
    EXPECT_FALSE(Render(list).isNull());
}

TEST_F(PropertiesTest, ThePropMenuOpensOnARightClickAndDrawsItsSwatches) {
    CCBList view("CBListA", &skin);
    view.resize(300, 200);
    view.Props().SetColor(1, qRgb(200, 10, 10));
    // The click below goes to the native window, and windowHandle() gives one only after the
    // widget has been shown.
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    QImage menuImage;
    // Through the window, as the window system delivers it: Qt makes the context-menu request.
    QMenu* opened = MenuOpenedBy(
        [&] { QTest::mouseClick(view.windowHandle(), Qt::RightButton, {}, QPoint(100, 100)); },
        &menuImage);
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(opened, view.PropMenu()->Menu());
    ASSERT_EQ(opened->actions().size(), 10);

    const QRect font = opened->actionGeometry(view.PropMenu()->ActionFor(cmd::prop::kFont));
    const QRect border = opened->actionGeometry(view.PropMenu()->ActionFor(cmd::prop::kColors[1]));
    // The sizes are compared with each other and not with fixed numbers, so the check does not
    // depend on the menu font.
    EXPECT_EQ(font.height(), 2 * border.height());
    EXPECT_GE(border.width(), 6 * border.height());
    // The swatch at the left of "Color2" is the border colour.
    const QPoint swatch(border.left() + 8, border.center().y());
    // Menu geometry is in widget units and the image in device pixels, so the point is scaled: at
    // a ratio of 2, (8, 30) is looked up at (16, 60).
    EXPECT_EQ(menuImage.pixelColor(swatch * menuImage.devicePixelRatio()), QColor(200, 10, 10));
    EXPECT_EQ(PropMenuStyle::ItemLabel(cmd::prop::kColors[1]), QStringLiteral("颜色(边框)"));
}

// From the keyboard the Prop menu opens by the menu key and by Shift+F10, on the focused view.
TEST_F(PropertiesTest, ThePropMenuOpensFromTheKeyboard) {
    CCBList view("CBListA", &skin);
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    view.setFocus();
    // The key goes to the window, which passes it on to the focused widget, so the window has to
    // be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    const struct {
        Qt::KeyboardModifiers modifiers;
        bool opens;
    } cases[] = {
        {Qt::ShiftModifier, true},
        {Qt::NoModifier, false},
        {Qt::ShiftModifier | Qt::ControlModifier, false},
    };
    for (const auto& c : cases) {
        QMenu* opened =
            MenuOpenedBy([&] { QTest::keyClick(view.windowHandle(), Qt::Key_F10, c.modifiers); });
        EXPECT_EQ(opened, c.opens ? view.PropMenu()->Menu() : nullptr) << c.modifiers.toInt();
    }
    // The menu key: the window system turns it into a keyboard context-menu request.
    QMenu* opened = MenuOpenedBy([&] {
        // The event is sent to the view directly, with the reason Keyboard, in place of the
        // request that the window system would make.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                  view.mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(&view, &request);
    });
    EXPECT_EQ(opened, view.PropMenu()->Menu());
}

// The picture dialog offers the picture extensions in their fixed order, only those Qt reads.
TEST(PictureFilter, OffersOnlyTheFormatsThatDecode) {
    // The order in `readable` has no effect on the filter. Formats outside the fixed list, such as
    // svg, are left out, and when none remains the picture entry goes too, leaving only the one
    // for all files.
    const struct {
        QList<QByteArray> readable;
        const char* filter;
    } cases[] = {
        {{"png", "jpeg", "jpg", "bmp", "gif"},
         "图片文件 (*.bmp *.gif *.jpg *.jpeg *.png);;全部文件 (*)"},
        {{"emf", "tiff", "tif", "bmp", "wmf", "svg"},
         "图片文件 (*.bmp *.tif *.tiff *.wmf *.emf);;全部文件 (*)"},
        {{"svg"}, "全部文件 (*)"},
        {{}, "全部文件 (*)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drawn::PictureFilter(c.readable), QString::fromUtf8(c.filter)) << c.filter;
}

// Ties the filter to the formats that Qt reads where the test runs, so the expected list is worked
// out from the filter text and not written down.
TEST_F(PropertiesTest, ThePictureDialogOffersNoExtensionThatCannotBeImported) {
    CCBList view("CBListA", &skin);
    view.OnCommand(cmd::prop::kImage); // cancelled
    ASSERT_EQ(answers.FileRequests().size(), 1u);
    const QString filter = answers.FileRequests()[0].filter;
    const QString pictures = filter.section(QStringLiteral(";;"), 0, 0);
    ASSERT_TRUE(pictures.startsWith(QStringLiteral("图片文件 ("))) << filter.toStdString();
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    // From "图片文件 (*.bmp *.png)" this takes the part after the bracket, drops the closing one and
    // splits at the spaces, giving "*.bmp" and "*.png"; mid(2) below turns these into "bmp" and
    // "png".
    const QStringList patterns =
        pictures.section(QLatin1Char('('), 1).chopped(1).split(QLatin1Char(' '));
    EXPECT_TRUE(patterns.contains(QStringLiteral("*.png")));
    for (const QString& pattern : patterns)
        EXPECT_TRUE(readable.contains(pattern.mid(2).toLatin1())) << pattern.toStdString();
    EXPECT_TRUE(filter.endsWith(QStringLiteral(";;全部文件 (*)")));
}

// Checks the drawing data without a view: what goes in through the setters, what the derived bold
// font takes from the view font, and that a record applied to a second object gives the same bytes
// again.
TEST(GdiData, ColoursStayOpaqueAndTheBoldFontFollowsTheViewFont) {
    CGDIData::Colors defaults{};
    defaults.fill(qRgba(1, 2, 3, 0));
    CGDIData data(defaults);
    EXPECT_EQ(data.Argb(0), qRgb(1, 2, 3)); // a default without alpha is opaque
    data.SetColor(2, qRgba(9, 8, 7, 10));
    EXPECT_EQ(data.Argb(2), qRgb(9, 8, 7));
    // kColors is the number of slots and so the first index past the end. Slot 7, the last one,
    // still has its default afterwards, so neither bad index was bent to a valid one there.
    data.SetColor(CGDIData::kColors, qRgb(255, 255, 255)); // no such slot: nothing
    data.SetColor(-1, qRgb(255, 255, 255));
    EXPECT_EQ(data.AllColors()[7], qRgb(1, 2, 3));

    LogFontA font = drawn::DefaultLogFont();
    font.height = -30;
    font.weight = 400;
    data.SetFont(font);
    EXPECT_EQ(data.LogFont().weight, 400);
    // The bold font differs from the view font in weight, 700 in place of 400, and follows it in
    // height; it has to be derived anew whenever the font is set.
    EXPECT_EQ(data.BoldLogFont().weight, 700);
    EXPECT_EQ(data.BoldLogFont().height, -30);
    EXPECT_EQ(data.FaceName().ToUtf8(), "宋体");

    data.SetPictureOn(true);
    const PropertyRecord record = data.Record();
    EXPECT_TRUE(record.flags & PropertyRecord::kBackgroundPictureOn);
    // The record holds colours as COLORREF, so qRgb(9, 8, 7) is stored as 0x00070809, without the
    // alpha.
    EXPECT_EQ(record.colors[2], ColorRefOf(qRgb(9, 8, 7)));
    CGDIData back(defaults);
    back.Apply(record);
    EXPECT_EQ(back.Record().Bytes(), record.Bytes());
}

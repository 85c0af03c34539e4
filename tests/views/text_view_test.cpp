/*
 * Tests the text view CCBEditDbl: opening and saving files, unsaved changes, searching, pasting,
 * clicks on characters, and the colouring of table words. Files live in a folder of the test's
 * own, and ui::TestAnswers supplies queued answers to dialogs and records what was asked and
 * reported; a dialog without a queued answer counts as cancelled. Mark tests write a table with
 * words at known indexes and turn the document's colours into strings of b, g and dots. Long texts
 * are fed and marked in steps, so those tests run the event loop before they compare.
 */
#include "dark_palette.h"
#include "view_fixtures.h"

#include "commands/command_table.h"
#include "data/word_table.h"
#include "platform/qtcore/gbk_text.h"
#include "platform/ui/dialogs.h"
#include "rules/table_word_marker.h"
#include "rules/text_file_codec.h"
#include "ui/popup_menu.h"
#include "views/cb_edit_dbl.h"
#include "views/mark_applier.h"
#include "views/text_feed.h"

#include "platform/bounded_file.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

#include <sys/stat.h>

namespace {

// A file that cannot be opened yields a marker text, so it cannot be mistaken for an empty file in
// a comparison.
QByteArray ReadBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The mark colour of every position of the view's document.
std::vector<MarkColour> ColoursInView(const QPlainTextEdit& view) {
    std::vector<MarkColour> colours;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        // A fragment is a stretch of one format, so its colour is repeated for its length.
        // Together with one entry per line end, this gives one entry for each position of the
        // plain text.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QColor colour =
                f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor();
            // Only the two light-palette colours are recognised; any other foreground counts as
            // None.
            colours.insert(colours.end(), static_cast<size_t>(it.fragment().length()),
                           colour == QColor(0, 0, 255)   ? MarkColour::Blue
                           : colour == QColor(0, 200, 0) ? MarkColour::Green
                                                         : MarkColour::None);
        }
        if (block.next().isValid()) // a block end has no character format
            colours.push_back(MarkColour::None);
    }
    return colours;
}

// Compared as hex, so a failure shows line ends, byte order marks and invalid bytes that would not
// print.
std::string Hex(const QByteArray& bytes) {
    return bytes.toHex(' ').toStdString();
}

// Types `text` as keys ('\n' is the Enter key).
void Type(QWidget* widget, const QString& text) {
    for (QChar ch : text) {
        // The character travels as the event's text with an unknown key code, so Chinese
        // characters can be typed without a key of their own.
        if (ch == QLatin1Char('\n'))
            QTest::keyClick(widget, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), {});
    }
}

// One letter per position: b for blue, g for green, a dot for none.
std::string Letters(const std::vector<MarkColour>& colours) {
    std::string out;
    for (MarkColour c : colours)
        out += c == MarkColour::Blue ? 'b' : c == MarkColour::Green ? 'g' : '.';
    return out;
}

// Files in a folder of the test's own; a test makes its dialog answers per case.
class TextFileTest : public ::testing::Test {
protected:
    std::string FilePath(const std::string& name) const { return cwd.Path() + "/" + name; }
    QString QPath(const std::string& name) const { return QString::fromStdString(FilePath(name)); }

    // Gives each test a folder of its own, whose path FilePath and QPath put before a name.
    ScopedCurrentDir cwd;
};

class TextViewTest : public TextFileTest {
protected:
    // One set of answers for the whole test, so requests and errors add up over its cases. Tests
    // based on TextFileTest create their own set where counts must start at zero.
    ui::TestAnswers answers;
};

TEST_F(TextViewTest, OpenAndSaveKeepTheFileBytes) {
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {{"gbk.txt", GbkBytes("阅读\r\n文本")}, {"utf8.txt", QByteArray("阅读\n文本")}};
    for (const auto& f : files) {
        cwd.WriteBytes(f.name, f.bytes.toStdString());
        CCBEditDbl view;
        answers.QueueFile(QPath(f.name));
        view.OnCommand(cmd::file::kOpen);
        // The document uses a bare line feed whatever the file had; the CR LF of the first file
        // must come back only on saving.
        EXPECT_EQ(view.toPlainText(), QStringLiteral("阅读\n文本"));
        EXPECT_EQ(view.CurrentFile(), QPath(f.name));
        answers.QueueFile(QPath(std::string("copy-") + f.name));
        view.OnCommand(cmd::file::kSaveAs);
        EXPECT_EQ(ReadBytes(FilePath(std::string("copy-") + f.name)), f.bytes);
        // The save dialog starts from the file just opened, not from the name chosen in it.
        EXPECT_EQ(answers.FileRequests().back().start, QPath(f.name));
        EXPECT_TRUE(answers.FileRequests().back().save);
    }
    EXPECT_TRUE(answers.Errors().empty());
    EXPECT_EQ(answers.FileRequests()[0].filter,
              QStringLiteral("Text Files (*.txt);;All Files (*)"));
}

// Saves texts that decoding and encoding again might alter: special blanks and separators, a byte
// order mark, mixed line ends, and a byte that is not GBK. Without an edit, the output must equal
// the input in every byte, even where the edited form in the next test is normalised.
TEST_F(TextViewTest, AnUneditedTextSavesBackByteForByte) {
    const QByteArray cases[] = {
        QByteArray("31 30 30 \xC2\xA0kg\n"), // a no-break space
        QByteArray("a\xE2\x80\xA8"
                   "b\r\n"), // a line separator
        QByteArray("a\xE2\x80\xA9"
                   "b\n"), // a paragraph separator
        QByteArray("\xEF\xBB\xBF\xE7\x94\xB2\r\n\r\n\xE4\xB9\x99\r\n"),
        QByteArray("a\tb\x01\n\n"),
        QByteArray("a\r\nb\nc"), // mixed line ends
        QByteArray("a\rb\rc"),   // old Macintosh line ends
        GbkBytes("天地\r\n人口\r\n"),
        GbkBytes("天地\n\n人口"),
        GbkBytes("天") + "\xFF" + GbkBytes("地\r\n"), // a byte GBK cannot read
    };
    for (const QByteArray& bytes : cases) {
        cwd.WriteBytes("in.txt", bytes.toStdString());
        // A new view for each case, so no format or file name carries over from the case before.
        CCBEditDbl view;
        ASSERT_TRUE(view.LoadTextFile(QPath("in.txt")));
        view.MarkTableWords(); // colours are no edit
        EXPECT_TRUE(view.SaveTo(QPath("out.txt"))) << Hex(bytes);
        EXPECT_EQ(Hex(ReadBytes(FilePath("out.txt"))), Hex(bytes));
    }
    EXPECT_TRUE(answers.Errors().empty());
}

// Once edited, a text is written anew in its own encoding and line ends. In the first case the
// no-break space and the line separator survive in UTF-8, and the typed line feed is saved as CR
// LF because the file uses that. In the second, the paragraph separator has become a plain line
// feed.
TEST_F(TextViewTest, AnEditedTextKeepsItsCharactersEncodingAndLineEnds) {
    struct Case {
        QByteArray bytes;
        QString typed; // at the end
        QByteArray saved;
    };
    const Case cases[] = {
        {QByteArray("100\xC2\xA0kg\xE2\x80\xA8x\r\ny"), QStringLiteral("\n!"),
         QByteArray("100\xC2\xA0kg\xE2\x80\xA8x\r\ny\r\n!")},
        {QByteArray("\xEF\xBB\xBFz\xE2\x80\xA9"), QStringLiteral("!"),
         QByteArray("\xEF\xBB\xBFz\n!")}, // a paragraph separator is a line end
        {GbkBytes("天地\r\n人"), QStringLiteral("口"), GbkBytes("天地\r\n人口")},
        {GbkBytes("天地\n人"), QStringLiteral("\n口"), GbkBytes("天地\n人\n口")},
        // GBK has no no-break space or line separator: the blank and the line end they show.
        {GbkBytes("天地\r\n"), QStringLiteral("\u00A0口\u2028"), GbkBytes("天地\r\n 口\r\n")},
        // Mixed line ends: a file with any CR LF is written with CR LF throughout.
        {QByteArray("a\r\nb\nc"), QStringLiteral("d"), QByteArray("a\r\nb\r\ncd")},
    };
    for (const Case& c : cases) {
        cwd.WriteBytes("in.txt", c.bytes.toStdString());
        CCBEditDbl view;
        ASSERT_TRUE(view.LoadTextFile(QPath("in.txt")));
        // A cursor of its own appends at the end without moving the view's caret.
        QTextCursor end(view.document());
        end.movePosition(QTextCursor::End);
        end.insertText(c.typed);
        EXPECT_TRUE(view.SaveTo(QPath("out.txt"))) << Hex(c.bytes);
        EXPECT_EQ(Hex(ReadBytes(FilePath("out.txt"))), Hex(c.saved));
    }
    EXPECT_TRUE(answers.Errors().empty());
}

TEST_F(TextViewTest, AFileThatCannotBeOpenedIsReportedAndChangesNothing) {
    CCBEditDbl view;
    view.setPlainText(QStringLiteral("原文"));
    // Queued so that a question about the text already there cannot stop the command before the
    // missing file is tried.
    answers.QueueUnsaved(ui::UnsavedAnswer::Discard);
    answers.QueueFile(QPath("missing.txt"));
    view.OnCommand(cmd::text::kOpen);
    EXPECT_EQ(view.toPlainText(), QStringLiteral("原文"));
    EXPECT_TRUE(view.CurrentFile().isEmpty()) << "a refused file is not adopted";
    ASSERT_EQ(answers.Errors().size(), 1u);
    EXPECT_TRUE(answers.Errors()[0].text.contains(QPath("missing.txt")));
    // The direct call reports failure by its return value alone; the command above also showed an
    // error.
    EXPECT_FALSE(view.LoadTextFile(QPath("missing.txt")));
}

// A refused file is never offered to, nor written by, the next save: not after a new text, not
// after a text of another file.
TEST_F(TextFileTest, SavingAfterARefusedOpenLeavesTheRefusedFileAlone) {
    // A pipe exists as a path, but opening it for reading would normally wait for a writer, so a
    // refusal must come before such a wait.
    ASSERT_EQ(mkfifo(FilePath("fifo.txt").c_str(), 0600), 0);
    {
        std::ofstream big(FilePath("big.txt"), std::ios::binary);
        big << "x";
    }
    // One byte above the limit, reached by extending the file instead of writing that much data.
    std::filesystem::resize_file(FilePath("big.txt"), platform::kTextFileLimit + 1);
    std::filesystem::create_directory(FilePath("folder.txt"));
    cwd.WriteBytes("mine.txt", Gbk("我的"));
    for (const char* refused : {"fifo.txt", "big.txt", "folder.txt"}) {
        // Both starting points matter: a new text has no file to fall back on, while a text from
        // mine.txt must still be saved there.
        for (const bool fromFile : {false, true}) {
            SCOPED_TRACE(std::string(refused) +
                         (fromFile ? " after mine.txt" : " after a new text"));
            // Created per case, so the request and error counts below start at zero.
            ui::TestAnswers answers;
            CCBEditDbl view;
            if (fromFile) {
                answers.QueueFile(QPath("mine.txt"));
                view.OnCommand(cmd::file::kOpen);
                ASSERT_EQ(view.TextFile(), QPath("mine.txt"));
            }
            answers.QueueFile(QPath(refused));
            view.OnCommand(cmd::file::kOpen);
            ASSERT_EQ(answers.Errors().size(), 1u);
            EXPECT_NE(view.CurrentFile(), QPath(refused));
            // Makes an edit, so that the save has something new to write; the caret is at the
            // start, so 加 comes before 我的.
            view.insertPlainText(QStringLiteral("加"));
            view.OnCommand(cmd::file::kSave); // a dialog (cancelled) or mine.txt, never the refused
            if (fromFile) {
                EXPECT_EQ(ReadBytes(FilePath("mine.txt")), GbkBytes("加我的"));
                // Restored for the next refused file, which expects to start from the original
                // content.
                cwd.WriteBytes("mine.txt", Gbk("我的"));
            } else {
                // The refused open and the save each asked once.
                ASSERT_EQ(answers.FileRequests().size(), 2u);
                EXPECT_NE(answers.FileRequests().back().start, QPath(refused));
            }
            view.OnCommand(cmd::file::kSaveAs); // cancelled: the dialog starts elsewhere
            EXPECT_NE(answers.FileRequests().back().start, QPath(refused));
        }
    }
    // The size and the kinds are unchanged, so neither save replaced a refused path with a regular
    // file.
    EXPECT_EQ(std::filesystem::file_size(FilePath("big.txt")), platform::kTextFileLimit + 1);
    EXPECT_TRUE(std::filesystem::is_fifo(FilePath("fifo.txt")));
    EXPECT_TRUE(std::filesystem::is_directory(FilePath("folder.txt")));
}

TEST_F(TextViewTest, SaveWritesTheTextBackToItsFileAndSaveAsChoosesAnother) {
    cwd.WriteBytes("a.txt", Gbk("甲"));
    CCBEditDbl view;
    answers.QueueFile(QPath("a.txt"));
    view.OnCommand(cmd::file::kOpen);
    // After opening, the caret is at the start, so 乙 goes before 甲. It stays behind the inserted
    // text, which is why 丙 later lands between the two.
    view.insertPlainText(QStringLiteral("乙"));
    view.OnCommand(cmd::file::kSave);
    EXPECT_EQ(answers.FileRequests().size(), 1u) << "no dialog for a text of a file";
    EXPECT_EQ(ReadBytes(FilePath("a.txt")), GbkBytes("乙甲"));
    EXPECT_FALSE(view.HasUnsavedChanges());

    // 另存为... asks; the new file is the text's own from then on.
    answers.QueueFile(QPath("b.txt"));
    view.OnCommand(cmd::file::kSaveAs);
    // The dialog offers the text's present file as the starting point, and only its answer moves
    // the text to b.txt.
    EXPECT_EQ(answers.FileRequests().back().start, QPath("a.txt"));
    view.insertPlainText(QStringLiteral("丙"));
    view.OnCommand(cmd::text::kSave);
    EXPECT_EQ(ReadBytes(FilePath("b.txt")), GbkBytes("乙丙甲"));
    EXPECT_EQ(ReadBytes(FilePath("a.txt")), GbkBytes("乙甲"));
    // One for opening and one for 另存为; both plain saves wrote without a dialog.
    EXPECT_EQ(answers.FileRequests().size(), 2u);

    // A new text, and a text loaded from the data root, belong to no file: 保存 asks.
    answers.QueueUnsaved(ui::UnsavedAnswer::Discard);
    view.OnCommand(cmd::file::kNew);
    view.insertPlainText(QStringLiteral("丁"));
    view.OnCommand(cmd::file::kSave);
    EXPECT_EQ(answers.FileRequests().size(), 3u);
    // LoadTextFile does not make the file the text's own, unlike the open command. TextFile stays
    // empty, so saving asks instead of overwriting a.txt.
    ASSERT_TRUE(view.LoadTextFile(QPath("a.txt")));
    view.OnCommand(cmd::file::kSave);
    EXPECT_EQ(answers.FileRequests().size(), 4u);
    EXPECT_TRUE(view.TextFile().isEmpty());
    EXPECT_TRUE(answers.Errors().empty());
}

// 新建 and 打开 first ask about changes not saved; 取消 (also a save that is cancelled or fails)
// keeps the text, 不保存 goes on, 保存 writes the text, then goes on.
TEST_F(TextFileTest, UnsavedChangesAreOfferedBeforeNewAndOpen) {
    struct Case {
        const cmd::Command* command;
        // The queued reply to the question about unsaved changes.
        std::optional<ui::UnsavedAnswer> answer; // nullopt: no question expected
        // Whether 改 is typed in front of the text before the command runs.
        bool edited;
        std::optional<QString> saveAs; // the save dialog's answer, for a new text
        // Whether the command went ahead and the old text left the view.
        bool replaced;
        // Content of mine.txt afterwards: it changes only where the answer was Save.
        QByteArray mineAfter;
    };
    const QByteArray mine = GbkBytes("我的");
    const QByteArray edited = GbkBytes("改我的");
    const Case cases[] = {
        {&cmd::file::kNew, std::nullopt, false, std::nullopt, true, mine},
        {&cmd::file::kNew, ui::UnsavedAnswer::Cancel, true, std::nullopt, false, mine},
        {&cmd::file::kNew, ui::UnsavedAnswer::Discard, true, std::nullopt, true, mine},
        {&cmd::file::kNew, ui::UnsavedAnswer::Save, true, std::nullopt, true, edited},
        {&cmd::file::kOpen, ui::UnsavedAnswer::Cancel, true, std::nullopt, false, mine},
        {&cmd::text::kOpen, ui::UnsavedAnswer::Discard, true, std::nullopt, true, mine},
        {&cmd::file::kOpen, ui::UnsavedAnswer::Save, true, std::nullopt, true, edited},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command->label) + (c.edited ? " edited" : " unedited"));
        // Written again for each case, because a Save answer changes it.
        cwd.WriteBytes("mine.txt", mine.toStdString());
        cwd.WriteBytes("other.txt", Gbk("别的"));
        ui::TestAnswers answers;
        CCBEditDbl view;
        answers.QueueFile(QPath("mine.txt"));
        view.OnCommand(cmd::file::kOpen);
        view.MarkTableWords(); // colours are no change
        if (c.edited)
            view.insertPlainText(QStringLiteral("改"));
        if (c.answer)
            answers.QueueUnsaved(*c.answer);
        // Queued for every case; the new command has no use for it, and answers is local to the
        // case, so nothing is left over for the next one.
        answers.QueueFile(QPath("other.txt"));
        view.OnCommand(c.command->id);
        EXPECT_EQ(answers.UnsavedQuestions().size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_TRUE(answers.UnsavedQuestions()[0].contains(QStringLiteral("mine.txt")));
        }
        // A command that stopped leaves the edited text, a new text is empty, and an open shows
        // other.txt.
        const QString expected = !c.replaced                     ? QStringLiteral("改我的")
                                 : c.command == &cmd::file::kNew ? QString()
                                                                 : QStringLiteral("别的");
        EXPECT_EQ(view.toPlainText(), expected);
        EXPECT_EQ(ReadBytes(FilePath("mine.txt")), c.mineAfter);
    }

    // A new text: 保存 takes the save dialog, whose cancel keeps the text.
    ui::TestAnswers answers;
    CCBEditDbl view;
    view.insertPlainText(QStringLiteral("新"));
    answers.QueueUnsaved(ui::UnsavedAnswer::Save);
    view.OnCommand(cmd::file::kNew); // the save dialog: cancelled
    // The cancelled save dialog also cancels the new command, otherwise the only copy of the text
    // would be gone.
    EXPECT_EQ(view.toPlainText(), QStringLiteral("新"));
    answers.QueueUnsaved(ui::UnsavedAnswer::Save);
    answers.QueueFile(QPath("new.txt"));
    view.OnCommand(cmd::file::kNew);
    EXPECT_TRUE(view.toPlainText().isEmpty());
    EXPECT_EQ(ReadBytes(FilePath("new.txt")), GbkBytes("新"));
    EXPECT_EQ(answers.UnsavedQuestions().size(), 2u);
    // Typed and typed away again is no change.
    view.insertPlainText(QStringLiteral("x"));
    // Undo brings the document back to the state that counted as unchanged, so the check is not a
    // mere flag set by typing.
    view.undo();
    EXPECT_FALSE(view.HasUnsavedChanges());
}

TEST_F(TextViewTest, ASaveThatCannotBeWrittenIsReportedNamingTheFile) {
    CCBEditDbl view;
    view.setPlainText(QStringLiteral("内容"));
    // The folder does not exist, so the file cannot be created there.
    const QString path = QPath("no-such-folder/out.txt");
    answers.QueueFile(path);
    view.OnCommand(cmd::file::kSave);
    ASSERT_EQ(answers.Errors().size(), 1u);
    EXPECT_TRUE(answers.Errors()[0].text.contains(path));
    // A failed save keeps the chosen path as the current file, in contrast to a refused open,
    // which adopts nothing.
    EXPECT_EQ(view.CurrentFile(), path);
    EXPECT_FALSE(std::filesystem::exists(FilePath("no-such-folder/out.txt")));
}

TEST_F(TextViewTest, AGbkSaveThatWouldLoseCharactersIsRefused) {
    cwd.WriteBytes("old.txt", Gbk("旧"));
    CCBEditDbl view;
    // The emoji has no GBK code, and a text that was not loaded from a UTF-8 file is saved as GBK.
    view.setPlainText(QStringLiteral("新😀"));
    answers.QueueFile(QPath("old.txt"));
    view.OnCommand(cmd::text::kSave);
    ASSERT_EQ(answers.Errors().size(), 1u);
    EXPECT_TRUE(answers.Errors()[0].text.contains(QPath("old.txt")));
    // The refusal must come before the file is touched, as its old content is still there.
    EXPECT_EQ(ReadBytes(FilePath("old.txt")), GbkBytes("旧"));

    // Opened as UTF-8, the same text saves in full.
    cwd.WriteBytes("u.txt", "新");
    ASSERT_TRUE(view.LoadTextFile(QPath("u.txt")));
    // Replacing the text keeps the encoding of the loaded file, so the emoji can now be written.
    view.setPlainText(QStringLiteral("新😀"));
    EXPECT_TRUE(view.SaveTo(QPath("u.txt")));
    EXPECT_EQ(ReadBytes(FilePath("u.txt")), QByteArray("新😀"));
}

TEST_F(TextViewTest, CancelledDialogsAndNewKeepWhatTheyShould) {
    CCBEditDbl view;
    cwd.WriteBytes("a.txt", Gbk("甲"));
    ASSERT_TRUE(view.LoadTextFile(QPath("a.txt")));
    answers.QueueFile(QPath("a.txt"));
    view.OnCommand(cmd::text::kOpen);
    view.OnCommand(cmd::text::kOpen);   // nothing queued: cancelled
    view.OnCommand(cmd::file::kSaveAs); // cancelled
    EXPECT_EQ(view.toPlainText(), QStringLiteral("甲"));
    view.OnCommand(cmd::file::kNew);
    EXPECT_TRUE(view.toPlainText().isEmpty());
    // A new text keeps the last path as the current file, although the text itself belongs to no
    // file.
    EXPECT_EQ(view.CurrentFile(), QPath("a.txt"));
    // Two open dialogs and one save dialog. The direct load and the new command asked for no file.
    EXPECT_EQ(answers.FileRequests().size(), 3u);
}

TEST_F(TextViewTest, FindNextGoesOnFromTheSelectionAndWrapsToTheStart) {
    CCBEditDbl view;
    view.SetGbkText(CStr::FromUtf8("ab天地x天地"));
    const CStr word = CStr::FromUtf8("天地");
    EXPECT_TRUE(view.FindNext(word));
    // Positions count GBK bytes: ab takes 2 and 天地 takes 4, giving 2 to 6. After the one-byte x,
    // the second match runs from 7 to 11.
    EXPECT_EQ(view.SelectionBytes(), std::make_pair(2, 6));
    EXPECT_TRUE(view.FindNext(word));
    EXPECT_EQ(view.SelectionBytes(), std::make_pair(7, 11));
    EXPECT_FALSE(view.FindNext(word));
    // A search that fails drops the selection and goes back to the start. It does not continue
    // there by itself: the next call finds the first match again.
    EXPECT_EQ(view.SelectionBytes(), std::make_pair(0, 0));
    EXPECT_TRUE(view.FindNext(word));
    EXPECT_EQ(view.SelectionBytes(), std::make_pair(2, 6));
    // The selection ends at byte 6 and no ab follows it, so this call fails and returns to the
    // start, from where the same search succeeds.
    EXPECT_FALSE(view.FindNext("AB")) << "the search starts after the selection";
    EXPECT_TRUE(view.FindNext("AB")) << "Latin letters match either case";
    EXPECT_EQ(view.SelectionBytes(), std::make_pair(0, 2));
}

TEST_F(TextViewTest, ToggleWrapTwiceRestoresWrapping) {
    CCBEditDbl view;
    EXPECT_FALSE(view.WrapOn());
    EXPECT_EQ(view.lineWrapMode(), QPlainTextEdit::NoWrap);
    // Checked through both the view's own flag and the editor's wrap mode, since the two have to
    // agree.
    view.Popup()->Trigger(cmd::text::kToggleWrap);
    EXPECT_EQ(view.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    view.Popup()->Trigger(cmd::text::kToggleWrap);
    EXPECT_EQ(view.lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_FALSE(view.WrapOn());
}

TEST_F(TextViewTest, EditCommandsCutPasteAndUndo) {
    CCBEditDbl view;
    view.setPlainText(QStringLiteral("剪贴"));
    view.selectAll();
    view.Popup()->Trigger(cmd::text::kCut);
    EXPECT_TRUE(view.toPlainText().isEmpty());
    view.Popup()->Trigger(cmd::text::kPaste);
    view.Popup()->Trigger(cmd::text::kPaste);
    EXPECT_EQ(view.toPlainText(), QStringLiteral("剪贴剪贴"));
    // Each paste is an undo step of its own, so one undo leaves the first paste in place.
    view.Popup()->Trigger(cmd::text::kUndo);
    EXPECT_EQ(view.toPlainText(), QStringLiteral("剪贴"));
}

// Two limits apply to a paste: the length of each resulting line and the units pasted in all. The
// second case pastes a line of just the allowed length next to one character, which makes the
// result one unit too long. A refused paste changes nothing and reports one error.
TEST_F(TextViewTest, APasteTheViewCouldNotLayOutIsRefusedAndTheTextStays) {
    const auto line = [](qsizetype units) { return QString(units, QChar(0x5929)); }; // 天
    const QString manyLines = [&] {
        QString text;
        // Each turn adds 99 characters and a line feed, 100 units, until the total passes the
        // paste limit. The lines stay short, so only the total can be the reason for the refusal.
        while (text.size() <= CEditViewEx::kLargestPaste)
            text += line(99) + QLatin1Char('\n');
        return text;
    }();
    struct Case {
        const char* what;
        QString holding; // the caret at its end
        QString pasted;
        bool taken;
    };
    const Case cases[] = {
        {"a line as long as the view takes", QString(), line(CEditViewEx::kLongestLine), true},
        {"a line that makes the line it lands in one too long", QStringLiteral("地"),
         line(CEditViewEx::kLongestLine), false},
        {"lines, one of them too long", QStringLiteral("地"),
         QStringLiteral("人\n") + line(CEditViewEx::kLongestLine + 1) + QStringLiteral("\n口"),
         false},
        {"short lines, too many units in all", QString(), manyLines, false},
    };
    for (const Case& c : cases) {
        CCBEditDbl view;
        view.setPlainText(c.holding);
        view.moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(c.pasted);
        // The answers are shared by all cases, so the count before the paste is kept and only the
        // increase is checked.
        const size_t errors = answers.Errors().size();
        view.OnCommand(cmd::text::kPaste);
        EXPECT_EQ(view.toPlainText(), c.taken ? c.holding + c.pasted : c.holding) << c.what;
        EXPECT_EQ(answers.Errors().size(), errors + (c.taken ? 0 : 1)) << c.what;
    }
}

TEST_F(TextViewTest, ALeftClickReportsTheCharacterUnderIt) {
    CCBEditDbl view;
    view.resize(400, 200);
    view.SetGbkText(CStr::FromUtf8("天地人ab"));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicked(&view, &CCBEditDbl::characterClicked);
    struct Case {
        int position;
        const char* expected;
    };
    // A Chinese character is reported alone, but a Latin letter followed by another is reported as
    // two bytes: position 3 gives ab.
    for (const Case& c : {Case{1, "地"}, Case{2, "人"}, Case{3, "ab"}}) {
        QTextCursor at(view.document());
        at.setPosition(c.position);
        const QRect caret = view.cursorRect(at);
        // A few pixels right of the caret's place before the character, which lands in its left
        // part.
        const QPoint inside(caret.left() + 3, caret.center().y());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, inside);
        ASSERT_FALSE(clicked.isEmpty());
        EXPECT_EQ(clicked.takeLast()[0].toByteArray(), GbkBytes(c.expected)) << c.position;
    }
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, QPoint(5, 5));
    // Every left click above left exactly one report, taken out again, so the spy is empty unless
    // the right click added one.
    EXPECT_TRUE(clicked.isEmpty()) << "only the left button reports";
}

// The viewport rectangle of the character at `position`: its cell on its screen line.
QRect CellOf(const CEditViewEx& view, int position) {
    const QTextBlock block = view.document()->findBlock(position);
    const QTextLayout* layout = block.layout();
    const int inBlock = position - block.position();
    // A block that wraps has several lines in its layout; the one holding the position gives the
    // right row.
    const QTextLine line = layout->lineForTextPosition(inBlock);
    const qreal left = line.cursorToX(inBlock);
    const qreal right = line.cursorToX(inBlock + 1);
    // Layout coordinates are relative to the block, so the block's origin in the viewport is
    // added.
    const QPointF origin = view.LayoutOrigin(block);
    return QRectF(origin.x() + left, origin.y() + line.y(), right - left, line.height()).toRect();
}

// Clicks near the edges of characters, where the nearest caret position would name the wrong one.
// On the right half of a character the caret would go behind it, at a line break or at the next
// screen line. The report must follow the cell that holds the point, or the nearest character of
// that line when the point is beside the text.
TEST_F(TextViewTest, ALeftClickReportsTheCharacterWhoseCellHoldsThePointNeverALineBreak) {
    const QString stems =
        QStringLiteral("一二三四五六七八九十甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥");
    CCBEditDbl reading; // as the reading view: wrapped at the window width
    reading.ToggleWrap();
    reading.resize(200, 200);
    reading.setPlainText(stems);
    CCBEditDbl lines; // not wrapped
    lines.resize(400, 200);
    // Positions in the document: 天 0, 地 1, 人 3, 口 4, a 7 and b 8, with line ends at 2, 5 and 6.
    lines.SetGbkText(CStr::FromUtf8("天地\r\n人口\r\n\r\nab"));
    for (CCBEditDbl* view : {&reading, &lines}) {
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    }
    const QTextLayout* wrapped = reading.document()->firstBlock().layout();
    // A fatal check, since without a second screen line there is no wrapped edge to click on.
    ASSERT_GT(wrapped->lineCount(), 1);
    const int edge = wrapped->lineAt(0).textLength() - 1; // last character of screen line 1
    const QRect last = CellOf(reading, edge);
    const QRect next = CellOf(reading, edge + 1);
    // Taken from the text at the measured edge, because where the line wraps depends on the font.
    const QByteArray atEdge = platform::ToGbk(stems.mid(edge, 1));
    const QByteArray afterEdge = platform::ToGbk(stems.mid(edge + 1, 1));
    const int line1 = CellOf(lines, 0).center().y();
    const int line2 = CellOf(lines, 3).center().y();
    const int blankLine = line2 + (line2 - line1);
    const int line4 = CellOf(lines, 7).center().y();

    struct Case {
        const char* what;
        CCBEditDbl* view;
        QPoint point;
        QByteArray expected; // empty: no report
    };
    const Case cases[] = {
        {"right half of a wrapped line's last character",
         &reading,
         {last.right() - 1, last.center().y()},
         atEdge},
        {"left half of the same character", &reading, {last.left() + 1, last.center().y()}, atEdge},
        {"left margin of the next screen line", &reading, {1, next.center().y()}, afterEdge},
        {"very left of line 2", &lines, {1, line2}, GbkBytes("人")},
        {"right of the end of line 1", &lines, {390, line1}, GbkBytes("地")},
        {"right half of the last character of line 1",
         &lines,
         {CellOf(lines, 1).right() - 1, line1},
         GbkBytes("地")},
        {"an empty line", &lines, {1, blankLine}, QByteArray()},
        {"the last character of the text",
         &lines,
         {CellOf(lines, 8).center().x(), line4},
         GbkBytes("b")},
        {"a Latin letter with another after it",
         &lines,
         {CellOf(lines, 7).center().x(), line4},
         GbkBytes("ab")},
    };
    for (const Case& c : cases) {
        // A new spy for each case, so one report at most is expected in it.
        QSignalSpy clicked(c.view, &CCBEditDbl::characterClicked);
        QTest::mouseClick(c.view->viewport(), Qt::LeftButton, {}, c.point);
        // An empty expectation means that the signal must not come at all, not that it carries
        // empty text.
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(clicked.isEmpty()) << c.what;
            continue;
        }
        ASSERT_EQ(clicked.count(), 1) << c.what;
        EXPECT_EQ(clicked[0][0].toByteArray(), c.expected)
            << c.what << ": " << platform::FromGbk(clicked[0][0].toByteArray()).toStdString();
    }
}

// Builds a word table with words on both sides of index 3800, where the mark colour changes from
// blue to green.
class MarkTest : public TextViewTest {
protected:
    void SetUp() override {
        // The filler sets the indexes: 100 records put 天地 at 100, and after three words 4897 more
        // bring the next one to 5000. A changed filler count moves the words and with them the
        // expected colours.
        AddFiller(root, 100);
        root.Add("天地", "tidi").Add("哈哈", "haha").Add("人口", "rnko"); // 100, 101, 102
        AddFiller(root, 4897);
        root.Add("地人", "dirn").Add("ＡＢ", "abab").Add("人口", "rnkk"); // 5000, 5001, 5002
        root.Write();
    }
    FixtureRoot root;
};

// Table order decides where words overlap. In 天地人, 天地 at 100 first makes two characters blue, then
// 地人 at 5000 turns the last two green: bgg. 人口 is listed at 102 and 5002, so the later entry makes
// it green. In five 哈, matches take characters 1 to 2 and 3 to 4 and leave the fifth alone.
TEST_F(MarkTest, BlueBelow3800GreenFromThereLaterWordsWinOnlyColourChanges) {
    struct Case {
        const char* text;
        const char* colours;
    };
    const Case cases[] = {
        {"天地", "bb"},
        {"地人", "gg"},
        {"天地人", "bgg"},          // 地人 (5000) comes after 天地 (100)
        {"人口", "gg"},             // the same word again at 5002
        {"哈哈哈哈哈", "bbbb."},    // successive searches never overlap a match
        {"ａｂ x ＡＢ", "gg...gg"}, // case-insensitive, as the find is
        {"天\n地人", "..gg"},       // no word runs across a line end
    };
    for (const Case& c : cases) {
        CCBEditDbl view;
        view.setPlainText(QString::fromUtf8(c.text));
        view.OnCommand(cmd::file::kMarkWords); // a main-menu command
        EXPECT_EQ(Letters(ColoursInView(view)), c.colours) << c.text;
        EXPECT_EQ(view.toPlainText(), QString::fromUtf8(c.text));
        // Marking leaves the caret where it was and does not alter the text.
        EXPECT_EQ(view.textCursor().position(), 0);
    }
}

TEST_F(MarkTest, ALongTextComesInPiecesAndIsMarkedOnceItIsIn) {
    const std::string line = [] {
        std::string l;
        for (int i = 0; i < 500; ++i)
            l += "天地人口";
        return l;
    }();
    std::string file;
    for (int i = 0; i < 40; ++i)
        file += line + "\r\n";
    cwd.WriteBytes("long.txt", Gbk(file));
    QString expected = QString::fromStdString(file);
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Makes sure that the text does not fit into the first piece, otherwise nothing would be
    // pending below.
    ASSERT_GT(expected.size(), CTextFeed::kFirstPiece);

    CCBEditDbl view;
    ASSERT_TRUE(view.LoadTextFile(QPath("long.txt")));
    ASSERT_TRUE(view.Feed()->Pending());
    EXPECT_LT(view.toPlainText().size(), expected.size());
    EXPECT_TRUE(view.isReadOnly()) << "nothing typed lands between two pieces";
    // Asked for while text is still coming in; the marks have to cover the whole text, not only
    // the pieces present at this moment.
    view.MarkTableWords();
    // Runs the event loop until both the feeding and the marking are done, for at most 60 seconds.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !view.Feed()->Pending() && !view.Marking()->Pending(); }, 60000));
    EXPECT_EQ(view.toPlainText(), expected);
    EXPECT_FALSE(view.isReadOnly());
    const std::string colours = Letters(ColoursInView(view));
    // Compared with the colours worked out directly from the full text, in one go.
    EXPECT_EQ(colours, Letters(CTableWordMarker(CWordTable()).ColoursOf(expected)));
    // In 天地人口, 天地 gives bb, 地人 recolours its second character, and 人口 at 5002 is green: bggg, once
    // for each repetition.
    EXPECT_EQ(colours.substr(0, 8), "bgggbggg");
    // The marking is the one undo step: the text that came in is none.
    view.undo();
    // No position with a colour is left, yet the whole text remains: had the pieces been undo
    // steps, text could have gone too.
    EXPECT_EQ(Letters(ColoursInView(view)).find_first_not_of('.'), std::string::npos);
    EXPECT_EQ(view.toPlainText(), expected);
}

TEST_F(MarkTest, WithADarkPaletteTheMarksTakeColoursThatStayReadable) {
    CCBEditDbl view;
    view.setPalette(DarkPalette());
    view.setPlainText(QStringLiteral("天地人口"));
    view.MarkTableWords();
    QTextCursor c(view.document());
    // Selects the one character after p and reads its format. ColoursInView cannot serve here, as
    // it knows only the light-palette colours.
    const auto colourAt = [&c](int p) {
        c.setPosition(p);
        c.setPosition(p + 1, QTextCursor::KeepAnchor);
        return c.charFormat().foreground().color();
    };
    EXPECT_EQ(colourAt(0), QColor(120, 160, 255)); // 天地, below 3800
    EXPECT_EQ(colourAt(3), QColor(90, 220, 90));   // 人口 at 5002
    // Back on a light palette, marking again gives the Windows program's colours.
    view.setPalette(QPalette());
    // The palette is consulted when marking, so the new one takes effect with this call.
    view.MarkTableWords();
    EXPECT_EQ(Letters(ColoursInView(view)), "bggg"); // 地人 comes after 天地
}

TEST_F(MarkTest, MarkColoursStayOnTheMarkedCharactersNewTextHasNone) {
    cwd.WriteBytes("plain.txt", Gbk("天地人口"));
    // Without an anchor both ends fall on position and only the caret moves. caretAt(v, 2, 1)
    // selects the one character from 1 to 2.
    const auto caretAt = [](CCBEditDbl& v, int position, int anchor = -1) {
        QTextCursor c(v.document());
        c.setPosition(anchor < 0 ? position : anchor);
        c.setPosition(position, QTextCursor::KeepAnchor);
        v.setTextCursor(c);
    };
    struct Case {
        const char* what;
        // The action under test, run on a view that already holds 天地人口 marked as bggg.
        std::function<void(CCBEditDbl&)> act;
        const char* text;
        const char* colours;
    };
    // The characters marked before keep their colours at their new places, and whatever is typed,
    // pasted or loaded has none. Typing x after the blue 天 gives b.ggg: the x does not take over
    // the format of the character before it, as inserted text otherwise would.
    const Case cases[] = {
        {"a file opened", [&](CCBEditDbl& v) { ASSERT_TRUE(v.LoadTextFile(QPath("plain.txt"))); },
         "天地人口", "...."},
        {"a GBK text set", [](CCBEditDbl& v) { v.SetGbkText(CStr::FromUtf8("天地\r\n人")); },
         "天地\n人", "...."},
        {"新建, then typing",
         [this](CCBEditDbl& v) {
             // Lets the new command go ahead if it asks about the text in the view.
             answers.QueueUnsaved(ui::UnsavedAnswer::Discard);
             v.OnCommand(cmd::file::kNew);
             Type(&v, QStringLiteral("人口"));
         },
         "人口", ".."},
        {"typing after a coloured character",
         [&](CCBEditDbl& v) {
             caretAt(v, 1);
             Type(&v, QStringLiteral("x"));
         },
         "天x地人口", "b.ggg"},
        {"typing over a coloured selection",
         [&](CCBEditDbl& v) {
             caretAt(v, 2, 1);
             Type(&v, QStringLiteral("xy"));
         },
         "天xy人口", "b..gg"},
        {"pasting after a coloured character",
         [&](CCBEditDbl& v) {
             QGuiApplication::clipboard()->setText(QStringLiteral("甲乙"));
             caretAt(v, 2);
             v.OnCommand(cmd::text::kPaste);
         },
         "天地甲乙人口", "bg..gg"},
        {"typing, then undo",
         [&](CCBEditDbl& v) {
             caretAt(v, 1);
             Type(&v, QStringLiteral("x"));
             v.OnCommand(cmd::text::kUndo);
         },
         "天地人口", "bggg"},
    };
    for (const Case& c : cases) {
        CCBEditDbl view;
        view.setPlainText(QStringLiteral("天地人口"));
        view.MarkTableWords(); // leaves the caret on the blue 天
        // Proves that there are colours to inherit before the action is tried.
        ASSERT_EQ(Letters(ColoursInView(view)), "bggg");
        c.act(view);
        EXPECT_EQ(view.toPlainText(), QString::fromUtf8(c.text)) << c.what;
        EXPECT_EQ(Letters(ColoursInView(view)), c.colours) << c.what;
    }
}

// Compares the quick marking with its plain definition: go through the table in order and colour
// every match of each word, so that later words paint over earlier ones. Two separate searching
// forms are used, one on the view and one on the bare text.
TEST_F(MarkTest, OnePassGivesTheColoursOfSearchingEveryWord) {
    const QString text =
        QStringLiteral("天地人口哈哈哈ａｂ天地\n地人天ＡＢ哈哈哈哈人口人天地地人x");
    // The described form, on the view itself: one forward search per table word.
    CCBEditDbl searched;
    searched.setPlainText(text);
    const CWordTable table;
    for (int i = 0; i < table.Count(); ++i) {
        QTextCharFormat colour;
        colour.setForeground(i < 3800 ? QColor(0, 0, 255) : QColor(0, 200, 0));
        // Each word is searched from the start of the text; the caret would otherwise stand where
        // the word before left it.
        searched.setTextCursor(QTextCursor(searched.document()));
        const CStr word = table.WordText(i);
        // A successful search leaves the match selected, so merging the format colours just that
        // match. The loop ends at the first failure, the end of the text.
        while (searched.FindNext(word))
            searched.textCursor().mergeCharFormat(colour);
    }
    CCBEditDbl marked;
    marked.setPlainText(text);
    marked.MarkTableWords();
    EXPECT_EQ(Letters(ColoursInView(marked)), Letters(ColoursInView(searched)));
    // The literal result guards against all forms being wrong in the same way.
    EXPECT_EQ(Letters(ColoursInView(marked)), "bgggbb.ggbb.gg.ggbbbbgg.bbgg.");
    // MarkBySearching works on the text without a view, so this pair checks the marker apart from
    // the display.
    EXPECT_EQ(Letters(CTableWordMarker(table).ColoursOf(text)),
              Letters(MarkBySearching(table, text)));
}

// A text far longer than the view shows, marked a batch of runs per slice.
class MarkInSlicesTest : public MarkTest {
protected:
    // The table must exist before the text is marked, so the base fixture runs first. A line has
    // 11 characters and a line feed, which makes 36000 positions for 3000 lines.
    void SetUp() override {
        MarkTest::SetUp();
        for (int line = 0; line < 3000; ++line)
            text += QStringLiteral("天地人口哈哈x地人ａｂ\n");
        view.setPlainText(text);
        // A budget of zero keeps each slice as small as it can be, so the tests can look at the
        // view while marking is still under way.
        view.Marking()->SetSliceBudget(std::chrono::milliseconds(0));
    }
    // Runs the event loop until every run is coloured.
    void Drain() {
        // The limit on the passes turns marking that never ends into a failure instead of a hang.
        for (int pass = 0; view.Marking()->Pending() && pass < 100000; ++pass)
            QCoreApplication::processEvents();
        ASSERT_FALSE(view.Marking()->Pending());
    }
    // The colours worked out for the whole text at once, as the standard for marking done in
    // slices.
    std::string Expected(const QString& of) const {
        return Letters(CTableWordMarker(CWordTable()).ColoursOf(of));
    }
    // The colours in view against those expected, naming the first difference.
    static void ExpectColours(const CCBEditDbl& view, const std::string& expected) {
        const std::string got = Letters(ColoursInView(view));
        // Walks to the first difference and prints 60 letters from 20 before it, since the full
        // strings are far too long to read.
        size_t at = 0;
        while (at < got.size() && at < expected.size() && got[at] == expected[at])
            ++at;
        // Also true when one string merely ends earlier, so a missing or extra position counts as
        // a difference.
        if (at < got.size() || at < expected.size())
            ADD_FAILURE() << "colours differ at " << at << " of " << got.size() << " / "
                          << expected.size() << ": " << got.substr(at < 20 ? 0 : at - 20, 60)
                          << " instead of " << expected.substr(at < 20 ? 0 : at - 20, 60);
    }

    void EditMeanwhile(CCBEditDbl& marked, const QString& original);

    QString text;
    CCBEditDbl view;
};

TEST_F(MarkInSlicesTest, WhatIsInViewFirstTheRestLaterAsOnePassAndOneUndoStep) {
    view.MarkTableWords();
    ASSERT_TRUE(view.Marking()->Pending());
    const std::string expected = Expected(text);
    const std::string now = Letters(ColoursInView(view));
    // Length of one line with its line feed, 12 positions. All lines are alike, so it also cuts
    // out the last one.
    const size_t line = static_cast<size_t>(text.indexOf(QLatin1Char('\n')) + 1);
    EXPECT_EQ(now.substr(0, line), expected.substr(0, line)) << "the first line is in view";
    EXPECT_EQ(now.substr(now.size() - line), std::string(line, '.')) << "the last is not yet";

    // Attached while marking is still pending; the single report must come at the very end.
    QSignalSpy finished(view.Marking(), &CMarkApplier::finished);
    Drain();
    EXPECT_EQ(finished.count(), 1);
    ExpectColours(view, expected);
    EXPECT_EQ(view.toPlainText(), text);
    EXPECT_EQ(view.textCursor().position(), 0);

    // One undo has to remove both the colours set at once and those set by later slices.
    view.undo();
    ExpectColours(view, std::string(expected.size(), '.'));
    EXPECT_EQ(view.toPlainText(), text);
}

// Text put before everything, then 人 taken out of the last line's 地人口, while `marked`
// (holding `original`) is being marked; once it is done, the runs moved and 地口 dropped.
void MarkInSlicesTest::EditMeanwhile(CCBEditDbl& marked, const QString& original) {
    QTextCursor edit(marked.document());
    // Three characters, the line feed included, put in without a colour; every run behind them has
    // to move by three.
    edit.insertText(QStringLiteral("新x\n"), QTextCharFormat());
    // The text ends with a line feed, so the search starts one before it and finds the end of the
    // line before the last. Adding 1 gives the start of the last line, and 3 more account for the
    // inserted text.
    const int lastLine = static_cast<int>(original.lastIndexOf(QLatin1Char('\n'), -2)) + 1 + 3;
    // Two characters into 天地人口, so the deletion removes the second one, 地, from inside the green
    // run.
    edit.setPosition(lastLine + 2);
    edit.deletePreviousChar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !marked.Marking()->Pending(); }, 60000));

    // Three dots for the inserted text, then the colours of the original, which are now three
    // places further on.
    std::string expected = "..." + Expected(original);
    ASSERT_EQ(expected.substr(static_cast<size_t>(lastLine), 4), "bggg");
    // The three green letters become two uncoloured ones: one character is gone, and the rest of
    // the touched run is dropped rather than coloured at a wrong place. The blue 天 before it
    // stays.
    expected.replace(static_cast<size_t>(lastLine) + 1, 3, ".."); // 地口: dropped
    ExpectColours(marked, expected);
}

TEST_F(MarkInSlicesTest, AnEditMeanwhileMovesTheRunsLeftAndDropsThoseItTouches) {
    view.MarkTableWords();
    EditMeanwhile(view, text);
}

TEST_F(MarkInSlicesTest, ALongTextIsMarkedOnAThreadItsLinesInViewAtOnce) {
    QString longText;
    // Repeats the text until it passes the size up to which marking is worked out at once.
    while (longText.size() <= CMarkApplier::kMarkAtOnce)
        longText += text;
    const std::string expected = Expected(longText);
    const size_t line = static_cast<size_t>(text.indexOf(QLatin1Char('\n')) + 1);
    // The first round lets the marking finish untouched and then undoes it; the second edits the
    // text while it runs.
    for (const bool edit : {false, true}) {
        CCBEditDbl marked;
        marked.setPlainText(longText);
        marked.MarkTableWords();
        // The rest is pending, but the lines in view already have their colours, as the next
        // checks show.
        ASSERT_TRUE(marked.Marking()->Pending());
        const std::string now = Letters(ColoursInView(marked));
        EXPECT_EQ(now.substr(0, line), expected.substr(0, line)) << "the first line is in view";
        EXPECT_EQ(now.substr(now.size() - line), std::string(line, '.')) << "the last is not yet";
        if (edit) {
            EditMeanwhile(marked, longText);
            continue;
        }
        // The view is on the default slice budget here, so the wait is by time and not by a count
        // of passes.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !marked.Marking()->Pending(); }, 60000));
        ExpectColours(marked, expected);
        marked.undo(); // one undo step, the lines in view with the rest
        ExpectColours(marked, std::string(expected.size(), '.'));
        EXPECT_EQ(marked.toPlainText(), longText);
    }
}

TEST_F(MarkInSlicesTest, NewTextOrAnotherMarkMeanwhile) {
    view.MarkTableWords();
    view.NewText();
    EXPECT_FALSE(view.Marking()->Pending());
    // The same words at the start of the new text: a run left over from the old text would colour
    // them and be noticed.
    QTextCursor(view.document()).insertText(QStringLiteral("天地人口"), QTextCharFormat());
    QCoreApplication::processEvents();
    ExpectColours(view, "...."); // nothing meant for the first text

    CCBEditDbl again;
    again.setPlainText(text);
    again.Marking()->SetSliceBudget(std::chrono::milliseconds(0));
    again.MarkTableWords();
    // The second call replaces the first while that is still pending, and the result must be that
    // of a single marking.
    again.MarkTableWords(); // starts over
    for (int pass = 0; again.Marking()->Pending() && pass < 100000; ++pass)
        QCoreApplication::processEvents();
    ExpectColours(again, Expected(text));
}

TEST(TextViewBundledTest, ReadingTextsOpenAndSaveBackByteForByte) {
    const std::filesystem::path reading = BundledRoot() + "/Reading";
    if (!std::filesystem::is_directory(reading))
        GTEST_SKIP() << "no bundled reading texts";
    ScopedCurrentDir cwd;
    for (const auto& entry : std::filesystem::directory_iterator(reading)) {
        // Other files in the folder are passed over.
        if (entry.path().extension() != ".txt")
            continue;
        CCBEditDbl view;
        ASSERT_TRUE(view.LoadTextFile(QString::fromStdString(entry.path().string())));
        EXPECT_EQ(view.Format().encoding, TextEncoding::Gbk) << entry.path();
        ASSERT_TRUE(view.SaveTo(QString::fromStdString(cwd.Path() + "/copy.txt")));
        // The view has not been edited, so the copy must match the source exactly.
        EXPECT_EQ(ReadBytes(cwd.Path() + "/copy.txt"), ReadBytes(entry.path().string()))
            << entry.path();
        // Written from the document, as after an edit elsewhere, too.
        EXPECT_EQ(EncodeTextFile(view.DocumentText(), view.Format()),
                  ReadBytes(entry.path().string()))
            << entry.path();
    }
}

TEST(MarkBundledTest, ReadingTextsMarkAsSearchingDoes) {
    const std::filesystem::path reading = BundledRoot() + "/Reading";
    if (!std::filesystem::exists(BundledRoot() + "/CiBiao.DAT") ||
        !std::filesystem::is_directory(reading))
        GTEST_SKIP() << "no bundled data";
    // Set before the table is built below, and unset again at the end so that other tests do not
    // see it.
    setenv("QUORIN_DATA_ROOT", BundledRoot().c_str(), 1);
    const CWordTable table;
    const CTableWordMarker marker(table);
    int texts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(reading)) {
        // Two texts are enough for the comparison; the others are passed over.
        if (entry.path().extension() != ".txt" || texts == 2)
            continue;
        ++texts;
        // At most the first 20000 characters, which bounds the searching form, as it goes through
        // the text for every word of the table.
        const QString text = DecodeTextFile(ReadBytes(entry.path().string())).text.left(20000);
        EXPECT_EQ(Letters(marker.ColoursOf(text)), Letters(MarkBySearching(table, text)))
            << entry.path();
    }
    unsetenv("QUORIN_DATA_ROOT");
}

} // namespace

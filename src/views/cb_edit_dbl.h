#pragma once

// The text view (tabs "文本视图" and "阅读"): open and save text files, colour the words of
// the table, report the character under a left click.

#include "rules/text_file_codec.h"
#include "views/edit_view_ex.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

class CMarkApplier;

class CCBEditDbl : public CEditViewEx {
    Q_OBJECT
public:
    // The largest file the view takes (bytes): a larger one it could not read, lay out and
    // mark with the window answering.
    static constexpr qsizetype kLargestFile = 2 << 20;

    explicit CCBEditDbl(QWidget* parent = nullptr);

    // Replaces the text by the file's; a file that cannot be read, one over the limit above or
    // with a line over kLongestLine, is reported (naming it) and leaves the text unchanged. A long
    // text comes in a piece at a time: saving puts in the rest first, marking waits for it. The
    // text then belongs to no file of the user's: 保存 asks for a name (the reading texts of the
    // data root are never written over).
    bool LoadTextFile(const QString& path);
    // The open dialog; the file chosen becomes the text's own only when it could be read, so
    // that a refused file is never offered to, or written by, a later save.
    void OpenTextFile();
    // 保存: a text read or saved from a file goes back to that file; a new one takes the save
    // dialog. False when nothing was written (cancelled or failed).
    bool SaveTextFile();
    // 另存为...: the save dialog whatever the text came from.
    bool SaveTextFileAs();
    // Writes the text in the encoding and line ends it came in (GBK with CR LF for a text of
    // our own); a text opened and not edited is written as the very bytes it came from. A
    // file that cannot be written, or a text the encoding cannot hold, is reported naming the
    // file, and the old file stays. Once written, the file is the text's own.
    bool SaveTo(const QString& path);
    // Whether the text differs from what was last opened, saved or set (colours are no change).
    bool HasUnsavedChanges() const;
    // Before the text is replaced or the window closes: with unsaved changes, asks whether to
    // save them. True when the caller may go on (saved, discarded, or nothing to save).
    bool OfferToSave();
    // Colours the words of the table: what is in view at once, the rest in slices from the
    // event loop (Marking() tells when all are).
    void MarkTableWords();
    CMarkApplier* Marking() const { return marking_; }
    // Replaces the whole text by a GBK text ("\r\n" line ends allowed).
    void SetGbkText(const CStr& gbk);
    // "新建": clears the text; the remembered file name stays.
    void NewText();

    // The file a text came from or was saved to, where 保存 writes; empty for a new text.
    const QString& TextFile() const { return textFile_; }
    const QString& CurrentFile() const { return currentFile; }
    const TextFormat& Format() const { return format_; }
    // The popup's commands and the main menu's File commands 57600, 57601, 57603, 57604 and
    // 32797; 新建 and 打开 first offer to save unsaved changes.
    bool OnCommand(int id) override;

Q_SIGNALS:
    // After a left click: the character under the click point as GBK (two bytes, or one
    // single-byte character when no second one follows). A click on an empty line reports
    // nothing.
    void characterClicked(const QByteArray& gbk);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The document position of the character under a viewport point, -1 when its line is
    // empty.
    int CharacterPositionAt(QPoint point) const;
    QByteArray CharacterAt(QPoint point) const;

    // Takes `text`, the document's text, as the one saved: later edits are changes.
    void TakeAsSaved(const QString& file, const QString& text);

    QString currentFile;
    QString textFile_;
    QString savedText_;
    TextFormat format_;
    // The file last opened, and the text it gave, once that is all in the view.
    struct OpenedFile {
        std::string bytes;
        std::optional<QString> text;
    };
    std::optional<OpenedFile> opened_;
    CMarkApplier* marking_;
    bool markWhenIn_ = false; // "标记" came while a text was coming in
};

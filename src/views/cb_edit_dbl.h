#pragma once

// The text view (tabs "文本视图" and "阅读"): open and save text files, colour the words of
// the table, report the character under a left click.

#include "views/edit_view_ex.h"
#include "views/text_file_codec.h"

class CMarkApplier;

#include <QString>

class CCBEditDbl : public CEditViewEx {
    Q_OBJECT
public:
    explicit CCBEditDbl(QWidget* parent = nullptr);

    // Replaces the text by the file's; a file that cannot be read is reported (naming it) and
    // leaves the text unchanged.
    bool LoadTextFile(const QString& path);
    void OpenTextFile();
    // Writes the text in the encoding it came in (GBK for a text of our own). A file that
    // cannot be written, or a text the encoding cannot hold, is reported naming the file, and
    // the old file stays.
    void SaveTextFile();
    bool SaveTo(const QString& path);
    // Colours the words of the table: what is in view at once, the rest in slices from the
    // event loop (Marking() tells when all are).
    void MarkTableWords();
    CMarkApplier* Marking() const { return marking_; }
    // Replaces the whole text by a GBK text ("\r\n" line ends allowed).
    void SetGbkText(const QByteArray& gbk);
    // "新建": clears the text; the remembered file name stays.
    void NewText();

    const QString& CurrentFile() const { return currentFile; }
    const TextFormat& Format() const { return format_; }
    void OnCommand(int id) override;

Q_SIGNALS:
    // After a left click: the character under the click point as GBK (two bytes, or one
    // single-byte character when no second one follows).
    void characterClicked(const QByteArray& gbk);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QByteArray CharacterAt(QPoint point) const;

    QString currentFile;
    TextFormat format_;
    CMarkApplier* marking_;
};

// The start of the program reads each data file once: every view and page that shows words has
// a word table of its own, and all of them share what the first one read.
#include "data/stroke_table.h"
#include "data/word_table.h"
#include "fixture.h"
#include "platform/bounded_file.h"
#include "platform/paths.h"
#include "platform/skin/skin_file.h"
#include "shell/main_frame.h"
#include "shell/view_container.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The bundled data files copied to a folder no table has read yet, made the data root.
class FreshDataRoot {
public:
    FreshDataRoot() : previous_(qgetenv("QUORIN_DATA_ROOT")) {
        const QDir bundled(QString::fromStdString(BundledRoot()));
        for (const QString& name : bundled.entryList({QStringLiteral("*.DAT")}, QDir::Files))
            copied_ = QFile::copy(bundled.filePath(name), dir_.filePath(name)) && copied_;
        qputenv("QUORIN_DATA_ROOT", dir_.path().toLocal8Bit());
    }
    ~FreshDataRoot() { qputenv("QUORIN_DATA_ROOT", previous_); }
    FreshDataRoot(const FreshDataRoot&) = delete;
    FreshDataRoot& operator=(const FreshDataRoot&) = delete;

    bool Copied() const { return copied_ && dir_.isValid(); }

private:
    QByteArray previous_;
    QTemporaryDir dir_;
    bool copied_ = true;
};

} // namespace

TEST(DataReads, TheStartReadsEveryWordFileOnce) {
    FreshDataRoot root;
    ASSERT_TRUE(root.Copied());
    QTemporaryDir skinDir;
    CSkinFile skin;
    skin.Open(skinDir.filePath(QStringLiteral("test.skn")));
    {
        CMainFrame frame(skin);
        frame.Create();
        QSignalSpy pages(frame.View(), &CCBView::pagesLoaded);
        frame.show();
        ASSERT_TRUE(pages.wait(20000));

        // What the views show came from these files: a read that failed would not count.
        ASSERT_GT(frame.View()->DetailList().RowCount(), 0);
        for (const char* name : {datafile::kLinks, datafile::kClassCodes, datafile::kExplanations,
                                 datafile::kPinyin, datafile::kCharGlosses, datafile::kEnglish})
            EXPECT_EQ(platform::ReadsOf(platform::DataPath(name)), 1) << name;
        // The others are read by one view each, if at all; the stroke file alone is read again
        // for each character whose strokes are shown, a record at a time.
        const QDir dir(QString::fromStdString(platform::DataRoot()));
        for (const QString& name : dir.entryList({QStringLiteral("*.DAT")}, QDir::Files)) {
            if (name == QLatin1String(datafile::kStrokes))
                continue;
            EXPECT_LE(platform::ReadsOf(dir.filePath(name).toStdString()), 1) << name.toStdString();
        }
    }
    skin.Close(false);
}

/*
 * Checks the list that shows a research file: its columns, loading by menu command, the message
 * for a missing file, selection, sorting, and the way from a selected row to the word's record.
 * Each test writes small tab-separated GBK files under the fixture's Paraphrase folder and loads
 * them into a list created anew. Some tests send real mouse clicks, and two render the list to an
 * image to see what is painted. The last one passes a reported word on to CCBListDbl.
 */
#include "fixture.h"
#include "list_test_support.h"
#include "rules/cb_list_dbl.h"
#include "view_fixtures.h"
#include "views/cb_list_file.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ResearchList : public ::testing::Test {
protected:
    void SetUp() override {
        root.Add("天地", "tFdD").Write();
        list = std::make_unique<CCBListFile>();
        list->resize(500, 300);
    }
    // Read from the model's header, so they are the titles of the file loaded last, or the initial
    // ones before any load.
    std::vector<std::string> Titles() const {
        std::vector<std::string> out;
        for (int c = 0; c < list->ColumnCount(); ++c)
            out.push_back(list->model()->headerData(c, Qt::Horizontal).toString().toStdString());
        return out;
    }
    // Declared before the list, so the list is destroyed first.
    FixtureRoot root;
    std::unique_ptr<CCBListFile> list;
};

} // namespace

TEST_F(ResearchList, StartsWithTheWordListColumns) {
    EXPECT_EQ(Titles(), (std::vector<std::string>{"词语", "拼音", "词性", "构词模式", "语义模式",
                                                  "大类", "小类", "其他"}));
    EXPECT_EQ(list->RowCount(), 0);
    EXPECT_TRUE(list->StatusText().isEmpty());
}

TEST_F(ResearchList, MenuCommandsLoadTheirFiles) {
    struct Case {
        int id;
        const char* file;
    } cases[] = {
        {32792, "dongwu.dat"}, {32793, "zhiwu.dat"}, {32794, "huaxue.dat"}, {32795, "yuansu.dat"}};
    // Every file names itself in its second column, so the cell read below proves which file a
    // command loaded.
    for (const Case& c : cases)
        root.WriteGbk(std::string("Paraphrase/") + c.file,
                      std::string("词语\t出处\n天地\t") + c.file + "\n");
    for (const Case& c : cases) {
        EXPECT_TRUE(list->OnCommand(c.id));
        EXPECT_EQ(Titles(), (std::vector<std::string>{"词语", "出处"}));
        ASSERT_EQ(list->RowCount(), 1);
        EXPECT_EQ(list->CellText(0, 1).ToUtf8(), c.file);
        // The second column gets the same width of 64 after every load.
        EXPECT_EQ(list->header()->sectionSize(1), 64);
    }
    // A command of the word list's menu is not handled here, and the return value says so.
    EXPECT_FALSE(list->OnCommand(32768));
}

TEST_F(ResearchList, AFileThatCannotBeOpenedSaysSoInTheView) {
    root.WriteGbk("Paraphrase/dongwu.dat", "词语\t类\n天地\t兽\n地面\t禽\n");
    // A successful load comes first, so that the failure has rows to clear.
    ASSERT_TRUE(list->LoadResearchFile("dongwu.dat"));
    // Attached after the first load, so the counts below cover only the failure and the recovery.
    QSignalSpy status(list.get(), &CCBListFile::statusChanged);
    list->show();

    EXPECT_FALSE(list->LoadResearchFile("zhiwu.dat"));
    EXPECT_EQ(list->RowCount(), 0);
    EXPECT_TRUE(list->StatusText().contains(QStringLiteral("zhiwu.dat")));
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status.first().at(0).toString(), list->StatusText());
    // The message is painted into the empty table.
    const QImage image = Render(*list);
    const QRgb text = list->palette().color(QPalette::Text).rgb();
    // Render paints the whole widget, header included, while the message is in the viewport. The
    // viewport's rectangle is shifted by its place in the widget before the pixels are searched.
    const QPoint origin = list->viewport()->mapTo(list.get(), QPoint(0, 0));
    EXPECT_TRUE(HasColour(image, list->viewport()->rect().translated(origin), text));

    // A later load that works clears the message.
    ASSERT_TRUE(list->LoadResearchFile("dongwu.dat"));
    EXPECT_EQ(list->RowCount(), 2);
    EXPECT_TRUE(list->StatusText().isEmpty());
    // One report when the message appeared and one when it was cleared.
    EXPECT_EQ(status.size(), 2);
}

TEST_F(ResearchList, SeveralRowsSelectableAndEachChangeReported) {
    root.WriteGbk("Paraphrase/dongwu.dat", "词语\t类\n天地\t兽\n地面\t禽\n空气\t鱼\n");
    ASSERT_TRUE(list->LoadResearchFile("dongwu.dat"));
    list->show();
    QSignalSpy changed(list.get(), &CListViewEx::itemChanged);
    // Row rectangles are in viewport coordinates, as are the clicks sent to the viewport.
    const QRect row0 = list->visualRect(list->model()->index(0, 0));
    const QRect row2 = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row0.center());
    // Control adds row 2 to the selection and keeps row 0; a plain click is used first to start
    // from one row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, row2.center());
    EXPECT_EQ(list->SelectedRows(), (std::vector<int>{0, 2}));
    ASSERT_FALSE(changed.isEmpty());
    // The last report names the row changed last, with the first column's text as GBK bytes.
    EXPECT_EQ(changed.last().at(1).toByteArray(), GbkBytes("空气"));
}

TEST_F(ResearchList, HeaderClickSortsAndTextColumnsShowTheSelection) {
    root.WriteGbk("Paraphrase/dongwu.dat", "词语\t类\n天地\tb\n地面\tA\n空气\ta\n");
    ASSERT_TRUE(list->LoadResearchFile("dongwu.dat"));
    list->show();
    // A point 5 pixels inside the second section, whose position is asked from the header because
    // it follows from the first column's width.
    const QPoint second(list->header()->sectionViewportPosition(1) + 5, 5);
    QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, second);
    // The sort keys b, A, a of 天地, 地面, 空气 come out as A, a, b, and the whole rows move with them.
    EXPECT_EQ(list->CellText(0, 0).ToUtf8(), "地面");
    EXPECT_EQ(list->CellText(1, 0).ToUtf8(), "空气");
    EXPECT_EQ(list->CellText(2, 0).ToUtf8(), "天地");

    list->SelectRow(1);
    const QImage image = Render(*list);
    const QPoint origin = list->viewport()->mapTo(list.get(), QPoint(0, 0));
    const QRect cell = list->visualRect(list->model()->index(1, 1)).translated(origin);
    // The active group's colour is expected, though the test never activates the window.
    const QRgb highlight = list->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    EXPECT_TRUE(HasColour(image, cell, highlight)); // 't' columns are drawn by the control
}

TEST_F(ResearchList, ASelectedRowLeadsToTheRecordOfItsWord) {
    root.WriteGbk("Paraphrase/dongwu.dat", "词语\t类\n空气\t无\n天地\t兽\n");
    ASSERT_TRUE(list->LoadResearchFile("dongwu.dat"));
    CCBListDbl details;
    details.FillDetails(CWordTable::kEntries);
    QByteArray shown;
    QObject::connect(list.get(), &CListViewEx::itemChanged, list.get(),
                     [&](int, const QByteArray& word) { shown = word; });
    list->SelectRow(1);
    ASSERT_EQ(shown, GbkBytes("天地"));
    // The byte count is passed along with the pointer, so the word is taken by length and not up
    // to a zero byte.
    const int row = details.LocateWord(CStr(std::string_view(shown.constData(), shown.size())));
    // 天地 is row 1 of the research file but record 0 of the word table: the two lists are linked by
    // the word, not by the row number.
    ASSERT_EQ(row, 0);
    EXPECT_EQ(details.BuildWordRecord(row).At(0).ToUtf8(), "天地");
}

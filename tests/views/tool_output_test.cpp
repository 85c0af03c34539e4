/*
 * Runs the command-line tool as a child process and compares its output and exit codes with fixed
 * texts and with what the tree and reading views build in-process. Both sides work on the same
 * fixture data: the root goes to the tool as its last argument, while CWSKIM.INI and the text
 * files lie in the working directory. A test therefore writes its files before it starts the tool.
 */
#include "view_fixtures.h"

#include "commands/command_table.h"
#include "rules/label_tree.h"
#include "views/cb_edit_dbl.h"
#include "views/cb_tree_view.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct ToolResult {
    int exitCode;
    std::string out;
};

ToolResult RunTool(const std::vector<std::string>& arguments, const std::string& workingDir) {
    QStringList args;
    for (const std::string& argument : arguments)
        args << QString::fromStdString(argument);
    QProcess tool;
    tool.setWorkingDirectory(QString::fromStdString(workingDir));
    tool.start(QStringLiteral(QUORIN_TOOL), args);
    // A tool that cannot be started ends here too, not just one that runs past 60 seconds; the
    // exit code -1 then differs from the codes the tests expect.
    if (!tool.waitForFinished(60000))
        return {-1, ""};
    return {tool.exitCode(), tool.readAllStandardOutput().toStdString()};
}

class ToolOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        root.Add("大家", "daji").Add("伟大", "wida").Add("高大", "gada").Add("提高", "tiga");
        AddFiller(root, 3796);
        root.Add("大学", "daxu"); // entry 3800: green
        root.Write();
    }
    std::string Root() const { return root.Path(); }
    ScopedCurrentDir cwd;
    FixtureRoot root;
};

TEST_F(ToolOutputTest, TreePrintsWhatTheWordTreeBuilds) {
    cwd.WriteBytes("CWSKIM.INI", VisitedMarks(4, 3800)); // the filler starts no chain
    for (int n : {3800, 7476}) {
        CCBTreeView view;
        view.BuildWordTree(n);
        const ToolResult result = RunTool({"tree", std::to_string(n), Root()}, cwd.Path());
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, IndentedText(view.Tree())) << n;
    }
    EXPECT_EQ(RunTool({"tree", "3800", Root()}, cwd.Path()).out,
              "个数：4\n  大家\n    伟大\n    高大\n      提高\n");
    // The count 7476 is accepted above, so 7477 is the first one past the limit; "12x" shows that
    // trailing text is refused rather than read as 12.
    for (const char* bad : {"0", "7477", "12x"})
        EXPECT_EQ(RunTool({"tree", bad, Root()}, cwd.Path()).exitCode, 2) << bad;
}

TEST_F(ToolOutputTest, MarkPrintsTheColouredRunsOfTheReadingView) {
    // Positions count characters: x is 0, 伟大家 1 to 3, the emoji 4 as a single one, 高 5, 大学 6 and
    // 7, the line break 8 as a single one, 提高 9. The 大 of 高大学 belongs to both 高大 and 大学 and comes
    // out green, which leaves 高 as a blue run of length 1.
    const std::string text = "x伟大家😀高大学\r\n提高";
    cwd.WriteBytes("utf8.txt", text);
    cwd.WriteBytes("gbk.txt", Gbk("伟大家a大学"));
    EXPECT_EQ(RunTool({"mark", "utf8.txt", Root()}, cwd.Path()).out,
              "1 3 blue 伟大家\n5 1 blue 高\n6 2 green 大学\n9 2 blue 提高\n");
    EXPECT_EQ(RunTool({"mark", "gbk.txt", Root()}, cwd.Path()).out,
              "0 3 blue 伟大家\n4 2 green 大学\n");
    const ToolResult missing = RunTool({"mark", "missing.txt", Root()}, cwd.Path());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.empty());

    // The reading view colours the same characters.
    CCBEditDbl view;
    ASSERT_TRUE(view.LoadTextFile(QString::fromStdString(cwd.Path() + "/gbk.txt")));
    view.OnCommand(cmd::file::kMarkWords);
    QTextCursor c(view.document());
    // The selection from 5 to 6 covers 学, the second half of the green run; the one from 3 to 4
    // covers the a, which belongs to no word.
    c.setPosition(5);
    c.setPosition(6, QTextCursor::KeepAnchor);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 200, 0));
    c.setPosition(3);
    c.setPosition(4, QTextCursor::KeepAnchor);
    EXPECT_FALSE(c.charFormat().hasProperty(QTextFormat::ForegroundBrush));
}

} // namespace

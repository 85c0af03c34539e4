/*
 * Checks CheckDataFiles, whose result can serve as the exit code of the process: 0 when the needed
 * files are there, 1 after a message when one is missing. DataNeed::Links asks for CiBiao.DAT
 * alone, while DataNeed::WordFiles also covers the files behind the extra kinds. The fixture
 * writes a complete root and the tests take files away from it. The death tests run the check in a
 * child process and match its output, and the others call it directly and compare the captured
 * streams.
 */
#include "data/startup_check.h"
#include "data/word_table.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

class StartupCheckTest : public testing::Test {
protected:
    void SetUp() override {
        root.Add("天地", "tFdD").Add("地方", "dDf=").Add("方天", "f=tF");
        root.Write();
    }
    FixtureRoot root;
};

using StartupCheckDeathTest = StartupCheckTest;

TEST_F(StartupCheckDeathTest, MissingRecordFileEndsTheProcessWithBothMessages) {
    root.Remove("CiBiao.DAT");
    // Standard output joins standard error so that both messages can be matched.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            std::exit(CheckDataFiles(DataNeed::Links));
        },
        testing::ExitedWithCode(1), "文件没有找到 !.*CiBiao.DAT");
}

TEST_F(StartupCheckDeathTest, MissingExtraFilesEndTheProcessNamingTheFile) {
    struct Case {
        const char* file;
        ExtraKind kind;
    } cases[] = {{"CiBiaoFL.DAT", ExtraKind::kClassCodes},
                 {"CiYuList.DAT", ExtraKind::kExplanations},
                 {"CiBiaoPY.DAT", ExtraKind::kExplanations},
                 {"WordList.DAT", ExtraKind::kEnglish},
                 {"CiZiList.DAT", ExtraKind::kCharGlosses}};
    for (const Case& c : cases) {
        // Writing the root again restores the file removed in the round before, so one file is
        // missing at a time.
        root.Write();
        root.Remove(c.file);
        CWordTable words;
        std::string failed;
        EXPECT_FALSE(words.LoadExtra(c.kind, &failed)) << c.file;
        EXPECT_NE(failed.find(c.file), std::string::npos);
        EXPECT_EXIT(std::exit(CheckDataFiles(DataNeed::WordFiles)), testing::ExitedWithCode(1),
                    c.file);
        // The same root passes here because the removed file is not among those that Links needs.
        EXPECT_EQ(CheckDataFiles(DataNeed::Links), 0) << "only CiBiao.DAT is needed: " << c.file;
    }
}

TEST_F(StartupCheckTest, ACompleteRootPassesSilently) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(CheckDataFiles(DataNeed::WordFiles), 0);
    EXPECT_EQ(CheckDataFiles(DataNeed::Links), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(StartupCheckTest, AMissingLineFileNamesOnlyItselfOnStandardError) {
    root.Remove("WordList.DAT");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // For a missing line file the check returns 1 and does not exit, so it can run in the test's
    // own process.
    EXPECT_EQ(CheckDataFiles(DataNeed::WordFiles), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "quorin: cannot open data file " + root.File("WordList.DAT") + "\n");
}

} // namespace

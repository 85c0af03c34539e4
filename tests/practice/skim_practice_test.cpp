#include "practice/skim_practice.h"

#include "practice_fixture.h"

#include <gtest/gtest.h>

namespace {

std::string Text(const CStr& s) {
    return s.ToUtf8();
}

class SkimPracticeTest : public ::testing::Test {
protected:
    SkimPracticeTest() { WritePracticeTable(root); }
    // A practice as the view starts it, 10 columns wide.
    std::unique_ptr<CSkimPractice> Start(int columns = 10) {
        auto p = std::make_unique<CSkimPractice>();
        p->SetLimits(columns, 10);
        p->Restart();
        return p;
    }
    std::string Row(CSkimPractice& p) {
        std::string row;
        for (int k = 0; k <= p.position; ++k)
            row += Text(p.SlotText(k)) + "|";
        return row;
    }

    FixtureRoot root;
    ScopedCurrentDir cwd;
};

} // namespace

TEST_F(SkimPracticeTest, SpaceAndTheRightLetterCompleteWords) {
    auto p = Start();
    EXPECT_EQ(Row(*p), "天？|");
    p->Step(); // Space: seen only
    EXPECT_EQ(Row(*p), "天地  |地？|");
    EXPECT_EQ(p->marks.At(0), CPracticeTable::kSeen);
    EXPECT_EQ(p->seenCount, 1);

    p->TypeLetter('x'); // not 球's initial
    p->TypeLetter('Q'); // upper case never counts
    p->TypeLetter(' ');
    EXPECT_EQ(p->position, 1);
    p->TypeLetter('q');
    EXPECT_EQ(Row(*p), "天地  |地球  |球？|");
    EXPECT_EQ(p->marks.At(1), CPracticeTable::kSeen | CPracticeTable::kHidden);
    EXPECT_EQ(p->seenCount, 2);
    EXPECT_EQ(p->hiddenCount, 1);
}

TEST_F(SkimPracticeTest, TheRightLetterOnASeenWordOnlyHidesIt) {
    auto p = Start();
    p->Step();
    p->JumpToHead(0);
    p->TypeLetter('d');
    EXPECT_EQ(p->seenCount, 1);
    EXPECT_EQ(p->hiddenCount, 1);
}

TEST_F(SkimPracticeTest, AHiddenWordStopsTheChainAndSpaceMovesToTheNextHead) {
    auto p = Start();
    p->TypeLetter('d'); // hides 天地
    for (int k = 0; k < 4; ++k)
        p->Step();
    EXPECT_EQ(Row(*p), "天地  |地球  |球门  |门口  |口天  |天？|");
    p->Step();
    EXPECT_TRUE(p->blocked);
    EXPECT_EQ(Text(p->SlotText(5)), "天√");
    EXPECT_EQ(p->position, 5);
    p->Step();
    EXPECT_EQ(p->headIndex, 1);
    EXPECT_EQ(Row(*p), "地？|");
}

TEST_F(SkimPracticeTest, TheChainEndsWhereTheTableHasNoContinuation) {
    auto p = Start();
    p->JumpToHead(9);
    p->Step();
    EXPECT_EQ(Row(*p), "山⊥|");
    EXPECT_EQ(p->currentKey, 0u);
    p->Step();
    EXPECT_EQ(p->headIndex, 10);
    // 洋 heads no entry: the chain ends there too, and no mark past the table is touched.
    p->Step();
    p->Step();
    EXPECT_EQ(Row(*p), "海洋  |洋⊥|");
    EXPECT_EQ(p->seenCount, 1); // a word without continuation is not counted
}

TEST_F(SkimPracticeTest, EnterSkipsHiddenHeadsAndStopsAtTheLastInPlay) {
    cwd.WriteBytes("CWSKIM.INI", HiddenMarks({1, 2}));
    cwd.WriteBytes("CWSKIM.IN2", CounterBytes({0, 0, 0, 2, 3500, 0, 0, 5}));
    auto p = Start();
    p->NextHead();
    EXPECT_EQ(p->headIndex, 3);
    p->NextHead();
    EXPECT_EQ(p->headIndex, 4);
    p->NextHead(); // 4 is the last in play
    EXPECT_EQ(p->headIndex, 4);
    EXPECT_EQ(Row(*p), "口？|");
    p->JumpToHead(8); // beyond the entries in play: starts there, and Enter stays
    p->NextHead();
    EXPECT_EQ(p->headIndex, 8);
}

TEST_F(SkimPracticeTest, UpperCaseInitialsCannotBeTypedButSpaceCompletes) {
    auto p = Start();
    p->JumpToHead(7);
    p->TypeLetter('x');
    p->TypeLetter('X');
    EXPECT_EQ(p->position, 0);
    p->Step();
    EXPECT_EQ(Row(*p), "大小  |小？|");
}

TEST_F(SkimPracticeTest, AFullRowWrapsToTheHeadOfItsLastWord) {
    auto p = Start(3);
    p->Step();
    p->Step();
    p->TypeLetter('m'); // 球门, hidden
    EXPECT_EQ(p->position, 0);
    EXPECT_EQ(Row(*p), "球？|");
    EXPECT_EQ(p->hiddenCount, 1);
    p->Step(); // 球门 again, now hidden: the chain stops
    EXPECT_EQ(Row(*p), "球√|");
    EXPECT_EQ(p->seenCount, 3);
}

TEST_F(SkimPracticeTest, WithOneColumnEachWordWrapsOntoItself) {
    auto p = Start(1);
    for (int k = 0; k < 3; ++k) {
        p->Step();
        EXPECT_EQ(Row(*p), "天？|");
    }
    EXPECT_EQ(p->seenCount, 1);
}

TEST_F(SkimPracticeTest, TheListUnderAColumnShowsTheOtherWordsEndingAlike) {
    auto p = Start();
    for (int k = 0; k < 5; ++k)
        p->Step();
    EXPECT_EQ(Text(p->SlotText(4)), "口天  ");
    EXPECT_EQ(Text(p->AlsoText(4, 0)), "今天");
    EXPECT_EQ(Text(p->AlsoText(4, 1)), "明天");
    EXPECT_EQ(Text(p->AlsoText(4, 2)), "");

    // Two columns with the same tail: each list leaves out its own word.
    p->slots[1] = {Key("今", "jn"), Key("天", "ti"), 0, 0, 0};
    EXPECT_EQ(Text(p->AlsoText(4, 0)), "今天");
    EXPECT_EQ(Text(p->AlsoText(1, 0)), "口天");
    EXPECT_EQ(Text(p->AlsoText(1, 1)), "明天");
}

TEST_F(SkimPracticeTest, TheClickAdvanceStepsToTheColumnAndAlwaysEnds) {
    auto p = Start();
    p->AdvanceTo(3);
    EXPECT_EQ(p->position, 3);
    p->AdvanceTo(1); // a column left of the pending one moves nothing
    EXPECT_EQ(p->position, 3);
    p->AdvanceTo(10); // beyond the row
    EXPECT_EQ(p->position, 3);

    // Every head in play hidden: each restart lands on the same hidden head.
    cwd.WriteBytes("CWSKIM.INI", HiddenMarks({0, 1, 2}));
    cwd.WriteBytes("CWSKIM.IN2", CounterBytes({0, 0, 0, 3, 3500, 0, 0, 3}));
    auto stuck = Start();
    stuck->AdvanceTo(2);
    EXPECT_EQ(stuck->position, 0);
    EXPECT_EQ(stuck->headIndex, 2);
}

TEST_F(SkimPracticeTest, AHeadIndexFromTheFilesOutsideTheTableIsBroughtInside) {
    cwd.WriteBytes("CWSKIM.IN2", CounterBytes({-5, 0, 0, 0, 3500, 0, 0, 3500}));
    auto p = Start();
    EXPECT_EQ(p->headIndex, 0);
    EXPECT_EQ(Row(*p), "天？|");

    cwd.WriteBytes("CWSKIM.IN2", CounterBytes({9000, 0, 0, 0, 3500, 0, 0, 9000}));
    auto q = Start();
    EXPECT_EQ(q->headIndex, CWordTable::kEntries - 1);
    q->NextHead();
    EXPECT_EQ(q->headIndex, CWordTable::kEntries - 1);
    q->Step();
}

#include "practice/test_practice.h"

#include "practice_fixture.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

class TestPracticeTest : public ::testing::Test {
protected:
    TestPracticeTest() {
        WritePracticeTable(root);
        // All eleven entries in play, few enough that the first pick is taken.
        cwd.WriteBytes("CWSKIM.IN2", CounterBytes({0, 0, 0, 0, 3500, 0, 0, kFixtureEntries}));
    }
    std::unique_ptr<CTestPractice> Start(int columns = 5, int rows = 10) {
        auto p = std::make_unique<CTestPractice>(
            [this] {
                if (randoms.empty())
                    return 0u;
                const std::uint32_t r = randoms.front();
                randoms.pop_front();
                return r;
            },
            [this] { return now += clockStep; });
        p->SetLimits(columns, rows);
        return p;
    }
    // One tick that picks entry h and places it in grid column c + 1.
    void TickWith(CTestPractice& p, int h, int c) {
        randoms = {static_cast<std::uint32_t>(h), static_cast<std::uint32_t>(c)};
        ASSERT_TRUE(p.Tick());
    }

    FixtureRoot root;
    ScopedCurrentDir cwd;
    std::deque<std::uint32_t> randoms;
    std::int64_t now = 1000;
    std::int64_t clockStep = 0;
};

} // namespace

TEST_F(TestPracticeTest, AWordEntersTheTopRowAndMovesDownEachTick) {
    auto p = Start();
    TickWith(*p, 0, 2);
    const PracticeSlot& top = p->slots[0];
    EXPECT_EQ(top.key, Key("天", "ti"));
    EXPECT_EQ(top.link, 0u);
    EXPECT_EQ(top.entry, 0);
    EXPECT_EQ(top.letters, 'd' * 256 + 't');
    EXPECT_EQ(top.doubleColumn, 6);
    EXPECT_EQ(p->marks.At(0), CPracticeTable::kSeen);
    EXPECT_EQ(p->seenCount, 1);
    EXPECT_EQ(p->headIndex, 0);

    TickWith(*p, 1, 14); // column 14 mod 5 = 4: the last, drawn in grid column 5
    EXPECT_EQ(p->slots[0].doubleColumn, 10);
    EXPECT_EQ(p->slots[1].entry, 0);
    TickWith(*p, 0, 0); // already seen: counted once
    EXPECT_EQ(p->seenCount, 2);
}

TEST_F(TestPracticeTest, AWordLeavingTheZoneShowsItsSecondCharacter) {
    auto p = Start(5, 10); // zone rows 0..5
    EXPECT_EQ(p->ZoneEnd(), 5);
    TickWith(*p, 3, 0);
    for (int k = 0; k < 5; ++k)
        TickWith(*p, 10, 0);
    EXPECT_EQ(p->slots[5].entry, 3);
    EXPECT_EQ(p->slots[5].link, 0u);
    TickWith(*p, 10, 0);
    EXPECT_EQ(p->slots[6].entry, 3);
    EXPECT_EQ(p->slots[6].link, Key("口", "kb"));
    EXPECT_EQ(Start(5, 7)->ZoneEnd(), 3);
}

TEST_F(TestPracticeTest, OneLetterAnswersTheLowestWaitingWordInTheZone) {
    auto p = Start();
    TickWith(*p, 5, 0); // 今天, answered by 't'
    TickWith(*p, 6, 1); // 明天, answered by 't'
    EXPECT_FALSE(p->Answer('x'));
    EXPECT_FALSE(p->Answer('T'));
    EXPECT_FALSE(p->Answer('\r'));
    EXPECT_TRUE(p->Answer('t'));
    EXPECT_EQ(p->slots[1].link, Key("天", "ti"));
    EXPECT_EQ(p->slots[0].link, 0u);
    EXPECT_EQ(p->marks.At(5), CPracticeTable::kSeen | CPracticeTable::kHidden);
    EXPECT_EQ(p->hiddenCount, 1);
    EXPECT_TRUE(p->Answer('t'));
    EXPECT_EQ(p->slots[0].link, Key("天", "ti"));
    EXPECT_FALSE(p->Answer('t'));
    EXPECT_EQ(p->hiddenCount, 2);
}

TEST_F(TestPracticeTest, WordsHiddenOrWithAnUpperCaseLetterCannotBeAnswered) {
    auto p = Start();
    TickWith(*p, 7, 0); // 大小: the answer would be 'X'
    EXPECT_FALSE(p->Answer('x'));
    TickWith(*p, 0, 0);
    p->marks.At(0) |= CPracticeTable::kHidden; // hidden since it came on screen
    EXPECT_FALSE(p->Answer('d'));
    EXPECT_EQ(p->hiddenCount, 0);
}

TEST_F(TestPracticeTest, AWordSharingItsHeadIsAnsweredAndShownAsTheFirstWithThatHead) {
    // Entry 11, 天空, shares its head with entry 0, 天地: the second character is looked up
    // by the head, so 天空 waits for 'd' and shows 地.
    root.Add("天空", "tiko");
    root.Write();
    cwd.WriteBytes("CWSKIM.IN2", CounterBytes({0, 0, 0, 0, 3500, 0, 0, kFixtureEntries + 1}));
    auto p = Start();
    TickWith(*p, kFixtureEntries, 0);
    EXPECT_EQ(p->slots[0].entry, kFixtureEntries);
    EXPECT_EQ(p->slots[0].letters, 'd' * 256 + 't');
    EXPECT_FALSE(p->Answer('k'));
    EXPECT_TRUE(p->Answer('d'));
    EXPECT_EQ(p->slots[0].link, Key("地", "di"));
    EXPECT_EQ(p->currentKey, Key("地", "di"));
    EXPECT_TRUE(p->marks.At(kFixtureEntries) & CPracticeTable::kHidden);
    EXPECT_FALSE(p->marks.At(0) & CPracticeTable::kHidden);
}

TEST_F(TestPracticeTest, HiddenEntriesAreNeverPicked) {
    cwd.WriteBytes("CWSKIM.INI", HiddenMarks({0, 1}));
    auto p = Start();
    randoms = {0, 1, 2, 3};
    ASSERT_TRUE(p->Tick());
    EXPECT_EQ(p->slots[0].entry, 2);
    EXPECT_EQ(p->slots[0].doubleColumn, 3 * 2 + 2);
}

TEST_F(TestPracticeTest, APickAvoidsALetterAlreadyWaitingUntilASecondHasPassed) {
    cwd.WriteBytes("CWSKIM.IN2", CounterBytes({0, 0, 0, 0, 3500, 0, 0, 3500}));
    auto p = Start();
    TickWith(*p, 5, 0);  // 今天 waits for 't'
    randoms = {6, 0, 0}; // 明天 also needs 't': drawn again
    ASSERT_TRUE(p->Tick());
    EXPECT_EQ(p->slots[0].entry, 0);

    clockStep = 2; // the pick has taken too long: the first draw is taken
    TickWith(*p, 6, 0);
    EXPECT_EQ(p->slots[0].entry, 6);
}

TEST_F(TestPracticeTest, TheRowsStandStillWhenEveryEntryInPlayIsHidden) {
    cwd.WriteBytes("CWSKIM.IN2",
                   CounterBytes({0, 0, 0, kFixtureEntries, 3500, 0, 0, kFixtureEntries}));
    auto p = Start();
    EXPECT_FALSE(p->Tick());
    EXPECT_EQ(p->slots[0].key, 0u);

    // The files disagree: no count says so, but every entry is hidden. No endless pick.
    std::initializer_list<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    cwd.WriteBytes("CWSKIM.INI", HiddenMarks(all));
    cwd.WriteBytes("CWSKIM.IN2", CounterBytes({0, 0, 0, 0, 3500, 0, 0, kFixtureEntries}));
    auto q = Start();
    EXPECT_FALSE(q->Tick());
    EXPECT_EQ(q->seenCount, 0);
}

TEST_F(TestPracticeTest, AnUnluckyRandomSourceStillEndsThePick) {
    cwd.WriteBytes("CWSKIM.INI", HiddenMarks({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    auto p = Start();
    randoms.assign(500, 0); // always the hidden entry 0
    ASSERT_TRUE(p->Tick());
    EXPECT_EQ(p->slots[0].entry, 10);
}

TEST_F(TestPracticeTest, RowColoursFollowTheZoneAndTheMarks) {
    auto p = Start(5, 10);
    TickWith(*p, 5, 0);
    for (int k = 0; k < 6; ++k)
        TickWith(*p, 10, 0);
    EXPECT_EQ(p->RowColorSlot(0), 7);
    EXPECT_EQ(p->RowColorSlot(5), 7);
    EXPECT_EQ(p->RowColorSlot(6), 6); // 今天, missed
    p->marks.At(5) |= CPracticeTable::kHidden;
    EXPECT_EQ(p->RowColorSlot(6), 5);
}

TEST_F(TestPracticeTest, AGridWithoutColumnsTakesNoWord) {
    auto p = Start(0, 10);
    EXPECT_FALSE(p->Tick());
    EXPECT_EQ(p->seenCount, 0);
}

// A grid with columns but no rows: the word enters slot 0 and is seen; no row moves.
TEST_F(TestPracticeTest, AGridWithoutRowsStillTakesTheWordIntoTheTopSlot) {
    const struct {
        int rows;
        bool shownAtOnce; // row 0 is the first row below the zone
    } cases[] = {{0, false}, {-1, false}, {-2, true}, {-3, true}, {-5, false}, {-40, false}};
    for (const auto& c : cases) {
        auto p = Start(5, c.rows);
        p->slots[2] = {Key("口", "kb"), 0, 3, 0, 2};
        TickWith(*p, 0, 2);
        EXPECT_EQ(p->slots[0].key, Key("天", "ti")) << c.rows;
        EXPECT_EQ(p->slots[0].doubleColumn, 6) << c.rows;
        EXPECT_EQ(p->slots[0].link, c.shownAtOnce ? p->NextOf(Key("天", "ti")) : 0u) << c.rows;
        EXPECT_EQ(p->slots[1].key, 0u) << c.rows; // nothing moved down
        EXPECT_EQ(p->slots[2].entry, 3) << c.rows;
        EXPECT_EQ(p->slots[2].link, 0u) << c.rows;
        EXPECT_EQ(p->seenCount, 1) << c.rows;
        EXPECT_EQ(p->marks.At(0), CPracticeTable::kSeen) << c.rows;
    }
}

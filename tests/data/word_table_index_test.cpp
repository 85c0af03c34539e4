// The word table answers from indexes; these tests hold them to what a plain scan of the links
// in table order gives, through long runs of removals.
#include "data/word_table.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// The plain reading of the links that the indexed answers are held to. It keeps a reference, not a
// copy, so the array must outlive it; each lookup walks from the front, so the first match wins.
struct Scan {
    const CFixedArray<WordLink>& links;

    CharKey NextOf(CharKey key) const {
        for (int i = 0; i < links.Count(); ++i)
            if (links.At(i).head == key)
                return links.At(i).next;
        return CWordTable::missingKey;
    }
    // An absent key gives the count, not -1, so the answer for it moves as the table shrinks.
    int IndexOf(CharKey key) const {
        for (int i = 0; i < links.Count(); ++i)
            if (links.At(i).head == key)
                return i;
        return links.Count();
    }
    // Heads are listed in table order, repeats included, and no more than 400 of them. An except
    // of 0 is compared like any other key, so links whose head is 0 are left out.
    std::vector<CharKey> EndingWith(CharKey key, CharKey except) const {
        std::vector<CharKey> out;
        for (int i = 0; i < links.Count(); ++i)
            if (links.At(i).next == key && links.At(i).head != except && out.size() < 400)
                out.push_back(links.At(i).head);
        return out;
    }
    // Only the low 16 bits, which hold the character, are compared; the codes sit in the upper two
    // bytes. 天tF is CC EC 74 46 in file order, so its key is 0x4674ECCC and the mask leaves
    // 0xECCC. The first link with both characters supplies the codes, whatever codes the keys
    // passed in carry.
    std::string CodesOf(CharKey head, CharKey next) const {
        for (int i = 0; i < links.Count(); ++i)
            if ((links.At(i).head & 0xFFFF) == (head & 0xFFFF) &&
                (links.At(i).next & 0xFFFF) == (next & 0xFFFF))
                return std::string(KeyText(links.At(i).head).Mid(2, 2).Text()) +
                       KeyText(links.At(i).next).Mid(2, 2).Text();
        return "aaaa";
    }
};

// Few characters and codes, so that keys repeat often and buckets hold many links.
std::vector<CharKey> SmallAlphabet() {
    const char* chars[] = {"天", "地", "人", "和", "大"};
    const char* codes[] = {"a:", "b;"};
    std::vector<CharKey> keys;
    for (const char* c : chars)
        for (const char* code : codes)
            keys.push_back(KeyOf(CStr::Concat(CStr::FromUtf8(c), code)));
    return keys;
}

// Checks each key alone and each ordered pair of keys as a word. A failed ASSERT ends only this
// helper, so the calling test goes on, marked as failed.
void ExpectSameAsScan(const CWordTable& words, const std::vector<CharKey>& keys) {
    const Scan scan{words.Links()};
    for (CharKey k : keys) {
        ASSERT_EQ(words.NextOf(k), scan.NextOf(k));
        ASSERT_EQ(words.IndexOf(k), scan.IndexOf(k));
        for (CharKey n : keys) {
            const CStr word = CStr::Concat(KeyChar(k), KeyChar(n));
            ASSERT_EQ(std::string(words.CodesOfWord(word).Text()), scan.CodesOf(k, n));
        }
    }
}

// The lookups a record's keys lead to, for every `stride`th of the records given (those the
// table was read from; after removals some are no longer in it).
void ExpectSameAsScanForRecords(CWordTable& words, const std::vector<WordLink>& records,
                                size_t stride) {
    const Scan scan{words.Links()};
    for (size_t i = 0; i < records.size(); i += stride) {
        const WordLink& r = records[i];
        // The record's second key is looked up as a head too, which also reaches keys that head no
        // link.
        for (CharKey k : {r.head, r.next}) {
            ASSERT_EQ(words.NextOf(k), scan.NextOf(k)) << i;
            ASSERT_EQ(words.IndexOf(k), scan.IndexOf(k)) << i;
        }
        const CStr word = CStr::Concat(KeyChar(r.head), KeyChar(r.next));
        const CStr reversed = CStr::Concat(KeyChar(r.next), KeyChar(r.head));
        if (word.Length() == 4) {
            ASSERT_EQ(std::string(words.CodesOfWord(word).Text()), scan.CodesOf(r.head, r.next));
            ASSERT_EQ(std::string(words.CodesOfWord(reversed).Text()),
                      scan.CodesOf(r.next, r.head));
        }
    }
    // Each step here scans the whole table twice, so seven times fewer records are tried. The last
    // argument, false, leaves the links in place, so that one lookup does not alter the next.
    for (size_t i = 0; i < records.size(); i += 7 * stride) {
        for (CharKey except : {CharKey{0}, records[i].head}) {
            const std::vector<CharKey> expected = scan.EndingWith(records[i].next, except);
            const auto& got = words.WordsEndingWith(records[i].next, except, false);
            ASSERT_EQ(std::vector<CharKey>(got.Data(), got.Data() + got.Count()), expected) << i;
        }
    }
}

// Copies the links, so the result stays as it was when removals or reloads change the table.
std::vector<WordLink> RecordsOf(const CWordTable& words) {
    const CFixedArray<WordLink>& links = words.Links();
    return std::vector<WordLink>(links.Data(), links.Data() + links.Count());
}

WordLink Record(const std::string& bytes) {
    WordLink link{};
    for (int b = 0; b < 4; ++b) {
        // The cast to unsigned char comes first: a byte such as 0xCC can be negative as a plain
        // char, and its sign bits would then fill the upper bytes of the key. The first byte in
        // the file becomes the lowest.
        link.head |= static_cast<CharKey>(static_cast<unsigned char>(bytes[b])) << (8 * b);
        link.next |= static_cast<CharKey>(static_cast<unsigned char>(bytes[4 + b])) << (8 * b);
    }
    return link;
}

} // namespace

TEST(WordTableIndex, AgreesWithAPlainScanOverTheBundledTableThroughABuildsRemovals) {
    if (!std::filesystem::exists(BundledRoot() + "/CiBiao.DAT"))
        GTEST_SKIP() << "no bundled data";
    FixtureRoot scratch; // restores the data root afterwards
    // Must be set before the table is made, since the constructor reads the records from this
    // root.
    setenv("QUORIN_DATA_ROOT", BundledRoot().c_str(), 1);
    CWordTable words;
    // Taken before any removal, so that the later checks also ask for words that are gone.
    const std::vector<WordLink> records = RecordsOf(words);
    ExpectSameAsScanForRecords(words, records, 1);

    // As a tree build takes words out: every word ending with a chain's key, many keys.
    for (size_t i = 0; i < records.size(); i += 3)
        words.WordsEndingWith(records[i].next, 0, true);
    // Without this, a loop that removed nothing would let the check below pass on an unchanged
    // table.
    ASSERT_LT(words.Count(), CWordTable::kEntries);
    ExpectSameAsScanForRecords(words, records, 3);

    // Reloading undoes the removals; a shorter table hides the records past its end.
    ASSERT_TRUE(words.ReloadLinks(CWordTable::kCommon));
    ASSERT_EQ(words.Count(), CWordTable::kCommon);
    ExpectSameAsScanForRecords(words, records, 3);
    ASSERT_TRUE(words.ReloadLinks(CWordTable::kEntries));
    ASSERT_EQ(RecordsOf(words).size(), records.size());
    ExpectSameAsScanForRecords(words, records, 3);
}

TEST(WordTableIndex, AgreesWithAPlainScanOverDuplicatesAndOddRecords) {
    FixtureRoot root;
    // Repeated words, one character under two codes, codes and characters with zero bytes,
    // single-byte characters, a word ending on its own head, a record cut short at the end;
    // the rest of the 7476 records are zero.
    const std::string bytes[] = {
        Gbk("天") + "tF" + Gbk("地") + "dD",
        Gbk("天") + "tF" + Gbk("地") + "dD",
        Gbk("天") + "tG" + Gbk("地") + "dD",
        Gbk("天") + std::string("t\0", 2) + Gbk("地") + "dD",
        std::string("ab\0\0", 4) + Gbk("天") + "tF",
        std::string("a\0xy", 4) + Gbk("地") + "dD",
        Gbk("地") + "dD" + Gbk("天") + "tF",
        Gbk("天") + "tF" + Gbk("天") + "tF",
        std::string(8, '\0'),
        Gbk("地") + "dD" + std::string("ab\0\0", 4),
    };
    std::string file;
    std::vector<WordLink> records;
    for (const std::string& b : bytes) {
        file += b;
        records.push_back(Record(b));
    }
    // Ten whole records of eight bytes, then two bytes that cannot fill an eleventh.
    root.WriteBytes("CiBiao.DAT", file + "\xCC\xEC");
    CWordTable words;
    ExpectSameAsScanForRecords(words, records, 1);
    // Positions 0, 1000 and so on up to 7000 are tried. From 1000 on both keys are 0, and no head
    // may be listed for them, because the exception is 0 as well.
    ExpectSameAsScanForRecords(words, RecordsOf(words), 1000); // the zero records
    EXPECT_EQ(words.CodesOfWord(CStr::FromUtf8("天")), CStr("aaaa"));

    // Take the records out one by one from the front, the back and the middle.
    // The link at a position goes, as if the ones after it moved down.
    std::vector<WordLink> left = RecordsOf(words);
    // Positions count in the table as it stands at that moment. The original records 0, 6, 3, 1
    // and 7 go, so the second 天地 answers for the first until it is taken out too.
    for (int i : {0, 5, 2, 0, 3}) {
        words.RemoveLink(i);
        left.erase(left.begin() + i);
        const std::vector<WordLink> now = RecordsOf(words);
        ASSERT_TRUE(std::equal(now.begin(), now.end(), left.begin(), left.end(),
                               [](const WordLink& a, const WordLink& b) {
                                   return a.head == b.head && a.next == b.next;
                               }))
            << i;
        ExpectSameAsScanForRecords(words, records, 1);
    }
}

TEST(WordTableIndex, FollowsACiBiaoChangedBetweenReloads) {
    FixtureRoot root;
    root.Add("天地", "tFdD").Add("地方", "dDf=").Write();
    CWordTable words;
    const CharKey tian = KeyOf(CStr::Concat(CStr::FromUtf8("天"), "tF"));
    const CharKey di = KeyOf(CStr::Concat(CStr::FromUtf8("地"), "dD"));
    EXPECT_EQ(words.IndexOf(di), 1);

    // The second fixture takes over as the data root. 地dD moves from position 1 to 0, so positions
    // kept from before the reload would show up at once.
    FixtureRoot changed;
    changed.Add("地天", "dDtF").Add("天地", "tFdD").Write();
    ASSERT_TRUE(words.ReloadLinks(CWordTable::kEntries));
    EXPECT_EQ(words.IndexOf(di), 0);
    EXPECT_EQ(words.NextOf(di), tian);
    EXPECT_EQ(words.IndexOf(tian), 1);
    EXPECT_EQ(words.CodesOfWord(CStr::FromUtf8("地天")), CStr("dDtF"));
    EXPECT_EQ(words.CodesOfWord(CStr::FromUtf8("地方")), CStr("aaaa"));
}

TEST(WordTableIndex, AgreesWithAPlainScanThroughRandomRemovals) {
    const std::vector<CharKey> keys = SmallAlphabet();
    std::mt19937 rng(20261218);
    FixtureRoot root;
    // Ten keys allow a hundred different links, so 600 records repeat each about six times, and
    // about 60 words end on each key.
    for (int i = 0; i < 600; ++i) {
        const CStr head = KeyText(keys[rng() % keys.size()]);
        const CStr next = KeyText(keys[rng() % keys.size()]);
        root.Add(CStr::Concat(head.Mid(0, 2), next.Mid(0, 2)).ToUtf8(),
                 std::string(head.Mid(2, 2).Text()) + next.Mid(2, 2).Text());
    }
    root.Write();
    CWordTable words;
    // Leaves out the zero records after the 600, so random removals strike real links.
    ASSERT_TRUE(words.ReloadLinks(600));
    ExpectSameAsScan(words, keys);

    for (int step = 0; step < 200 && words.Count() > 0; ++step) {
        const CharKey key = keys[rng() % keys.size()];
        const CharKey except = (rng() % 3 == 0) ? keys[rng() % keys.size()] : 0;
        switch (rng() % 3) {
        case 0:
            words.RemoveLink(static_cast<int>(rng() % static_cast<unsigned>(words.Count())));
            break;
        case 1: {
            const std::vector<CharKey> expected = Scan{words.Links()}.EndingWith(key, except);
            const auto& got = words.WordsEndingWith(key, except, false);
            ASSERT_EQ(got.Count(), static_cast<int>(expected.size()));
            for (int i = 0; i < got.Count(); ++i)
                ASSERT_EQ(got.At(i), expected[static_cast<size_t>(i)]);
            break;
        }
        default: {
            // Worked out before the call, which takes the links away.
            const std::vector<CharKey> expected = Scan{words.Links()}.EndingWith(key, except);
            const int before = words.Count();
            // Counts each match in the table, whereas the returned list would stop at 400; the
            // table must shrink by this number.
            int matching = 0;
            for (int i = 0; i < before; ++i)
                matching += words.Links().At(i).next == key && words.Links().At(i).head != except;
            const auto& got = words.WordsEndingWith(key, except, true);
            ASSERT_EQ(got.Count(), static_cast<int>(expected.size()));
            ASSERT_EQ(words.Count(), before - matching);
            for (int i = 0; i < words.Count(); ++i)
                ASSERT_FALSE(words.Links().At(i).next == key && words.Links().At(i).head != except);
        }
        }
        ExpectSameAsScan(words, keys);
    }
}

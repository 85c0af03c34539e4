// The word table answers from indexes; these tests hold them to what a plain scan of the links
// in table order gives, through long runs of removals.
#include "data/word_table.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

struct Scan {
    const CFixedArray<WordLink>& links;

    CharKey NextOf(CharKey key) const {
        for (int i = 0; i < links.Count(); ++i)
            if (links.At(i).head == key)
                return links.At(i).next;
        return CWordTable::missingKey;
    }
    int IndexOf(CharKey key) const {
        for (int i = 0; i < links.Count(); ++i)
            if (links.At(i).head == key)
                return i;
        return links.Count();
    }
    std::vector<CharKey> EndingWith(CharKey key, CharKey except) const {
        std::vector<CharKey> out;
        for (int i = 0; i < links.Count(); ++i)
            if (links.At(i).next == key && links.At(i).head != except && out.size() < 400)
                out.push_back(links.At(i).head);
        return out;
    }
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

} // namespace

TEST(WordTableIndex, AgreesWithAPlainScanThroughRandomRemovals) {
    const std::vector<CharKey> keys = SmallAlphabet();
    std::mt19937 rng(20261218);
    FixtureRoot root;
    for (int i = 0; i < 600; ++i) {
        const CStr head = KeyText(keys[rng() % keys.size()]);
        const CStr next = KeyText(keys[rng() % keys.size()]);
        root.Add(CStr::Concat(head.Mid(0, 2), next.Mid(0, 2)).ToUtf8(),
                 std::string(head.Mid(2, 2).Text()) + next.Mid(2, 2).Text());
    }
    root.Write();
    CWordTable words;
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
            const std::vector<CharKey> expected = Scan{words.Links()}.EndingWith(key, except);
            const int before = words.Count();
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

#pragma once

// The chains of the word table as a tree: every word hangs below the word that begins with
// its second character. The rules are those of the word tree's build commands; `Table` is
// CPracticeTable or anything with the same lookups (the benchmark's plain-scan table).

#include "data/cstr.h"
#include "data/word_table.h"
#include "rules/label_tree.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>
#include <vector>

template <class Table> class CWordTreeBuilder {
public:
    static constexpr int kChainCap = 100;
    static constexpr std::uint8_t kVisited = 0x01;

    explicit CWordTreeBuilder(Table& table) : table_(table) {}

    // Rebuilds `tree` from the first n records: a root item counting the word items, the
    // chain tails below it, each word's predecessors below the word. When CiBiao.DAT cannot be
    // read again the tree holds only the root, counting 0.
    void Build(int n, CLabelTree& tree) {
        tree.Clear();
        tree.Reserve(n + 1);
        const int root = tree.AddTop(CStr("Root"));
        if (FindChainTails(n)) {
            const CFixedArray<CharKey>& found = table_.ChainTails();
            const std::vector<CharKey> tails(found.Data(), found.Data() + found.Count());
            for (CharKey t : tails) {
                const CharKey next = table_.NextOf(t);
                const int index = table_.IndexOf(t);
                if (index < table_.Count() && next != 0)
                    table_.RemoveLink(index);
                const int item = tree.Append(root, Label(t, next));
                AddChainChildren(t, item, tree);
            }
        }
        tree.SetLabel(
            root, CStr::Concat(CStr::FromUtf8(
                                   QCoreApplication::translate("WordTree", "个数：").toStdString()),
                               CStr(std::to_string(tree.Size() - 1).c_str())));
    }

    // Fills the table's chain tails from the first n records (reloading them and the marks).
    bool FindChainTails(int n) {
        const bool loaded = table_.ReloadLinks(n);
        table_.LoadPracticeFiles();
        CFixedArray<CharKey>& tails = table_.ChainTails();
        tails.Clear();
        if (!loaded)
            return false;
        std::vector<CharKey> chain;
        chain.reserve(kChainCap);
        for (int i = 0; i < n; ++i) {
            // A zero record (past the end of a short CiBiao.DAT) is no word and starts no chain.
            if (Visited(i) || table_.Links().At(i).head == 0)
                continue;
            CharKey cur = table_.Links().At(i).head;
            chain.clear();
            bool closed = false;
            for (int step = 0; step < kChainCap && !closed; ++step) {
                chain.push_back(cur);
                cur = table_.NextOf(cur);
                if (table_.NextOf(cur) == CWordTable::missingKey) {
                    closed = true;
                    break;
                }
                if (Visited(table_.IndexOf(cur)))
                    break;
                if (std::find(chain.begin(), chain.end(), cur) != chain.end())
                    closed = true;
            }
            if (closed)
                tails.Add(chain.back());
            for (CharKey key : chain)
                SetVisited(table_.IndexOf(key));
        }
        return true;
    }

private:
    static CStr Label(CharKey first, CharKey second) {
        return CStr::Concat(KeyChar(first), KeyChar(second));
    }

    bool Visited(int index) const {
        return index >= 0 && index < table_.marks.Capacity() &&
               (table_.marks.At(index) & kVisited) != 0;
    }
    void SetVisited(int index) {
        if (index >= 0 && index < table_.marks.Capacity())
            table_.marks.At(index) |= kVisited;
    }

    // Depth first, as a recursion would go, but on an explicit stack: chains can be thousands
    // of words deep.
    void AddChainChildren(CharKey a, int item, CLabelTree& tree) {
        struct Frame {
            CharKey key;
            int item;
            std::vector<CharKey> words;
            size_t next;
        };
        std::vector<Frame> stack;
        stack.push_back({a, item, EndingWith(a), 0});
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next == top.words.size()) {
                stack.pop_back();
                continue;
            }
            const CharKey k = top.words[top.next++];
            const int child = tree.Append(top.item, Label(k, top.key));
            stack.push_back({k, child, EndingWith(k), 0});
        }
    }

    // The words ending with `key`, taken out of the table (past 400 they are dropped).
    std::vector<CharKey> EndingWith(CharKey key) {
        const CFixedArray<CharKey>& found = table_.WordsEndingWith(key, 0, true);
        return std::vector<CharKey>(found.Data(), found.Data() + found.Count());
    }

    Table& table_;
};

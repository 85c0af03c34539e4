/*
 * Turns an entry of the word table into display text in three steps: DetailRowOf gathers its
 * cells, BuildWordRecord reorders them and appends a grid of related words, and FormatWordRecord
 * joins the result with labels. The grid comes from ChainText and PredecessorText, which write
 * comma-separated words that CTokenList splits again, so the mark of a cut list travels as a token
 * of its own. The builder refills one record_, so a returned record lasts until the next
 * BuildWordRecord call.
 */
#include "data/word_record.h"

#include "platform/gbk.h"

namespace {

// The leading comma makes the mark a separate token once the text is split at commas, which is how
// BuildWordRecord can compare it with Ellipsis().
const CStr& EllipsisMark() {
    static const CStr text = CStr::FromUtf8(",……");
    return text;
}

// As wide as a two-character word and the space after it, so that columns to the right of a
// missing cell stay aligned.
const CStr& EmptyCell() {
    static const CStr text = CStr::FromUtf8("　　 ");
    return text;
}

} // namespace

const CStr& Ellipsis() {
    static const CStr text = CStr::FromUtf8("……");
    return text;
}

CStr LimitCellText(const CStr& text) {
    if (text.Length() <= kCellTextLimit)
        return text;
    // The walk starts at the front because a byte's role in a two-byte character depends on the
    // bytes before it. In a text of two-byte characters only, it stops at 510, as 510 + 2 exceeds
    // 511.
    int end = 0;
    while (end < text.Length()) {
        const int step = platform::IsGbkLeadByte(text.Byte(end)) ? 2 : 1;
        if (end + step > kCellTextLimit)
            break;
        end += step;
    }
    return text.Mid(0, end);
}

CharGlosses SplitCharGloss(const CStr& line) {
    const int bar = line.Find("|");
    if (bar < 0)
        return {line, CStr()};
    return {line.Mid(0, bar), line.Mid(bar + 1, line.Length())};
}

DetailRow DetailRowOf(const CWordTable& words, const CKindName& names, int i) {
    const int major = words.MajorOf(i);
    const int minor = words.MinorOf(i);
    const CharGlosses glosses = SplitCharGloss(words.CharGloss(i));
    DetailRow row = {
        words.WordText(i),
        names.MajorName(major),
        names.MinorName(major, minor),
        words.Pinyin(i),
        names.MinorPosName(major, minor),
        names.FormationName(words.FormationOf(i)),
        names.SemanticName(words.SemanticOf(i)),
        words.Explanation(i),
        glosses.head,
        glosses.tail,
        words.English(i),
    };
    for (CStr& cell : row)
        if (cell.Length() > kCellTextLimit)
            cell = LimitCellText(cell);
    return row;
}

CStr CWordRecordBuilder::ChainText(const CStr& startKey, int n) {
    CFixedArray<CharKey> chain;
    chain.Init(0, n + 1);
    chain.Add(KeyOf(startKey));
    CStr text;
    for (int b = 0; b < n; ++b) {
        const CharKey next = words_.NextOf(chain.At(b));
        chain.Add(next);
        if (next == 0)
            return text;
        if (b > 0)
            text.Append(",");
        text.Append(KeyChar(chain.At(b)));
        text.Append(KeyChar(chain.At(b + 1)));
        // A key met before would make the chain go round for ever, so the text ends there: keys A,
        // B, A give "AB,BA,……".
        for (int k = 0; k <= b; ++k) {
            if (chain.At(k) == chain.At(b + 1)) {
                text.Append(EllipsisMark());
                return text;
            }
        }
    }
    text.Append(EllipsisMark());
    return text;
}

CStr CWordRecordBuilder::PredecessorText(const CStr& fromKey, const CStr& key, int n) {
    const CharKey target = KeyOf(key);
    CFixedArray<CharKey> list;
    list.CopyFrom(words_.WordsEndingWith(target, 0, false));
    const CharKey from = KeyOf(fromKey);
    int p = 0;
    if (from != 0) {
        p = list.Count();
        for (int k = 0; k < list.Count(); ++k) {
            if (list.At(k) == from) {
                p = k;
                break;
            }
        }
    }
    CStr text;
    int j = 0;
    // Starts at the word that begins with `fromKey` and wraps round: heads A, B, C with B as the
    // start come out as B, C, A. A start that is not in the list leaves p at Count(), which wraps
    // to 0 at once.
    for (; j < n && j < list.Count(); ++j, ++p) {
        if (p == list.Count())
            p = 0;
        if (j > 0)
            text.Append(",");
        text.Append(KeyChar(list.At(p)));
        text.Append(KeyChar(target));
    }
    if (j == n)
        text.Append(EllipsisMark());
    return text;
}

const WordRecord& CWordRecordBuilder::BuildWordRecord(const DetailRow& row) {
    // Must keep the order of kRecordLabels, which FormatWordRecord pairs with these fields by
    // position.
    static const int kFieldOrder[] = {kColWord,     kColExplanation, kColHeadGloss, kColTailGloss,
                                      kColEnglish,  kColPinyin,      kColPos,       kColFormation,
                                      kColSemantic, kColMajor,       kColMinor};
    record_.Clear();
    for (int column : kFieldOrder)
        record_.Add(row[static_cast<size_t>(column)]);

    // Keys of a word: its characters with the codes of the first entry that has them.
    auto keysOf = [this](const CStr& word, CStr& headKey, CStr& nextKey) {
        const CStr codes = words_.CodesOfWord(word);
        headKey = CStr::Concat(word.Mid(0, 2), codes.Mid(0, 2));
        nextKey = CStr::Concat(word.Mid(2, 2), codes.Mid(2, 2));
    };
    CStr headKey, nextKey;
    keysOf(row[kColWord], headKey, nextKey);

    CFixedArray<CTokenList> grid;
    grid.Init(0, 10);
    const CTokenList comma(28, ",");
    grid.Add(comma);
    grid.At(0).Split(PredecessorText("", headKey, 8));
    int height = grid.At(0).Count();

    CTokenList chain(10, ",");
    chain.Split(ChainText(headKey, 8));
    // Token 0 of the chain is passed over, as column 1 is built from the row's own word. With the
    // longest chain, eight words and a mark, the columns come to 1 + 8 + 1 = 10, just the grid's
    // capacity.
    for (int w = 1; w <= chain.Count() && grid.Count() < grid.Capacity(); ++w) {
        grid.Add(comma);
        CTokenList& column = grid.At(grid.Count() - 1);
        column.Split(PredecessorText(headKey, nextKey, 8));
        height = std::max(height, column.Count());
        if (w == chain.Count())
            break;
        if (chain.At(w) == Ellipsis()) {
            if (grid.Count() == grid.Capacity())
                break;
            grid.Add(comma);
            grid.At(grid.Count() - 1).Add(Ellipsis());
            break;
        }
        keysOf(chain.At(w), headKey, nextKey);
    }

    // A column has at most eight words and a mark, so the record grows to no more than 11 + 9 = 20
    // of its 32 entries.
    for (int r = 0; r < height; ++r) {
        CStr line;
        for (int c = 0; c < grid.Count(); ++c) {
            const CTokenList& column = grid.At(c);
            if (column.Count() > r) {
                line.Append(column.At(r));
                line.Append(" ");
            } else {
                line.Append(EmptyCell());
            }
        }
        record_.Add(line);
    }
    return record_;
}

const char* const kRecordLabels[kRecordFields] = {
    QT_TRANSLATE_NOOP("record", "词语：    "), QT_TRANSLATE_NOOP("record", "解释：    "),
    QT_TRANSLATE_NOOP("record", "首字解释："), QT_TRANSLATE_NOOP("record", "尾字解释："),
    QT_TRANSLATE_NOOP("record", "英语对照："), QT_TRANSLATE_NOOP("record", "拼音    ："),
    QT_TRANSLATE_NOOP("record", "词性    ："), QT_TRANSLATE_NOOP("record", "构词模式："),
    QT_TRANSLATE_NOOP("record", "语义模式："), QT_TRANSLATE_NOOP("record", "大类    ："),
    QT_TRANSLATE_NOOP("record", "小类    ："),
};

CStr FormatWordRecord(const WordRecord& record, const RecordLabels* given) {
    static RecordLabels written;
    static CStr rule;
    // An empty rule also means that the labels have not been converted yet; both are filled on the
    // first call.
    if (rule.IsEmpty()) {
        for (int k = 0; k < kRecordFields; ++k)
            written[k] = CStr::FromUtf8(kRecordLabels[k]);
        rule = CStr(std::string("\r\n") + std::string(80, '_'));
    }
    const RecordLabels& labels = given ? *given : written;
    CStr text;
    for (int k = 0; k < kRecordFields; ++k) {
        if (k > 0)
            text.Append("\r\n");
        text.Append(labels[k]);
        if (k < record.Count())
            text.Append(record.At(k));
    }
    text.Append(rule);
    for (int k = 11; k < record.Count(); ++k) {
        text.Append("\r\n");
        text.Append(record.At(k));
    }
    return text;
}

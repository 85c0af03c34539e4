"""The four meaning-research tables (tab-separated, one row per word)."""

import categories as C
import elements
from texts import fit

PLACEHOLDER = "－"   # stands for an unknown value: a field may not be empty


def _field(text, limit=300):
    text = " ".join(str(text).replace("\t", " ").split())
    return fit([text], "", limit) if text else PLACEHOLDER


def _row(fields):
    return "\t".join(_field(f) for f in fields)


class Domains:
    """The rows of a research domain: real words whose category a judge or
    WordNet's sense gave (an animal is a noun.animal or one of its parts, a
    plant a noun.plant …), never a keyword alone; chemistry by the chemistry
    categories of 特殊."""

    def __init__(self, classifier):
        self.clf = classifier

    @staticmethod
    def _of(rows, major):
        m = C.MAJORS.index(major)
        return [r for r in rows if r["real"] and r["major"] == m and r["by"] in ("wordnet", "judged")]

    def animals(self, rows):
        return self._of(rows, "动物")

    def plants(self, rows):
        return self._of(rows, "植物")

    @staticmethod
    def chemistry(rows):
        special = C.MAJORS.index("特殊")
        minors = {C.minor_index(special, n) for n in ("元素", "分子", "化学")}
        return [r for r in rows if r["real"] and r["major"] == special and r["minor"] in minors]


WORD_HEADER = ["词语", "拼音", "大类", "小类", "构词模式", "英语对照", "首字解释", "尾字解释"]


def word_table(rows):
    """rows: dicts of one entry each (word, pinyin, major, minor, formation,
    english, head, tail)."""
    lines = ["\t".join(WORD_HEADER)]
    for r in rows:
        lines.append(_row([r["word"], r["pinyin"], C.MAJORS[r["major"]],
                           C.MINORS[r["major"]][r["minor"]], C.FORMATIONS[r["formation"]],
                           r["english"], r["head"], r["tail"]]))
    return lines


ELEMENT_HEADER = ["词语", "元素", "符号", "原子序数", "英文名", "元素读音", "字义"]


def element_table(cedict, gb, first_entry_of):
    """One row per element whose character heads a table entry; the row's
    word is that character's first entry."""
    found = elements.element_chars(cedict, gb)
    lines = ["\t".join(ELEMENT_HEADER)]
    for num, sym, names in elements.ELEMENTS:
        if num not in found:
            continue
        ch, entry = found[num]
        row = first_entry_of.get(ch)
        if row is None:
            continue
        word, py = row
        reading = " ".join("%s%d" % s for s in entry.syllables)
        lines.append(_row([word, ch, sym, num, names[0], reading,
                           "; ".join(entry.defs[:3])]))
    return lines

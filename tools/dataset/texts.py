"""Line texts of an entry: explanation, pinyin, character glosses and a
short English equivalent."""

import unicodedata

import pinyin

LINE_LIMIT = 1198


def gbk(text):
    """GBK bytes; characters GBK lacks lose their accents or become '?'."""
    out = bytearray()
    for ch in text:
        try:
            out += ch.encode("gbk")
        except UnicodeEncodeError:
            base = unicodedata.normalize("NFKD", ch).encode("ascii", "ignore")
            out += base if base else b"?"
    return bytes(out)


def fit(parts, sep, limit=LINE_LIMIT):
    """Join parts while the GBK text stays within limit bytes."""
    text = ""
    for p in parts:
        cand = p if not text else text + sep + p
        if len(gbk(cand)) > limit:
            break
        text = cand
    if not text and parts:
        b = gbk(parts[0])[:limit]
        text = b.decode("gbk", errors="ignore")
    return text


class CharGlosses:
    """The senses of a character in one toned reading: CC-CEDICT's
    single-character entries of that reading (of that syllable when no
    entry has the tone), else Unihan's kDefinition, else the meaning of the
    radical it is."""

    def __init__(self, cedict, senses, unihan_definitions, radicals):
        self.lines = {}
        for e in cedict:
            if len(e.simp) == 1 and e.syllables[0][0]:
                self.lines.setdefault(e.simp, []).append(e)
        self.senses = senses
        self.definitions = unihan_definitions
        self.radicals = dict(radicals)

    def of(self, char, syl, tone):
        lines = self.lines.get(char, [])
        chosen = [e for e in lines if e.syllables[0] == (syl, tone)] or \
            [e for e in lines if e.syllables[0][0] == syl]
        found = []
        for e in sorted(chosen, key=lambda e: e.proper):
            found += [d for d in self.senses.resolve(e.defs, char) if d not in found]
        plain = [d for d in found if not d.startswith(("surname", "used in"))]
        found = plain + [d for d in found if d not in plain]
        if not found and self.definitions.get(char):
            found = [d.strip() for d in self.definitions[char].split(";")]
        if not found and char in self.radicals:
            found = ["(radical) " + self.radicals[char]]
        return "; ".join(found[:4]).replace("|", "/") if found else "-"


def explanation(e, glosses, via_senses):
    head, tail = e.char, e.next_char
    if e.word is not None:
        if e.word.source == "cedict":
            return fit(e.word.senses, "; ")
        return fit(["（jieba词典收词）%s: %s" % (head, glosses[0]), "%s: %s" % (tail, glosses[1])],
                   " | ")
    if e.virtual == "联字":
        return fit(["（虚拟词条）「%s」中相连的两字" % e.via] + via_senses, "; ")
    if e.virtual == "尾字":
        return fit(["（虚拟词条）「%s」的尾字" % e.via] + via_senses, "; ")
    return fit(["（虚拟词条）「%s」字: %s" % (head, glosses[0])], "; ")


def pinyin_line(e):
    if e.word is not None:
        (s0, t0), (s1, t1) = e.word.syls
    else:
        s0, t0, s1, t1 = e.reading.syl, e.reading.tone, e.next_reading.syl, e.next_tone
    return "%s %s" % (pinyin.tone_marked(s0, t0), pinyin.tone_marked(s1, t1))


def _short(senses):
    plain = [d for d in senses if not d.startswith(("CL:", "abbr. for"))]
    return (plain or senses or ["-"])[0]


def english(e, glosses, via_senses):
    if e.word is not None and e.word.source == "cedict":
        return fit([_short(e.word.senses)], "", 200)
    if e.virtual in ("联字", "尾字") and via_senses:
        return fit([_short(via_senses)], "", 200)
    first = glosses[0].split(";")[0].strip()
    second = glosses[1].split(";")[0].strip()
    if e.word is not None:
        return fit(["%s + %s" % (first, second)], "", 200)
    return fit([first], "", 200)

"""Two-character words: CC-CEDICT's, keyed by their toned syllables, and
the jieba dictionary's for characters that begin no CC-CEDICT word."""

from collections import defaultdict

NAME_TAGS = ("nr", "ns", "nt", "nz")   # jieba: personal, place, organisation, other names


class Word:
    def __init__(self, text, syls, source):
        self.text = text
        self.syls = syls          # ((syllable, tone), (syllable, tone))
        self.source = source      # "cedict" or "jieba"
        self.senses = []
        self.proper = True        # every CC-CEDICT line of it is a name
        self.order = 0
        self.freq = 0
        self.tag = ""
        self._common = 0

    def add_line(self, senses, proper):
        new = [s for s in senses if s not in self.senses]
        if proper:
            self.senses += new
        else:
            # Common senses before those of names (苹果: apple, then Apple Inc.).
            self.senses[self._common:self._common] = new
            self._common += len(new)
            self.proper = False


def cedict_words(cedict, jieba, senses, gb):
    """(text, syllables) -> Word.  Lines merge only when their toned
    readings agree; a line with no sense of its own (only "variant of"
    itself, or a reference that leads nowhere) adds nothing."""
    words = {}
    for e in cedict:
        if len(e.simp) != 2 or not set(e.simp) <= gb or any(s is None for s, _ in e.syllables):
            continue
        own = senses.resolve(e.defs, e.simp)
        if not own:
            continue
        key = (e.simp, tuple(e.syllables))
        w = words.get(key)
        if w is None:
            w = words[key] = Word(e.simp, key[1], "cedict")
            w.order = e.order
            w.freq, w.tag = jieba.get(e.simp, (0, ""))
        w.add_line(own, e.proper)
    return words


# Meaning radicals: characters sharing only one of these do not look alike.
_RADICALS = set("一丨丶丿乙亻氵扌忄犭艹辶阝纟讠钅饣礻衤冫冖宀广疒穴厂尸囗门口土木日月目石火灬"
                "禾竹米虫足车金女王贝言心山刂力又马鸟鱼页")


def _parts(ch, decomp):
    """The components of a character that are no meaning radical."""
    return {p for p in decomp.get(ch, ("", []))[1] if p not in _RADICALS} | {ch}


class TypoFinder:
    """A word differing from a much more frequent CC-CEDICT word in one
    character that looks alike (shares a component other than a radical:
    睛天 / 晴天, 伎两 / 伎俩) is taken for a typo."""

    def __init__(self, cedict_texts, decomp, jieba):
        self.decomp = decomp
        self.jieba = jieba
        self.others = defaultdict(set)   # (position, the other character) -> characters
        for t in cedict_texts:
            self.others[(0, t[1])].add(t[0])
            self.others[(1, t[0])].add(t[1])

    def _freq(self, text):
        return self.jieba.get(text, (0, ""))[0]

    def is_typo(self, text):
        for pos in (0, 1):
            ch = text[pos]
            mine = _parts(ch, self.decomp)
            for other in self.others[(pos, text[1 - pos])] - {ch}:
                right = text[:pos] + other + text[pos + 1:]
                if mine & _parts(other, self.decomp) and self._freq(right) >= 10 * self._freq(text):
                    return True
        return False


def jieba_words(jieba, cedict_texts, decomp, gb):
    """Candidate words of the jieba dictionary that CC-CEDICT lacks: no
    names (by the part-of-speech tag), no typos.  Their readings are
    decided later, with the converter."""
    typos = TypoFinder(cedict_texts, decomp, jieba)
    out = []
    for text, (freq, tag) in sorted(jieba.items()):
        if len(text) != 2 or not set(text) <= gb or text in cedict_texts:
            continue
        if tag.startswith(NAME_TAGS) or typos.is_typo(text):
            continue
        w = Word(text, None, "jieba")
        w.freq, w.tag, w.proper = freq, tag, False
        out.append(w)
    return out

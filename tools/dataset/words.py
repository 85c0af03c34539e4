"""Two-character words: CC-CEDICT's, keyed by their toned syllables, and
the jieba dictionary's for characters that begin no CC-CEDICT word."""

from collections import defaultdict

import learner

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
        self.trad = text          # traditional form (of the first dictionary line)
        self.hsk = None           # HSK 2.0 level, None when the word has none
        self.borrowed = False     # its second character's reading heads no entry
        self.everyday = True      # False: another line of the text has the everyday sense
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


def cedict_words(cedict, jieba, senses, gb, hsk):
    """(text, syllables) -> Word.  Lines merge only when their toned
    readings agree; a line with no sense of its own (only "variant of"
    itself, or a reference that leads nowhere) adds nothing, and neither
    does a vulgar one.  An HSK word that CC-CEDICT writes as a name (中国,
    北京) counts as a word.  A word whose first sense is a rare one has its
    everyday sense first (learner.EVERYDAY_SENSES)."""
    words = {}
    for e in cedict:
        if len(e.simp) != 2 or not set(e.simp) <= gb or any(s is None for s, _ in e.syllables):
            continue
        own = learner.clean_senses(senses.resolve(e.defs, e.simp))
        if not own:
            continue
        key = (e.simp, tuple(e.syllables))
        w = words.get(key)
        if w is None:
            w = words[key] = Word(e.simp, key[1], "cedict")
            w.order = e.order
            w.trad = e.trad
            w.freq, w.tag = jieba.get(e.simp, (0, ""))
            w.hsk = hsk.get(e.simp)
        w.add_line(own, e.proper)
    for w in words.values():
        w.senses = learner.everyday_senses(w.text, w.senses)
        if w.hsk:
            # Its name lines stay after the common ones (将军 the general
            # before the place name), but the word counts as a word.
            w.proper = False
    # A reviewed sense that the dictionary no longer has must be reviewed again.
    stale = sorted({w.text for w in words.values() if w.text in learner.EVERYDAY_SENSES} -
                   {w.text for w in words.values()
                    if w.senses and w.senses[0] == learner.EVERYDAY_SENSES.get(w.text, (None,))[0]})
    if stale:
        raise SystemExit("EVERYDAY_SENSES names no sense of: " + " ".join(stale))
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


SUFFIXES = "子儿头"


def jieba_words(jieba, cedict_texts, decomp, gb, hsk, surnames=frozenset(), glossed=frozenset()):
    """Candidate words of the jieba dictionary that CC-CEDICT lacks: no
    names (by the part-of-speech tag), no typos.  Their readings are
    decided later, with the converter.  jieba tags some plain words as
    personal names (峙立): the tag counts only when the first character is
    a surname.  A suffix word of a character with a meaning of its own
    (盅子, a cup) is no typo of a look-alike word (中子)."""
    typos = TypoFinder(cedict_texts, decomp, jieba)
    out = []
    for text, (freq, tag) in sorted(jieba.items()):
        if len(text) != 2 or not set(text) <= gb or text in cedict_texts:
            continue
        if tag.startswith(NAME_TAGS) and (not tag.startswith("nr") or text[0] in surnames):
            continue
        if typos.is_typo(text) and not (text[1] in SUFFIXES and text[0] in glossed):
            continue
        w = Word(text, None, "jieba")
        w.freq, w.tag, w.proper = freq, tag, False
        w.hsk = hsk.get(text)
        out.append(w)
    return out


def hosts(cedict, jieba, senses, texts):
    """text -> (longer word, its senses): for each of texts, the most
    frequent longer CC-CEDICT word (no name) that holds it, whose senses
    lend a jieba pair its meaning."""
    best = {}
    for e in cedict:
        if e.proper or len(e.simp) < 3:
            continue
        rank = (-jieba.get(e.simp, (0, ""))[0], e.order)
        for i in range(len(e.simp) - 1):
            t = e.simp[i:i + 2]
            if t in texts and (t not in best or rank < best[t][0]):
                best[t] = (rank, e)
    out = {}
    for t, (_, e) in sorted(best.items()):
        own = learner.clean_senses(senses.resolve(e.defs, e.simp))
        if own:
            out[t] = (e.simp, own)
    return out

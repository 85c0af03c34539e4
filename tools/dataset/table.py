"""Choice of the 7476 entries: one reading per GB2312 character, the most
common second readings of polyphonic characters, and each entry's word."""

import math
from collections import Counter, defaultdict

import pinyin
from sources import split_syllable

TABLE_SIZE = 7476
COMMON_CHARS = 3500
COMMON_ENTRIES = 3800


class Reading:
    """One toneless reading of a character with its usage in CC-CEDICT."""

    def __init__(self, char, syl):
        self.char = char
        self.syl = syl
        self.usage = 0.0        # weighted count of words using it
        self.words = 0          # number of multi-character words using it
        self.common_use = False  # used outside proper names
        self.tones = defaultdict(float)
        self.tone_words = defaultdict(int)   # multi-character words per tone
        self.defs = []          # definitions of the single-character entries
        self.code = None
        self.fallback = False   # reading not from CC-CEDICT

    @property
    def proper_only(self):
        return not self.common_use


class Word:
    """A two-character CC-CEDICT word (all lines with the same simplified
    form and reading merged)."""

    def __init__(self, text, syls, tones):
        self.text = text
        self.syls = syls
        self.tones = tones
        self.defs = []
        self.proper = True
        self.order = None
        self.freq = 0
        self.pos = ""
        self.source = "cedict"
        self.common_defs = 0     # leading definitions from non-name lines

    @property
    def variant_only(self):
        return all(d.startswith(("variant of", "old variant of", "see ", "used in", "surname"))
                   or d.startswith("(old)") for d in self.defs)


class Entry:
    def __init__(self, reading):
        self.reading = reading
        self.char = reading.char
        self.code = reading.code
        self.word = None         # Word, or None for a virtual entry
        self.next_char = None
        self.next_reading = None
        self.virtual = None      # minor name of a virtual entry
        self.via = None          # the word a virtual pairing comes from
        self.primary = False
        self.tone = None         # set for a tone-only second reading
        self.kind = "main"       # main, syllable, tonal or further


def _weight(freq):
    return 1.0 + math.log10(1.0 + freq)


def _fallback_syllables(ch, known, junda, radicals, decomp, rank):
    """Readings for the few characters CC-CEDICT lacks: Jun Da's list, then
    the full form of a radical variant, then the sound component of the
    character's decomposition (right part of a left-right character, else
    the first part; a part without a reading of its own lends the reading
    of the most frequent character built the same way)."""
    if ch in junda and junda[ch][1] and junda[ch][1][0]:
        return [junda[ch][1][0]]
    meaning = dict(radicals).get(ch)
    if meaning:
        for form, m in radicals:
            if m == meaning and form != ch and form in known:
                return [known[form]]
    if ch in decomp:
        layout, parts = decomp[ch]
        parts = list(reversed(parts)) if layout.startswith("a") else parts
        for pos, part in enumerate(parts[:1]):
            if part in known:
                return [known[part]]
            idx = decomp[ch][1].index(part)
            similar = sorted((rank.get(c, 1 << 30), c) for c, (lay, ps) in decomp.items()
                             if c != ch and lay == layout and len(ps) > idx and ps[idx] == part
                             and c in known)
            if similar:
                return [known[similar[0][1]]]
    return []


def build_readings(cedict, jieba, gb_chars, junda=None, radicals=(), decomp=None):
    gb = set(gb_chars)
    readings = {}   # (char, syl) -> Reading
    for e in cedict:
        multi = len(e.simp) > 1
        w = _weight(jieba.get(e.simp, (0, ""))[0]) if multi else 0.25
        for ch, (syl, tone) in zip(e.simp, e.syllables):
            if ch not in gb or syl is None or pinyin.encode(syl) is None:
                continue
            r = readings.get((ch, syl))
            if r is None:
                r = readings[(ch, syl)] = Reading(ch, syl)
            r.usage += w
            r.tones[tone] += w
            if multi:
                r.words += 1
                r.tone_words[tone] += 1
            if not e.proper:
                r.common_use = True
            if not multi:
                r.defs.extend(d for d in e.defs if d not in r.defs)
    # A few GB2312 characters are traditional forms that CC-CEDICT never
    # gives as simplified: take their readings from the traditional column.
    missing = gb - {c for c, _ in readings}
    for e in cedict:
        for ch, (syl, tone) in zip(e.trad, e.syllables):
            if ch not in missing or syl is None or pinyin.encode(syl) is None:
                continue
            r = readings.get((ch, syl))
            if r is None:
                r = readings[(ch, syl)] = Reading(ch, syl)
            r.usage += 0.25
            r.tones[tone] += 0.25
            if not e.proper:
                r.common_use = True
            if len(e.trad) == 1:
                r.defs.extend(d for d in e.defs if d not in r.defs)
    known = {}
    for e in cedict:
        if len(e.simp) == 1 and e.syllables[0][0]:
            known.setdefault(e.simp, "%s%d" % e.syllables[0])
    rank = {c: v[0] for c, v in (junda or {}).items()}
    missing = gb - {c for c, _ in readings}
    for ch in sorted(missing):
        for token in _fallback_syllables(ch, known, junda or {}, radicals, decomp or {}, rank):
            syl, tone, _ = split_syllable(token)
            if syl and pinyin.encode(syl):
                r = readings[(ch, syl)] = Reading(ch, syl)
                r.usage = 0.1
                r.tones[tone] = 0.1
                r.common_use = True
                r.fallback = True
    by_char = defaultdict(list)
    for r in readings.values():
        by_char[r.char].append(r)
    return by_char


def main_tone(r):
    return max(sorted(r.tones), key=lambda t: r.tones[t])


def char_order(gb_chars, junda):
    """GB2312 characters by Jun Da's frequency rank; unranked ones last in
    code order."""
    big = len(junda) + 1
    pos = {c: i for i, c in enumerate(gb_chars)}
    return sorted(gb_chars, key=lambda c: (junda[c][0] if c in junda else big, pos[c]))


def choose_readings(by_char, order, junda):
    """The main reading of every character (the most used one; Jun Da's
    order breaks ties) and all other readings, those found in words first,
    by usage.  Returns (char -> Reading, list of Readings)."""
    primary = {}
    extras = []
    rank = {c: i for i, c in enumerate(order)}
    for c in order:
        rs = by_char.get(c)
        if not rs:
            raise SystemExit("no reading for %s" % c)
        jd = [p.rstrip("12345").replace("u:", "v").lower() for p in junda.get(c, (0, [], ""))[1]]

        def key(r):
            jpos = jd.index(r.syl) if r.syl in jd else len(jd)
            return (-r.usage, jpos, r.syl)
        rs = sorted(rs, key=key)
        primary[c] = rs[0]
        extras.extend(rs[1:])

    def ekey(r):
        return (r.words == 0, -r.usage, rank[r.char], r.syl)
    return primary, sorted(extras, key=ekey)


def assign_codes(readings):
    for r in readings:
        r.code = pinyin.encode(r.syl, proper=r.proper_only)


def build_words(cedict, jieba, keys):
    """Two-character words whose characters both have a table reading.
    keys: (char, syl) -> Reading."""
    words = {}
    for e in cedict:
        if len(e.simp) != 2:
            continue
        (s0, t0), (s1, t1) = e.syllables
        if (e.simp[0], s0) not in keys or (e.simp[1], s1) not in keys:
            continue
        k = (e.simp, s0, s1)
        w = words.get(k)
        if w is None:
            w = words[k] = Word(e.simp, (s0, s1), (t0, t1))
            w.order = e.order
            f = jieba.get(e.simp)
            if f:
                w.freq, w.pos = f
        # Common senses before those of names (苹果: apple, then Apple Inc.).
        if not e.proper:
            w.proper = False
            new = [d for d in e.defs if d and d not in w.defs]
            w.defs[w.common_defs:w.common_defs] = new
            w.common_defs += len(new)
        else:
            w.defs.extend(d for d in e.defs if d and d not in w.defs)
    by_head = defaultdict(list)
    for w in words.values():
        by_head[(w.text[0], w.syls[0])].append(w)
    for lst in by_head.values():
        lst.sort(key=lambda w: (-w.freq, w.variant_only, w.proper, w.order))
    return by_head


def build_bigrams(cedict, jieba, keys):
    """Adjacent character pairs inside longer CC-CEDICT words, for entries
    that have no two-character word of their own."""
    pairs = {}
    for e in cedict:
        if len(e.simp) < 3:
            continue
        f = jieba.get(e.simp, (0, ""))[0]
        for i in range(len(e.simp) - 1):
            a, b = e.simp[i], e.simp[i + 1]
            sa, sb = e.syllables[i][0], e.syllables[i + 1][0]
            if (a, sa) not in keys or (b, sb) not in keys or a == b:
                continue
            k = (a, sa)
            cand = (-f, e.order, b, sb, e.simp)
            if k not in pairs or cand < pairs[k]:
                pairs[k] = cand
    return pairs


def build_tails(by_head):
    """(char, syl) -> most common word that ends in that reading."""
    tails = {}
    for lst in by_head.values():
        for w in lst:
            if w.source != "cedict":
                continue
            k = (w.text[1], w.syls[1])
            if k not in tails or (-w.freq, w.order) < (-tails[k].freq, tails[k].order):
                tails[k] = w
    return tails


def add_corpus_words(by_head, jieba, leiden, cedict, primary, keys, by_char):
    """Two-character words that CC-CEDICT lacks, for characters that begin
    no CC-CEDICT word: the words of the jieba dictionary, and words of the
    Leiden Weibo list that also stand as a unit inside a longer CC-CEDICT or
    jieba word (兢兢 of 兢兢业业; the list alone holds too many fragments).
    Both characters take their main reading, so a head that CC-CEDICT reads
    in two ways in words, whose reading in the word is unsure, gets none."""
    known = {e.simp for e in cedict if len(e.simp) == 2}
    extra = defaultdict(list)
    inner = set()
    for text in [e.simp for e in cedict] + list(jieba):
        if len(text) >= 3:
            inner.update(text[i:i + 2] for i in range(len(text) - 1))
    lexicon = dict((t, (f, "")) for t, f in leiden.items() if len(t) == 2 and t in inner)
    lexicon.update(jieba)
    polyphonic = {c for c, n in Counter(c for c, _ in keys).items() if n > 1}
    polyphonic |= {c for c, rs in by_char.items() if sum(1 for r in rs if r.words) > 1}
    for text, (freq, pos) in sorted(lexicon.items()):
        if len(text) != 2 or text in known or text[0] not in primary or text[1] not in primary \
                or text[0] in polyphonic:
            continue
        h, t = primary[text[0]], primary[text[1]]
        if by_head.get((h.char, h.syl)):
            continue
        w = Word(text, (h.syl, t.syl), (main_tone(h), main_tone(t)))
        w.freq, w.pos, w.proper = freq, pos, pos.startswith("nr")
        w.source = "jieba" if text in jieba else "leiden"
        extra[(h.char, h.syl)].append(w)
    for k, lst in extra.items():
        lst.sort(key=lambda w: (w.source != "jieba", w.proper, -w.freq, w.text))
        by_head[k] = lst


def _assign(e, by_head, used, tonal_chars):
    k = (e.char, e.reading.syl)
    cands = by_head.get(k, ())
    if e.tone is not None:
        cands = [w for w in cands if w.tones[0] == e.tone]
    elif e.char in tonal_chars:
        # The first entry keeps the main tone's words.
        main = main_tone(e.reading)
        cands = sorted(cands, key=lambda w: w.tones[0] != main)
    for w in cands:
        if w.text not in used:
            e.word = w
            used.add(w.text)
            return True
    return False


def build_table(cedict, jieba, leiden, junda, gb_chars, radicals, decomp):
    by_char = build_readings(cedict, jieba, gb_chars, junda, radicals, decomp)
    order = char_order(gb_chars, junda)
    rank = {c: i for i, c in enumerate(order)}
    primary, extras = choose_readings(by_char, order, junda)
    n_extra = TABLE_SIZE - len(order)

    # Keys: every main reading, and the second syllables that begin a word.
    syllabic = [r for r in extras if r.words > 0]
    assign_codes(list(primary.values()) + syllabic)
    probe = {(r.char, r.syl): r for r in list(primary.values()) + syllabic}
    by_head = build_words(cedict, jieba, probe)
    starters = [r for r in syllabic if by_head.get((r.char, r.syl))]
    chosen = list(primary.values()) + starters
    keys = {(r.char, r.syl): r for r in chosen}
    by_head = build_words(cedict, jieba, keys)
    add_corpus_words(by_head, jieba, leiden, cedict, primary, keys, by_char)

    # Second entries, in this order while room is left:
    # 1. second syllables that begin a word, by usage;
    # 2. readings that differ from a main one only in tone (好 hǎo / hào)
    #    where words of both tones exist, by usage;
    # 3. a further common word of a reading, for the less frequent
    #    characters first, so that the first 3800 entries keep room for the
    #    3500 most frequent characters.
    # Entries 2 and 3 share the code of the character's first entry; chains
    # reach that first entry, the others show in lists and pages.
    seconds = [(r, None, None) for r in starters[:n_extra]]
    tonal = []
    for r in list(primary.values()) + starters:
        main = main_tone(r)
        heads = by_head.get((r.char, r.syl), ())
        for t in sorted(r.tone_words):
            if t in (main, 5) or not heads or heads[0].source != "cedict":
                continue
            if any(w.tones[0] == t for w in heads) and any(w.tones[0] != t for w in heads):
                tonal.append((-r.tones[t], rank[r.char], r.syl, t, r))
    tonal.sort(key=lambda x: x[:4])
    seconds += [(x[4], x[3], None) for x in tonal[:n_extra - len(seconds)]]

    def make_entries(seconds):
        by_c = defaultdict(list)
        for r, t, nth in seconds:
            by_c[r.char].append((r, t, nth))
        out = []
        for c in order:
            rs = [(primary[c], None, None)] + sorted(
                by_c[c], key=lambda x: (x[2] is not None, x[1] is not None, -x[0].usage,
                                        x[0].syl, x[1] or 0, x[2] or 0))
            for i, (r, t, nth) in enumerate(rs):
                e = Entry(r)
                e.primary = i == 0
                e.tone = t
                e.kind = ("main" if i == 0 else "further" if nth is not None
                          else "tonal" if t is not None else "syllable")
                out.append(e)
        return out

    tonal_chars = {r.char for r, t, _ in seconds if t is not None}
    entries = make_entries(seconds)
    used = set()
    for e in entries:
        _assign(e, by_head, used, tonal_chars)
    if len(seconds) < n_extra:
        more = []
        for e in entries:
            if e.word is None or e.word.source != "cedict":
                continue
            nxt = [w for w in by_head.get((e.char, e.reading.syl), ()) if w.text not in used]
            if nxt:
                more.append((rank[e.char] < COMMON_CHARS, -nxt[0].freq, rank[e.char],
                             e.reading.syl, e.reading))
        more.sort(key=lambda x: x[:4])
        seconds += [(x[4], None, 1) for x in more[:n_extra - len(seconds)]]
        entries = make_entries(seconds)
        used = set()
        for e in entries:
            _assign(e, by_head, used, tonal_chars)
        # A further-word entry whose word went to an earlier entry is dropped
        # for the next most common unused word of another reading.
        spare = [e for e in entries if e.word is None and not e.primary]
        if spare:
            drop = set(map(id, spare))
            entries = [e for e in entries if id(e) not in drop]
            has_further = {e.char for e in entries if e.kind == "further"}
            more = []
            for e in entries:
                if e.word is None or e.word.source != "cedict" or e.char in has_further:
                    continue
                nxt = [w for w in by_head.get((e.char, e.reading.syl), ()) if w.text not in used]
                if nxt:
                    more.append((rank[e.char] < COMMON_CHARS, -nxt[0].freq, rank[e.char],
                                 e.reading.syl, e))
            more.sort(key=lambda x: x[:4])
            for x in more[:len(spare)]:
                e0 = x[4]
                e = Entry(e0.reading)
                e.tone = None
                e.kind = "further"
                _assign(e, by_head, used, set())
                entries.insert(entries.index(e0) + 1, e)
    if len(entries) != TABLE_SIZE:
        raise SystemExit("table has %d entries" % len(entries))

    bigrams = build_bigrams(cedict, jieba, keys)
    tails = build_tails(by_head)
    for e in entries:
        k = (e.char, e.reading.syl)
        if e.word is not None:
            w = e.word
            e.next_char, e.next_reading = w.text[1], keys[(w.text[1], w.syls[1])]
        elif k in bigrams:
            _, _, b, sb, longer = bigrams[k]
            e.virtual, e.via = "联字", longer
            e.next_char, e.next_reading = b, keys[(b, sb)]
        elif k in tails:
            w = tails[k]
            e.virtual, e.via = "尾字", w.text
            e.next_char, e.next_reading = w.text[0], keys[(w.text[0], w.syls[0])]
        else:
            # A character found in no word leads on to 字 ("the character X").
            e.virtual = "单字"
            e.next_char, e.next_reading = "字", primary["字"]
    gb = set(gb_chars)
    info = {"second_syllables": len(extras),
            "starting_chars": len({e.simp[0] for e in cedict if len(e.simp) == 2
                                   and e.simp[0] in gb and e.simp[1] in gb})}
    return entries, keys, info

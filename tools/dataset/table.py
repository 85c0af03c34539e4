"""Choice of the 7476 entries: the main reading of every GB2312 character,
the second readings that matter most, further words where room is left,
and each entry's word."""

import re
from collections import defaultdict

import converter
import learner
import pinyin
from sources import split_syllable

TABLE_SIZE = 7476
COMMON_CHARS = 3500
COMMON_ENTRIES = 3800
# A second reading without any word still gets an entry when the corpus
# meets it this often (得 děi …): it is one a reader must know.
VIRTUAL_SECOND_MIN = 100


class Reading:
    """A character in one toned reading."""

    def __init__(self, char, syl, tone, pinlu=0, main=False):
        self.char, self.syl, self.tone = char, syl, tone
        self.pinlu = pinlu
        self.main = main
        self.fallback = False     # no Unihan reading: taken from CC-CEDICT or the sound part
        self.code = pinyin.encode(syl)

    @property
    def key(self):
        return (self.char, self.syl)


class Entry:
    def __init__(self, reading, kind):
        self.reading = reading
        self.char = reading.char
        self.code = reading.code
        self.kind = kind          # main, second (another reading) or further (another word)
        self.word = None          # words.Word, or None for a virtual entry
        self.next_char = None
        self.next_reading = None  # the Reading of the next character
        self.next_syl = None      # its syllable in this word (the key may be another one's)
        self.next_tone = None     # its tone in this word
        self.virtual = None       # minor name of a virtual entry
        self.via = None           # the word a virtual pairing comes from

    @property
    def primary(self):
        return self.kind == "main"


def char_order(gb_chars, junda):
    """GB2312 characters by Jun Da's frequency rank; unranked ones last in
    code order."""
    big = len(junda) + 1
    pos = {c: i for i, c in enumerate(gb_chars)}
    return sorted(gb_chars, key=lambda c: (junda[c][0] if c in junda else big, pos[c]))


def _fallback(ch, cedict, junda, radicals, decomp):
    """A reading for the characters Unihan cannot read in a codable
    syllable: CC-CEDICT, Jun Da's list, the full form of a radical variant,
    or the sound component of the character."""
    for e in cedict:
        if e.simp == ch and e.syllables[0][0] and pinyin.encode(e.syllables[0][0]):
            return e.syllables[0]
    tokens = []
    if ch in junda and junda[ch][1] and junda[ch][1][0]:
        tokens = [junda[ch][1][0]]
    meaning = dict(radicals).get(ch)
    for form, m in radicals if meaning and not tokens else ():
        if m == meaning and form != ch:
            return _fallback(form, cedict, junda, (), decomp)
    for part in decomp.get(ch, ("", []))[1][-1:] if not tokens else ():
        return _fallback(part, cedict, junda, (), {})
    for t in tokens:
        syl, tone, _ = split_syllable(t)
        if syl and pinyin.encode(syl):
            return syl, tone
    return None


def build_readings(char_readings, gb_chars, cedict, junda, radicals, decomp):
    """char -> [main Reading, other Readings ...]."""
    out = {}
    for ch in gb_chars:
        cr = char_readings.get(ch)
        if cr is None:
            syl, tone = _fallback(ch, cedict, junda, radicals, decomp)
            out[ch] = [Reading(ch, syl, tone, main=True)]
            out[ch][0].fallback = True
            continue
        main = Reading(ch, cr.main[0], cr.main[1], cr.pinlu.get(cr.main, 0), main=True)
        out[ch] = [main] + [Reading(ch, s, t, cr.pinlu.get((s, t), 0)) for s, t in cr.others()]
    return out


class WordIndex:
    """The candidate words of every toned reading, best first."""

    def __init__(self, cedict_words, jieba_words, conv, aliases=None):
        self.aliases = aliases or {}          # (char, syl) -> syllables it is also read in
        self.by_head = defaultdict(list)      # (char, syl, tone) -> CC-CEDICT words
        for w in cedict_words.values():
            self.by_head[(w.text[0],) + w.syls[0]].append(w)
        self.jieba = defaultdict(list)        # char -> jieba words
        for w in jieba_words:
            self.jieba[w.text[0]].append(w)
        self.starters = {c for c, _, _ in self.by_head}
        self.conv = conv
        texts = [w.text for lst in self.by_head.values() for w in lst]
        texts += [w.text for w in jieba_words]
        self.reading = conv.read(texts)
        self._mark_everyday()

    def _mark_everyday(self):
        """Where one text has lines of two readings with the same first
        syllable, only the everyday one ranks as the text's word."""
        for lst in self.by_head.values():
            by_text = defaultdict(list)
            for w in lst:
                by_text[w.text].append(w)
            for text, same in by_text.items():
                if len(same) < 2:
                    continue
                best = learner.everyday_line(text, [w.syls for w in same], self.reading[text])
                for w in same:
                    w.everyday = w.syls == best

    @staticmethod
    def rank(w):
        """Learner value first: the everyday line of a text, HSK words by
        level (names among them count as words), then common words before
        names, then frequency."""
        return (not w.everyday, learner.level_rank(w.hsk), w.proper, w.borrowed, -w.freq,
                w.order)

    def head_agrees(self, w, reading):
        theirs = self.reading[w.text]
        return bool(theirs) and converter.agrees([(reading.syl, reading.tone)], theirs[:1])

    def agrees(self, w):
        """The converter reads the word so, or differs only where CC-CEDICT
        says the character is also read its way (谁 shéi, "also pr.
        [shui2]")."""
        theirs = self.reading[w.text]
        if converter.agrees(list(w.syls), theirs):
            return True
        if len(theirs) != len(w.syls):
            return False
        mine = [(s1, t) if s0 != s1 and s1 in self.aliases.get((ch, s0), ()) else (s0, t0)
                for ch, (s0, t0), (s1, t) in zip(w.text, w.syls, theirs)]
        return converter.agrees(mine, theirs)

    def candidates(self, reading, keys, readings_of):
        """Words for an entry of reading: its CC-CEDICT words whose next
        character in its reading there heads an entry and that the converter
        reads the same way; for a character that begins no CC-CEDICT word, jieba words
        that the converter reads with this reading and a next key."""
        out = []
        for w in self.by_head.get((reading.char, reading.syl, reading.tone), ()):
            # A second character whose reading heads no entry points at its
            # main entry instead (倔强 jué jiàng: 强's key is qiáng).
            w.borrowed = (w.text[1], w.syls[1][0]) not in keys
            # The converter must read the word so too (重点 is no word of
            # chóng; 琢磨 read zhuómó is not the zuómo of the dictionary line).
            if not self.agrees(w):
                continue
            out.append(w)
        out.sort(key=self.rank)
        if out or reading.char in self.starters or not reading.main:
            return out
        for w in sorted(self.jieba.get(reading.char, ()),
                        key=lambda w: (learner.level_rank(w.hsk), -w.freq, w.text)):
            theirs = self.reading[w.text]
            if len(theirs) != 2:
                continue
            w.borrowed = (w.text[1], theirs[1][0]) not in keys
            tail = [(r.syl, r.tone) for r in readings_of[w.text[1]]]
            if not converter.agrees([(reading.syl, reading.tone)], theirs[:1]) or \
                    not any(converter.agrees([t], theirs[1:]) for t in tail):
                continue
            second = theirs[1]
            if w.text[1] == "子":
                # 子 as a suffix is light (攮子, 榧子); CC-CEDICT, which would
                # say otherwise, has no line for these words.
                second = (second[0], 5)
            w.syls = ((reading.syl, reading.tone), second)
            out.append(w)
        return out


def choose_seconds(readings, order, index, keys, room):
    """Second entries in this order while room is left: (1) other readings
    the corpus counts (kHanyuPinlu), most frequent first, where they have a
    word, or are met at least VIRTUAL_SECOND_MIN times; (2) other readings
    of the standard dictionaries with a word, by the word's frequency.
    Returns the chosen Readings."""
    counted, listed = [], []
    rank = {c: i for i, c in enumerate(order)}
    for c in order:
        for r in readings[c][1:]:
            words = index.candidates(r, keys, readings)
            if r.pinlu and (words or r.pinlu >= VIRTUAL_SECOND_MIN):
                counted.append((-r.pinlu, rank[c], r.syl, r.tone, r))
            elif words:
                listed.append((-words[0].freq, rank[c], r.syl, r.tone, r))
    return [x[-1] for x in (sorted(counted) + sorted(listed))[:room]]


def choose_further(entries, index, keys, readings, used, order, seconds, room):
    """Readings that get one more entry each: first one per spare HSK word
    (beginners' levels first, common characters before rarer ones), then
    one per reading with a spare common word, the less frequent characters
    first.  The entries of the COMMON_CHARS most frequent characters must
    stay inside the first COMMON_ENTRIES entries, which bounds the further
    entries those characters get."""
    rank = {c: i for i, c in enumerate(order)}
    common = set(order[:COMMON_CHARS])
    common_room = COMMON_ENTRIES - COMMON_CHARS - sum(1 for r in seconds if r.char in common)
    learners, others = [], []
    for e in entries:
        if e.word is None or e.word.source != "cedict":
            continue
        r = e.reading
        spare = [w for w in index.candidates(r, keys, readings) if w.text not in used]
        graded = [w for w in spare if w.hsk]
        for w in graded:
            learners.append((learner.level_rank(w.hsk), rank[r.char], -w.freq, w.text, r))
        if spare and not graded:
            others.append((r.char in common, -spare[0].freq, rank[r.char], r.syl, r.tone, r))
    further, in_common = [], 0
    for x in sorted(learners, key=lambda x: x[:4]) + sorted(others, key=lambda x: x[:5]):
        if len(further) == room:
            break
        r = x[-1]
        if r.char in common:
            if in_common >= common_room:
                continue
            in_common += 1
        further.append(r)
    return further


def _assign(entries, index, keys, readings):
    """Every entry takes its best word that no earlier entry took."""
    used = set()
    for e in entries:
        e.word = None
        for w in index.candidates(e.reading, keys, readings):
            if w.text not in used:
                e.word = w
                used.add(w.text)
                break
    return used


def _arrange(order, readings, seconds, further):
    """Entries character by character: the main reading, its seconds by
    frequency, then the further entries."""
    by_char = defaultdict(list)
    for r in seconds:
        by_char[r.char].append(r)
    more = defaultdict(list)
    for r in further:
        more[r.char].append(r)
    out = []
    for c in order:
        out.append(Entry(readings[c][0], "main"))
        out += [Entry(r, "second") for r in sorted(by_char[c], key=lambda r: (-r.pinlu, r.syl, r.tone))]
        out += [Entry(r, "further") for r in more[c]]
    return out


def build_table(char_readings, cedict, jieba, cedict_words, jieba_words, conv, junda, gb_chars,
                radicals, decomp, hsk):
    readings = build_readings(char_readings, gb_chars, cedict, junda, radicals, decomp)
    order = char_order(gb_chars, junda)
    rank = {c: i for i, c in enumerate(order)}
    room = TABLE_SIZE - len(order)
    index = WordIndex(cedict_words, jieba_words, conv, also_read(cedict))

    # Keys first of every reading, then of the main and the chosen ones.
    all_keys = {r.key for rs in readings.values() for r in rs}
    seconds = choose_seconds(readings, order, index, all_keys, room)
    keys = {rs[0].key for rs in readings.values()} | {r.key for r in seconds}
    seconds = choose_seconds(readings, order, index, keys, room)
    keys = {rs[0].key for rs in readings.values()} | {r.key for r in seconds}
    entries = _arrange(order, readings, seconds, [])
    used = _assign(entries, index, keys, readings)
    further = choose_further(entries, index, keys, readings, used, order, seconds,
                             room - len(seconds))
    entries = _arrange(order, readings, seconds, further)
    _assign(entries, index, keys, readings)
    if len(entries) != TABLE_SIZE:
        raise SystemExit("table has %d entries" % len(entries))
    pair_virtual(entries, cedict, jieba, keys, readings, conv)
    info = {"readings": readings, "order": order, "index": index, "hsk": hsk,
            "seconds_counted": sum(1 for r in seconds if r.pinlu)}
    return entries, keys, info


def also_read(cedict):
    """(char, syllable) -> other syllables CC-CEDICT says the character is
    also read in ("also pr. [shui2]")."""
    out = defaultdict(set)
    for e in cedict:
        if len(e.simp) != 1 or not e.syllables[0][0]:
            continue
        for d in e.defs:
            for m in re.finditer(r"also pr\. \[([A-Za-z:]+)[1-5]?\]", d):
                other = m.group(1).lower().replace("u:", "v")
                out[(e.simp, e.syllables[0][0])].add(other)
    return out


def _reading_of(readings, char, syl, tone, keys):
    """The Reading a word's second character points at: its own reading
    when that heads an entry, else the character's main one."""
    rs = readings[char]
    own = next((r for r in rs if (r.syl, r.tone) == (syl, tone)), None) or \
        next((r for r in rs if r.syl == syl), None)
    return own if own is not None and own.key in keys else rs[0]


def pair_virtual(entries, cedict, jieba, keys, readings, conv):
    """Next characters: the word's second; for an entry without a word, the
    first character of the most frequent word the head ends (尾字: 了 of
    为了), else the character that follows the head inside the most
    frequent longer CC-CEDICT word (联字), else 字 ("the character X",
    单字)."""
    ending, inside = defaultdict(list), defaultdict(list)

    def offer(table, key, cand):
        table[key].append(cand)

    rude = learner.rude_texts(cedict)
    for e in cedict:
        if e.proper or any(s is None for s, _ in e.syllables):
            continue
        # No virtual entry stands for a rude or slang word (约吗), nor for
        # a saying that holds one (既要当婊子又要立牌坊).
        if any(learner.rude(d) or learner.slang(d) for d in e.defs) or \
                any(e.simp[i:i + 2] in rude for i in range(len(e.simp) - 1)):
            continue
        rank = (-jieba.get(e.simp, (0, ""))[0], e.order)
        if len(e.simp) == 2 and (e.simp[0], e.syllables[0][0]) in keys:
            offer(ending, (e.simp[1],) + e.syllables[1], rank + (e.simp[0], e.syllables[0], e.simp))
        for i in range(len(e.simp) - 1 if len(e.simp) >= 3 else 0):
            a, b = e.simp[i], e.simp[i + 1]
            if a != b and (b, e.syllables[i + 1][0]) in keys:
                offer(inside, (a,) + e.syllables[i], rank + (b, e.syllables[i + 1], e.simp))
    wanted = [(e.char, e.reading.syl, e.reading.tone) for e in entries if e.word is None]
    conv.read([c[-1] for k in wanted for table in (ending, inside) for c in table.get(k, ())])

    def best(table, k):
        """The most frequent word of the pairing that the converter reads
        with the head's reading too."""
        for cand in sorted(table.get(k, ())):
            word = cand[-1]
            theirs = conv.read([word])[word]
            at = word.find(k[0])
            if at < len(theirs) and converter.agrees([k[1:]], [theirs[at]]):
                return cand
        return None

    for e in entries:
        r = e.reading
        k = (r.char, r.syl, r.tone)
        end, mid = (best(ending, k), best(inside, k)) if e.word is None else (None, None)
        if e.word is not None:
            e.next_char, (syl, tone) = e.word.text[1], e.word.syls[1]
        elif end or mid:
            e.virtual = "尾字" if end else "联字"
            _, _, e.next_char, (syl, tone), e.via = end or mid
        else:
            e.virtual = "单字"
            e.next_char, syl, tone = "字", readings["字"][0].syl, readings["字"][0].tone
        e.next_syl, e.next_tone = syl, tone
        e.next_reading = _reading_of(readings, e.next_char, syl, tone, keys)

"""Line texts of an entry: explanation, pinyin, character glosses and a
short English equivalent."""

import re
import unicodedata

import learner
import pinyin
from words import SUFFIXES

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
        # A character's rude or slang senses (绿 "to cheat on") stay out too.
        found = [d for d in found if not (learner.rude(d) or learner.slang(d))]
        plain = [d for d in found if not d.startswith(("surname", "used in"))]
        found = plain + [d for d in found if d not in plain]
        if not found and self.definitions.get(char):
            found = [d.strip() for d in self.definitions[char].split(";")]
        if not found and char in self.radicals:
            found = ["(radical) " + self.radicals[char]]
        return "; ".join(found[:4]).replace("|", "/") if found else "-"


def _word_notes(w):
    """The traditional form where it differs and the HSK level."""
    notes = []
    if w.trad and w.trad != w.text:
        notes.append("trad. %s" % w.trad)
    if w.hsk:
        notes.append("HSK %d" % w.hsk)
    return notes


def explanation(e, glosses, via_senses, host=None):
    """All senses of the word with their classifiers, then its notes; for
    a jieba word its characters' senses and the longer word that holds it;
    for a virtual entry what it is and the senses of the word it comes
    from."""
    head, tail = e.char, e.next_char
    if e.word is not None:
        notes = _word_notes(e.word)
        tail_text = "".join("; " + n for n in notes)
        if e.word.source == "cedict":
            if not notes and len(e.word.senses) == 1:
                # One sense and nothing else to say would repeat the English
                # line: the characters' meanings tell how the word is made.
                parts = [_quoted(head, glosses[0]), _quoted(tail, glosses[1])]
                if parts != [head, tail]:
                    tail_text = "; from %s + %s" % tuple(parts)
            return fit(e.word.senses, "; ", LINE_LIMIT - len(gbk(tail_text))) + tail_text
        parts = ["（jieba词典收词）%s: %s" % (head, glosses[0]), "%s: %s" % (tail, glosses[1])]
        if host:
            parts.append("in %s: %s" % (host[0], "; ".join(host[1])))
        return fit(parts, " | ", LINE_LIMIT - len(gbk(tail_text))) + tail_text
    if e.virtual == "联字":
        return fit(["（虚拟词条）「%s」中相连的两字" % e.via] + via_senses, "; ")
    if e.virtual == "尾字":
        return fit(["（虚拟词条）「%s」的尾字" % e.via] + via_senses, "; ")
    return fit(["（虚拟词条）「%s」字: %s" % (head, glosses[0])], "; ")


def pinyin_line(e):
    if e.word is not None:
        (s0, t0), (s1, t1) = e.word.syls
    else:
        s0, t0, s1, t1 = e.reading.syl, e.reading.tone, e.next_syl, e.next_tone
    return "%s %s" % (pinyin.tone_marked(s0, t0), pinyin.tone_marked(s1, t1))


# Senses that are no meaning: pronunciation notes, pointers, "-".
_NO_MEANING = ("taiwan pr.", "also pr.", "pr. ", "used in", "see ", "variant of", "old variant",
               "cl:", "abbr. for", "-")
_PAREN = re.compile(r"\s*\([^()]*\)\s*")
# The unbracketed form of the note "(fig.)".
_FIGURATIVE = re.compile(r"^fig\.\s+")


def meaning(sense):
    """A sense that says what the word means, without its parenthesised
    labels and notes ("(coll.) boy" -> "boy", "fig. backbone" -> "backbone");
    "" for a pronunciation note or a pointer."""
    text = sense.strip()
    if not text or text.lower().startswith(_NO_MEANING):
        return ""
    bare = _PAREN.sub(" ", _FIGURATIVE.sub("", text)).strip(" ,;")
    return " ".join(bare.split()) if re.search(r"[A-Za-z]", bare) else text


def first_meaning(senses):
    """The first sense that says what the word means; a literal one ("lit.
    to gnaw a book") only when no other follows, as the word's use is what
    the sense after it says."""
    found = [m for m in map(meaning, senses) if m]
    plain = [m for m in found if not m.lower().startswith("lit.")]
    return (plain or found or [""])[0]


def _gloss_meaning(gloss):
    return first_meaning(gloss.split("; ")) if gloss and gloss != "-" else ""


def _quoted(char, gloss):
    m = _gloss_meaning(gloss)
    return '%s "%s"' % (char, m) if m else char


def english(e, glosses, via_senses, host=None):
    """A short equivalent: the first sense that says what the word means;
    for a jieba word the meaning of the longer word that holds it, else
    that it is a pair of characters; for a virtual entry that it is no
    word."""
    if e.word is not None and e.word.source == "cedict":
        found = first_meaning(e.word.senses)
        if found:
            return fit([found], "", 200)
    if e.word is not None:
        (_, t1) = e.word.syls[1]
        if e.next_char in SUFFIXES and t1 == 5 and _gloss_meaning(glosses[0]):
            return fit(["%s (%s with the suffix %s)" % (_gloss_meaning(glosses[0]), e.char,
                                                         e.next_char)], "", 200)
        if host and first_meaning(host[1]):
            return fit(['part of %s "%s"' % (host[0], first_meaning(host[1]))], "", 200)
        return fit(["a pair of characters: %s, %s" % (_quoted(e.char, glosses[0]),
                                                       _quoted(e.next_char, glosses[1]))], "", 200)
    head = _quoted(e.char, glosses[0])
    if e.virtual == "尾字":
        return fit(["not a word: %s, the last character of %s" % (head, e.via)], "", 200)
    if e.virtual == "联字":
        return fit(["not a word: %s followed by %s inside %s" % (head, e.next_char, e.via)], "", 200)
    return fit(["not a word: the character %s" % head], "", 200)

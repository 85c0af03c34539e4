"""Line texts of an entry: explanation, pinyin, character glosses and a
short English equivalent."""

import re
import unicodedata

import pinyin
from table import main_tone

LINE_LIMIT = 1198
_REF = re.compile(r"([^\s|\[\]/,;()]+)\|([^\s|\[\]/,;()]+)")


def clean(d):
    """A CC-CEDICT sense with traditional|simplified references reduced to
    the simplified form."""
    return _REF.sub(lambda m: m.group(2), d).strip()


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


def reading_gloss(reading, radical_meaning=None):
    defs = [clean(d) for d in reading.defs if d]
    plain = [d for d in defs if not d.startswith(("surname", "variant of", "old variant of", "used in",
                                                  "see "))]
    defs = plain + [d for d in defs if d not in plain]
    if not defs and radical_meaning:
        defs = ["(radical) " + radical_meaning]
    return "; ".join(defs[:4]) if defs else "-"


def word_defs(e):
    if e.word is None:
        return []
    return [clean(d) for d in e.word.defs if d]


def explanation(e, glosses, via_defs):
    head, tail = e.char, e.next_char
    if e.word is not None:
        if e.word.source == "cedict":
            return fit(word_defs(e), "; ")
        src = "jieba词典" if e.word.source == "jieba" else "Leiden微博词频"
        return fit(["（%s收词）%s: %s" % (src, head, glosses[0]), "%s: %s" % (tail, glosses[1])], " | ")
    if e.virtual == "联字":
        return fit(["（虚拟词条·联字）见于「%s」" % e.via] + via_defs, "; ")
    if e.virtual == "尾字":
        return fit(["（虚拟词条·尾字）「%s」多作词尾，见于「%s」" % (head, e.via)] + via_defs, "; ")
    return fit(["（虚拟词条·单字）%s: %s" % (head, glosses[0])], "; ")


def pinyin_line(e):
    if e.word is not None:
        w = e.word
        return "%s %s" % (pinyin.tone_marked(w.syls[0], w.tones[0]),
                          pinyin.tone_marked(w.syls[1], w.tones[1]))
    t0 = e.tone or main_tone(e.reading)
    return "%s %s" % (pinyin.tone_marked(e.reading.syl, t0),
                      pinyin.tone_marked(e.next_reading.syl, main_tone(e.next_reading)))


def english(e, glosses, via_defs):
    if e.word is not None and e.word.source == "cedict":
        defs = word_defs(e)
        short = [d for d in defs if not d.startswith(("CL:", "variant of", "old variant of"))] or defs
        return fit([short[0]], "; ", 200) if short else "-"
    if e.virtual in ("联字", "尾字") and via_defs:
        return fit([via_defs[0]], "; ", 200)
    first = glosses[0].split(";")[0].strip()
    second = glosses[1].split(";")[0].strip()
    if e.word is not None:
        return fit(["%s + %s" % (first, second)], "", 200)
    return fit([first], "", 200)

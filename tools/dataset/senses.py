"""The English senses of CC-CEDICT made readable: references reduced to the
simplified form with tone-marked pinyin, bare cross-references replaced by
the senses they point to."""

import re

import pinyin
from sources import split_syllable

_HAN = "\u3400-\u9fff\U00020000-\U0002ffff\u3007"
# 個|个[ge4] or 个[ge4] or 个: a reference to another entry.
_REF = re.compile(r"(?:[%s]+\|)?([%s]+)(?:\[([A-Za-z:0-9 ,·]+)\])?" % (_HAN, _HAN))
# Senses that only point elsewhere.
_CROSS = re.compile(r"^(?:see(?: also)?|(?:\w+ )?variant of|same as|also written|"
                    r"abbr\. for|abbr\. of|contracted form of)\s+(?:[%s]+\|)?([%s]+)"
                    r"(?:\[([A-Za-z:0-9 ,·]+)\])?\W*$" % (_HAN, _HAN), re.IGNORECASE)


def marked(numbered):
    """'Shan1 dong1 Sheng3' -> 'Shān dōng Shěng'; text that is no pinyin
    stays as it is."""
    out = []
    for token in numbered.split():
        syl, tone, upper = split_syllable(token)
        if syl is None or not re.fullmatch(r"[A-Za-z:]+[1-5]", token):
            return numbered
        text = pinyin.tone_marked(syl, tone)
        out.append(text[0].upper() + text[1:] if upper else text)
    return " ".join(out)


_BRACKET = re.compile(r"\[([A-Za-z:]+[1-5](?: [A-Za-z:]+[1-5])*)\]")


def reference(match):
    word, py = match.group(1), match.group(2)
    return word + ("[%s]" % marked(py) if py else "")


def readable(sense):
    """A sense with its references written 个[gè]."""
    text = _REF.sub(reference, sense)
    return _BRACKET.sub(lambda m: "[%s]" % marked(m.group(1)), text).strip()


def cross_reference(sense):
    """(word, syllables or None) when the sense does nothing but point to
    another entry, else None."""
    m = _CROSS.match(sense.strip())
    if not m:
        return None
    syls = None
    if m.group(2):
        syls = tuple(split_syllable(t)[:2] for t in m.group(2).split())
    return m.group(1), syls


class Senses:
    """Senses of every CC-CEDICT headword, to resolve cross-references."""

    def __init__(self, cedict):
        self.by_word = {}
        for e in cedict:
            self.by_word.setdefault(e.simp, []).append(e)

    def _target(self, word, syls):
        lines = self.by_word.get(word, [])
        exact = [e for e in lines if syls and tuple(e.syllables) == syls]
        loose = [e for e in lines if syls and [s for s, _ in e.syllables] == [s for s, _ in syls]]
        return exact or loose or lines

    def resolve(self, senses, own=None, depth=0):
        """Senses with every bare cross-reference replaced by the senses of
        its target; a reference to the word itself (own) is dropped, and one
        that leads nowhere too."""
        out = []
        for s in senses:
            ref = cross_reference(s)
            if ref is None:
                text = readable(s)
                if text and text not in out:
                    out.append(text)
                continue
            word, syls = ref
            if word == own or depth > 2:
                continue
            prefix = "abbr. for %s: " % word if s.lower().startswith(("abbr", "contracted")) else ""
            found = []
            for e in self._target(word, syls):
                found += [d for d in self.resolve(e.defs, word, depth + 1) if d not in found]
            if found:
                first = prefix + found[0]
                out += [d for d in [first] + found[1:] if d not in out]
        return out

"""Toned readings of the GB2312 characters, from Unihan.

A character's readings are those of a standard dictionary: 通用规范汉字字典
(kTGHZ2013), else 现代汉语词典 (kXHC1983, which also lists the sandhi forms
of 一 and 不 as readings of their own), else kMandarin, then kHanyuPinyin.  kHanyuPinlu
counts how often each reading occurs in a corpus of modern text: the most
frequent reading is the character's main one."""

import re
import unicodedata

import pinyin

_TONE_OF_MARK = {"\u0304": 1, "\u0301": 2, "\u030c": 3, "\u0300": 4}


def parse_marked(text):
    """'liǎo' -> ('liao', 3); 'le' -> ('le', 5); 'nǚ' -> ('nv', 3)."""
    tone = 5
    letters = []
    for ch in unicodedata.normalize("NFD", text.lower()):
        if ch in _TONE_OF_MARK:
            tone = _TONE_OF_MARK[ch]
        elif ch == "\u0308":          # the dots of ü
            letters[-1] = "v"
        elif ch.isalpha():
            letters.append(ch)
    return "".join(letters), tone


def _readings_of(value):
    """Readings in a Unihan value: 'le(30101) liǎo(654)' or
    '0684.060:le 0711.150:liǎo' or '10048.060:liǎo,le'."""
    out = []
    for token in value.split():
        token = token.split(":", 1)[-1]
        for part in token.split(","):
            part = re.sub(r"\(\d+\)$", "", part)
            r = parse_marked(part)
            if r[0] and r not in out:
                out.append(r)
    return out


def _pinlu(value):
    return {parse_marked(m.group(1)): int(m.group(2))
            for m in re.finditer(r"(\S+?)\((\d+)\)", value or "")}


class CharReadings:
    """The readings of one character."""

    def __init__(self, char, fields):
        self.char = char
        self.pinlu = _pinlu(fields.get("kHanyuPinlu"))
        standard = []
        for field in ("kTGHZ2013", "kXHC1983", "kMandarin", "kHanyuPinyin"):
            standard = _readings_of(fields.get(field, ""))
            if standard:
                self.source = field
                break
        self.standard = bool(standard) and self.source in ("kTGHZ2013", "kXHC1983")
        # Syllables without a final (m, n, ng, ê …) cannot be coded.
        self.readings = [r for r in standard if pinyin.encode(r[0])]
        mandarin = _readings_of(fields.get("kMandarin", ""))
        self.citation = next((r for r in mandarin if r in self.readings), None)
        self.main = self._main()

    def _main(self):
        if not self.readings:
            return None
        counted = [r for r in self.readings if self.pinlu.get(r)]
        if counted:
            return max(counted, key=lambda r: (self.pinlu[r], -self.readings.index(r)))
        return self.citation or self.readings[0]

    def others(self):
        return [r for r in self.readings if r != self.main]


def load(unihan, gb_chars):
    """Character -> CharReadings for every GB2312 character Unihan reads;
    the few it cannot read are left out (the caller falls back)."""
    out = {}
    for ch in gb_chars:
        cr = CharReadings(ch, unihan.get(ch, {}))
        if cr.main:
            out[ch] = cr
    return out

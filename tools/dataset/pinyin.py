"""Two-byte syllable codes and tone-marked pinyin.

A code is c0 c1: c0 names the initial (zh -> v, ch -> i, sh -> u; a syllable
without an initial takes the first letter of its final, a, e or o; y and w
stand for themselves), c1 is the final's code.  Decoding follows the reader's
PinyinOf rules, so initial(c0) + final(c1) must spell the syllable exactly.

An upper-case c0 marks a reading that CC-CEDICT uses only in proper names
(surnames, place names); PinyinOf then capitalises the syllable.

Spellings: u-umlaut is v ("lv", "nv"); "lüe"/"nüe" have no final of their own
and are spelt "lue"/"nue", the usual input-method spelling, which no other
syllable uses.  Syllables without a final ("m", "n", "ng", "hm", "hng") and ê
cannot be coded; readings with them are left out of the table.
"""

FINALS = ["a", "ai", "an", "ang", "ao", "e", "ei", "en", "eng", "er", "i",
          "ia", "ian", "iang", "iao", "ie", "in", "ing", "iong", "iu", "o",
          "ong", "ou", "u", "ua", "uai", "uan", "uang", "ue", "ui", "un",
          "uo", "v"]
FINAL_CODE = {f: chr(ord(":") + i) for i, f in enumerate(FINALS)}

INITIAL_CODE = {"zh": "v", "ch": "i", "sh": "u"}
for _l in "bpmfdtnlgkhjqxrzcsyw":
    INITIAL_CODE[_l] = _l


def _split(syl):
    for ini in ("zh", "ch", "sh"):
        if syl.startswith(ini):
            return ini, syl[2:]
    if syl[0] in "aeo":
        return "", syl
    return syl[0], syl[1:]


def spelling(syl):
    """Toneless lower-case syllable as it is coded ('lve' -> 'lue')."""
    if syl in ("lve", "nve"):
        return syl[0] + "ue"
    return syl


def encode(syl, proper=False):
    """Code of a toneless syllable, or None when it cannot be coded."""
    syl = spelling(syl)
    if not syl or not syl.isalpha():
        return None
    ini, fin = _split(syl)
    if fin not in FINAL_CODE:
        return None
    c0 = INITIAL_CODE.get(ini) if ini else syl[0]
    if c0 is None:
        return None
    if proper:
        c0 = c0.upper()
    code = c0 + FINAL_CODE[fin]
    assert decode(code).lower() == syl, (syl, code)
    return code


_DECODE_INITIAL = {"a": "", "e": "", "o": "", "i": "ch", "u": "sh", "v": "zh"}


def decode(code):
    """The reader's PinyinOf: toneless pinyin of a two-byte code."""
    c0, c1 = code[0], code[1]
    upper = "A" <= c0 <= "Z"
    c0 = c0.lower()
    if not ("a" <= c0 <= "z"):
        c0 = "z"
    if not (":" <= c1 <= "Z"):
        c1 = "Z"
    text = _DECODE_INITIAL.get(c0, c0) + FINALS[ord(c1) - ord(":")]
    if upper:
        text = text[0].upper() + text[1:]
    return text


_MARKS = {"a": "āáǎà", "e": "ēéěè", "i": "īíǐì", "o": "ōóǒò",
          "u": "ūúǔù", "ü": "ǖǘǚǜ"}


def tone_marked(syl, tone):
    """'zhuang', 4 -> 'zhuàng'; 'lv', 3 -> 'lǚ'; neutral tone unmarked."""
    s = syl.replace("v", "ü")
    if tone not in (1, 2, 3, 4):
        return s
    if "a" in s:
        i = s.index("a")
    elif "e" in s:
        i = s.index("e")
    elif "ou" in s:
        i = s.index("o")
    else:
        i = max(s.rfind(v) for v in "iouü")
    return s[:i] + _MARKS[s[i]][tone - 1] + s[i + 1:]


def self_check():
    assert decode("a:") == "a" and decode("i@") == "chei"
    assert decode("A:") == "A" and decode("oo") == "v" and decode("bo") == "bv"
    for syl in ("zhuang", "chi", "shi", "yi", "wu", "yu", "ju", "lv", "nv",
                "lue", "er", "ou", "e", "ang", "yong", "xiong", "gui", "liu",
                "dun", "wei", "you", "yue", "yun", "ying", "o", "yo"):
        assert decode(encode(syl)) == syl, syl
    assert decode(encode("zhang", True)) == "Zhang"
    assert encode("m") is None and encode("ng") is None and encode("hm") is None
    assert tone_marked("lv", 3) == "lǚ" and tone_marked("gui", 4) == "guì"
    assert tone_marked("liu", 2) == "liú" and tone_marked("de", 5) == "de"

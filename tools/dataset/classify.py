"""Class codes of the entries: the category from the meaning of the word's
first sense in WordNet, the part of speech from the sense's shape and the
jieba tag, the word-formation and semantic patterns from the senses of the
word and of its characters."""

import re

import categories as C
import wordnet

STOP = set("a an the of to or and in on for with by as at from be is sb sth one's oneself "
           "etc also used cl esp fig lit old e g i.e. into up out".split())
TOKEN = re.compile(r"[a-z]+")

# Part of speech of a word: jieba tag letter -> index into POS.
_TAG_POS = {"n": 0, "v": 1, "a": 2, "r": 3, "m": 4, "q": 4, "d": 5, "c": 6, "p": 7, "o": 8,
            "t": 0, "s": 0, "f": 0, "z": 2, "b": 2}
# Majors whose minors are nouns, verbs or adjectives (the reader's minorPosNames).
_NOUN_MAJORS = {1, 2, 3, 6, 10, 11, 12, 13}
_VERB_MAJORS = {4, 7, 8, 14}
_ADJ_MAJORS = {5, 9}

ANTONYMS = [("big", "small"), ("large", "small"), ("long", "short"), ("high", "low"),
            ("up", "down"), ("above", "below"), ("left", "right"), ("front", "back"),
            ("old", "new"), ("buy", "sell"), ("in", "out"), ("inside", "outside"),
            ("east", "west"), ("south", "north"), ("black", "white"), ("good", "bad"),
            ("more", "less"), ("many", "few"), ("early", "late"), ("thick", "thin"),
            ("rise", "fall"), ("open", "close"), ("give", "take"), ("come", "go"),
            ("hot", "cold"), ("male", "female"), ("father", "mother"), ("win", "lose"),
            ("life", "death"), ("heaven", "earth"), ("day", "night"), ("true", "false"),
            ("yes", "no"), ("first", "last"), ("begin", "end"), ("ask", "answer")]
_ANT = {a: b for a, b in ANTONYMS} | {b: a for a, b in ANTONYMS}

PREFIX_CHARS = set("老阿第初小")
SUFFIX_CHARS = set("子儿头们者性化家员然")


_LABELS = re.compile(r"\((?:bound form|coll\.|literary|dialect|old|slang|tw|formal|archaic|"
                     r"abbr\.|fig\.|lit\.|polite|humble|honorific|derog\.)\)|cl:[^;/]*|"
                     r"(?:old |erhua )?variant of \S+|contracted form of \S+|abbr\. for \S+|see \S+")


def _strip_labels(text):
    """A definition without register labels and cross-references."""
    return _LABELS.sub(" ", text.lower())


def tokens(text):
    """Content words of a definition, plural 's' dropped (fishes -> fish)."""
    out = []
    for t in TOKEN.findall(text.lower()):
        if t in STOP:
            continue
        if len(t) > 4 and t.endswith("es") and t[-3] in "sxh":
            t = t[:-2]
        elif len(t) > 3 and t.endswith("s") and not t.endswith(("ss", "us", "is")):
            t = t[:-1]
        out.append(t)
    return out


_ADMIN = re.compile(r"\b(county|city|province|prefecture|district|municipality|township)\b")
_PLACE = re.compile(r"\b(county|city|province|prefecture|district|municipality|township|town|"
                    r"village|mountains?|mt|river|lake|island|capital|country|region|place name)\b")
_PERSON = re.compile(r"\b(king|emperor|empress|general|poet|writer|novelist|philosopher|minister|"
                     r"painter|musician|composer|scholar|statesman|politician|actor|actress|"
                     r"singer|founder|prince|princess|warlord|chancellor|official)\b")
# Last characters that name the kind of a noun whatever WordNet says.
KIND_CHARS = {"鱼": ("动物", "鱼类"), "鸟": ("动物", "禽类"), "蛇": ("动物", "爬行")}
# A first sense that is a number ("ninety", "ten thousand"): 一般/数量.
_NUMBER = re.compile(r"^(?:one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|"
                     r"(?:thir|four|fif|six|seven|eigh|nine)teen|twenty|thirty|forty|fifty|"
                     r"sixty|seventy|eighty|ninety|hundred|thousand|million|billion)"
                     r"(?:[ -](?:one|two|three|four|five|six|seven|eight|nine|hundred|thousand|"
                     r"million|billion))*$")
_CONJUNCTIONS = {"although", "though", "because", "but", "however", "therefore", "so", "if",
                 "unless", "whether", "or", "and", "since", "while", "moreover", "furthermore",
                 "besides", "otherwise", "thus", "hence", "as long as", "even if", "even though",
                 "so that", "in order to", "as well as", "nevertheless", "consequently"}


def _english_pos(first, wn):
    """6 (conjunction) for an English conjunction; 5 (adverb) or 2
    (adjective) when the first sense is one English word (or a pair such as
    'at once') that WordNet's corpus meets mostly as an adverb or an
    adjective: 后来 "afterwards", 高兴 "happy"."""
    head = re.split(r"[;,]", re.sub(r"\([^)]*\)", " ", first))[0].strip(" .!?")
    if head in _CONJUNCTIONS:
        return 6
    if wn is None or not head or len(head.split()) > 2 or not re.fullmatch(r"[a-z' -]+", head):
        return None
    found = wn.main_pos(head)
    return {"adv": 5, "adj": 2}.get(found)


def word_pos(entry, word_defs, wn=None):
    """Index into POS: the English definition's own cues first, then the
    jieba tag, else a noun."""
    w = entry.word
    if w is None:
        return 9
    first = word_defs[0].lower() if word_defs else ""
    if "onomatopoeia" in first or "(onom.)" in first:
        return 8
    if first.startswith(("classifier", "measure word")):
        return 4
    if first.startswith("to ") or (first.startswith("(") and ") to " in first[:40]):
        return 1
    if first.startswith(("(adverb)", "(adv.)")):
        return 5
    if "interjection" in first or "exclamation" in first:
        return 9
    if first.startswith(("(adjective)", "(adj.)")):
        return 2
    english = _english_pos(first, wn) if w.source == "cedict" and not w.proper else None
    if english is not None:
        return english
    if w.tag:
        if w.tag.startswith(("nr", "ns", "nt", "nz")):
            return 0
        tag = w.tag[0]
        if tag in _TAG_POS:
            return _TAG_POS[tag]
    return 0


# Subject labels that open a CC-CEDICT sense, e.g. "(computing) mouse".
DOMAINS = {
    "computing": ("文化", "技艺"), "math": ("文化", "理论"), "mathematics": ("文化", "理论"),
    "physics": ("文化", "理论"), "geology": ("自然", "物体"), "astronomy": ("自然", "空间"),
    "meteorology": ("自然", "雨雪"), "botany": ("植物", "植株"), "zoology": ("动物", "个体"),
    "anatomy": ("人类", "筋骨"), "medicine": ("人类", "疾病"), "medical": ("人类", "疾病"),
"finance": ("社会", "财务"), "economics": ("社会", "财务"),
    "military": ("社会", "军事"), "law": ("社会", "刑法"), "legal": ("社会", "刑法"),
    "buddhism": ("社会", "宗教"), "taoism": ("社会", "宗教"), "religion": ("社会", "宗教"),
    "music": ("文化", "音乐"), "linguistics": ("文化", "语言"), "grammar": ("文化", "语言"),
    "sports": ("文化", "技艺"), "biology": ("动物", "个体"), "electricity": ("生产", "器械"),
    "mechanics": ("生产", "器械"), "architecture": ("生活", "建筑"), "philosophy": ("文化", "理论"),
}


# Meaning radicals that place a noun no keyword placed.
RADICAL_HINTS = {
    "鸟": ("动物", "禽类"), "隹": ("动物", "禽类"), "鱼": ("动物", "鱼类"), "虫": ("动物", "虫类"),
    "犭": ("动物", "兽类"), "豸": ("动物", "兽类"), "疒": ("人类", "疾病"), "衤": ("生活", "衣服"),
    "饣": ("生活", "食物"), "雨": ("自然", "雨雪"), "骨": ("人类", "筋骨"), "皿": ("生活", "皿器"),
}


class Classifier:
    # Later senses tried in WordNet when it does not know the first.
    LATER_SENSES = 2

    def __init__(self, char_pos, element_chars, decomp, wn):
        self.char_pos = char_pos          # char -> jieba tag
        self.decomp = decomp              # char -> (layout, parts)
        self.element_chars = element_chars
        self.wn = wn
        self.rules = []
        for major, minor, words, chars in C.RULES:
            mi = C.MAJORS.index(major)
            self.rules.append((mi, C.minor_index(mi, minor), set(words.split()), set(chars)))
        self.lex_rules = []
        for lexname, hypernym, major, minor in C.LEX_RULES:
            mj = C.MAJORS.index(major)
            self.lex_rules.append((lexname, hypernym, mj, C.minor_index(mj, minor)))
        self.by_wordnet = 0

    def wordnet_category(self, sense, pos, context=None):
        """(major, minor) of an English sense by the LEX_RULES, or None.
        context: words of the word's other senses and of its characters'
        meanings, which pick the WordNet sense of an ambiguous phrase."""
        wn_pos = {0: "noun", 1: "verb"}.get(pos)
        if wn_pos is None:
            return None
        for phrase in wordnet.head_phrases(sense, wn_pos):
            # One or two letters are no English word here ("as" would be
            # arsenic, "C" carbon): 又称 "also known as", formulas.
            if len(phrase.replace(" ", "")) <= 2 or phrase in STOP:
                continue
            found = self.wn.fitting_sense(wn_pos, phrase, context or {})
            if found is None:
                continue
            ancestors = set(found.lemmas)
            for lexname, hypernym, major, minor in self.lex_rules:
                if lexname == found.lexname and (hypernym == "*" or hypernym in ancestors):
                    if self._pos_fits(pos, major, minor) or major == 15:
                        return major, minor
            return None
        return None

    @staticmethod
    def context(defs, glosses):
        """Words that tell which WordNet sense a first sense means, with
        their weight: the notes of the first sense itself weigh most ("pupil
        (of the eye)"), then the other senses and the first meaning of each
        character."""
        weights = {}
        parts = [(2, defs[0] if defs else "")] + [(1, d) for d in defs[1:]] + \
            [(1, g.split(";")[0]) for g in glosses if g and g != "-"]
        for weight, text in parts:
            for t in wordnet.content_words(text):
                weights[t] = max(weights.get(t, 0), weight)
        return weights

    def _radical_hint(self, ch):
        """Category of a meaning radical among the parts of ch."""
        for part in self.decomp.get(ch, ("", []))[1]:
            if part in RADICAL_HINTS:
                return RADICAL_HINTS[part]
        return None

    @staticmethod
    def _pos_fits(pos, major, minor):
        mixed = (major == 0 and minor == 0) or (major == 5 and minor == 2)   # 数量, 颜色
        if pos == 0:
            # The activity minors (农业, 商业, 教育 …) also name fields.
            return major in _NOUN_MAJORS or major == 14 or mixed
        if pos == 1:
            return major in _VERB_MAJORS
        if pos == 2:
            return major in _ADJ_MAJORS or mixed
        if pos == 5:
            return major == 0
        return True

    def category(self, e, defs, pos, glosses=("", "")):
        """(major, minor) of an entry; last_source names the rule that gave
        it: fixed (a kind of word), domain (a subject label), name, wordnet,
        keyword, radical or home (the part of speech's default).  glosses:
        the senses of the head and the last character."""
        self.last_source = "fixed"
        special = C.MAJORS.index("特殊")
        if e.virtual:
            return special, C.minor_index(special, e.virtual)
        text = " ".join(defs).lower()
        first = defs[0].lower() if defs else ""
        w = e.word.text
        if "heavenly stem" in text or "earthly branch" in text or "sexagenary" in text or \
                "of the 60 year cycle" in first:
            return special, C.minor_index(special, "干支")
        # Chemistry by the first sense only: 尖酸 is "acid" in a later one.
        if w[0] in self.element_chars or w[1] in self.element_chars:
            if "chemical element" in first or "(chemistry)" in first or w[1] in "气":
                return special, C.minor_index(special, "元素")
        if re.search(r"\b(oxide|dioxide|chloride|sulfate|sulfide|hydroxide|carbonate|nitrate|"
                     r"molecule|molecular|acid|alkali|compound)\b", first):
            return special, C.minor_index(special, "分子")
        if "(chemistry)" in first or re.search(r"\bchemical\b", first):
            return special, C.minor_index(special, "化学")
        if first.startswith(("surname", "compound surname")):
            return special, C.minor_index(special, "姓氏")
        # jieba tags many common nouns as names: trust the tag only for a
        # name in CC-CEDICT or a word CC-CEDICT lacks.
        dated = re.search(r"\((\d+|\?)-(\d+|\?)\)", first)
        if dated and re.search(r"\b(dynasty|dynasties|period|era|reign|kingdom|empire|state)\b", first):
            return C.MAJORS.index("社会"), C.minor_index(13, "封建")
        if dated and re.search(r"\b(war|rebellion|uprising|revolt|battle|revolution)\b", first):
            return C.MAJORS.index("活动"), C.minor_index(14, "战争")
        # A name CC-CEDICT calls a place is one, whatever jieba's tag says
        # (嵊泗 "a county", 岱宗 "Mt Tai").
        # A people ("Dai ethnic group", "nomadic tribe") is a group, not a place.
        if e.word.proper and re.search(r"\b(ethnic group|tribes?|people of)\b", first):
            return C.MAJORS.index("社会"), C.minor_index(13, "群体")
        if e.word.proper and _PLACE.search(first):
            return C.MAJORS.index("社会"), C.minor_index(13, "市县" if _ADMIN.search(first) else "地名")
        # A date range marks a person's life only in a name (a common word's
        # sense may quote the years of an event).
        if (e.word.tag.startswith("nr") and (e.word.proper or e.word.source != "cedict")) \
                or (dated and e.word.proper) or (e.word.proper and _PERSON.search(first)):
            return special, C.minor_index(special, "姓字")
        if pos == 4 and first.startswith("classifier"):
            return special, C.minor_index(special, "量词")
        if "radical" in first and "kangxi" in text:
            return special, C.minor_index(special, "部首")
        if "onomatopoeia" in text or "(onom.)" in text or pos == 8:
            return 0, C.minor_index(0, "叠音" if w[0] == w[1] else "象声")
        if _NUMBER.match(first):
            return 0, C.minor_index(0, "数量")
        if pos == 3:
            return 0, C.minor_index(0, "指称")
        if pos == 6:
            return 0, C.minor_index(0, "连接")
        if pos == 7:
            return 0, C.minor_index(0, "介绍")

        first_t = tokens(_strip_labels(first))
        # Categories of the word's own part of speech first; any category
        # when none of those matches and the evidence is strong enough.
        domain = re.match(r"\(([a-z .]+)\)", first)
        self.last_source = "domain"
        if domain and domain.group(1).rstrip(".") in DOMAINS:
            ma, mi = DOMAINS[domain.group(1).rstrip(".")]
            if self._pos_fits(pos, C.MAJORS.index(ma), 0) or pos == 0:
                mj = C.MAJORS.index(ma)
                return mj, C.minor_index(mj, mi)
        self.last_source = "name"
        if e.word.proper:
            return C.MAJORS.index("社会"), C.minor_index(13, "地名")
        context = self.context(defs, glosses)
        found = self.wordnet_category(first, pos, context)
        if not found and e.word.source == "cedict":
            # A first sense WordNet does not know ("to relieve disaster
            # victims"): a later sense that it knows (…; "to provide relief").
            found = next(filter(None, (self.wordnet_category(d.lower(), pos, context)
                                       for d in defs[1:self.LATER_SENSES + 1])), None)
        # The last character names the kind of animal: 鳐鱼 "skate" is a
        # fish, not a skate to glide on.
        if pos in (0, 9) and w[1] in KIND_CHARS and "instrument" not in first and \
                (not found or C.MAJORS[found[0]] in ("生活", "生产")):
            mj = C.MAJORS.index(KIND_CHARS[w[1]][0])
            return mj, C.minor_index(mj, KIND_CHARS[w[1]][1])
        if found:
            self.by_wordnet += 1
            self.last_source = "wordnet"
            return found
        self.last_source = "keyword"
        # WordNet does not know the sense (or it is no noun or verb): the
        # keyword table over the first sense, for categories of the word's
        # part of speech only; the last character backs the evidence up.
        best = None
        for ma, mi, words, chars in self.rules:
            if not self._pos_fits(pos, ma, mi):
                continue
            score = 2 * sum(1 for t in first_t if t in words)
            if score and w[1] in chars:
                score += 1
            if score and (best is None or score > best[0]):
                best = (score, ma, mi)
        if best:
            return best[1], best[2]
        # No keyword: the meaning radical of the last character (鹭鸶, 猢狲).
        self.last_source = "radical"
        if pos in (0, 9):
            hint = self._radical_hint(w[1])
            if hint:
                mj = C.MAJORS.index(hint[0])
                return mj, C.minor_index(mj, hint[1])
        # Still nothing: a home by part of speech.
        self.last_source = "home"
        if pos == 1:
            return C.MAJORS.index("活动"), C.minor_index(14, "另外")
        if pos == 2:
            return C.MAJORS.index("品貌"), C.minor_index(9, "其他")
        if pos == 5:
            return 0, C.minor_index(0, "情态")
        if pos == 4:
            return 0, C.minor_index(0, "数量")
        if e.word.proper or e.word.tag.startswith("ns"):
            return C.MAJORS.index("社会"), C.minor_index(13, "地名")
        return C.MAJORS.index("文化"), C.minor_index(12, "类别")

    def formation(self, e, defs, pos, head_gloss, tail_gloss):
        """Word-formation pattern of an entry."""
        if e.virtual:
            return {"联字": 20, "尾字": 21}.get(e.virtual, 22)
        w = e.word
        text = " ".join(defs).lower()
        if w.text[0] == w.text[1]:
            return 16
        if "onomatopoeia" in text or "(onom.)" in text or pos == 8:
            return 17
        if re.search(r"\b(loanword|transliteration|phonetic)\b", text) or "(loan" in text:
            return 18
        if w.proper or w.tag.startswith(("nr", "ns", "nt")):
            return 22
        hg, tg = head_gloss.lower(), tail_gloss.lower()
        if ("used in " + w.text) in hg or ("used in " + w.text) in tg or "used in" in hg and "used in" in tg:
            return 19
        if (w.text[1] in SUFFIX_CHARS and w.syls[1][1] == 5) or w.text[0] in PREFIX_CHARS and w.syls[0][1] == 5:
            return 14
        if w.text[1] in "子儿们" and w.syls[1][1] == 5:
            return 14
        h1 = set(tokens(hg.split(";")[0])) if hg else set()
        t1 = set(tokens(tg.split(";")[0])) if tg else set()
        ha, ta = set(tokens(hg)), set(tokens(tg))
        if h1 & t1:
            return 0
        # "bow and arrow": the two characters named side by side.
        for x, y in re.findall(r"\b([a-z]+) (?:and|or|&) ([a-z]+)\b", text):
            x, y = tokens(x), tokens(y)
            if x and y and x[0] in ha and y[0] in ta:
                return 5 if _ANT.get(x[0]) == y[0] else 4
        for a in ha:
            if _ANT.get(a) in ta:
                return 5
        if ha & ta:
            return 1
        ph = self.char_pos.get(w.text[0], "")[:1]
        pt = self.char_pos.get(w.text[1], "")[:1]
        if not ph:
            ph = "v" if hg.startswith("to ") else "n"
        if not pt:
            pt = "v" if tg.startswith("to ") else "n"
        if ph == "v" and pt == "n":
            return 12
        if ph == "v" and pt in "va" and pos == 1:
            return 13
        if ph == "n" and pt == "v" and pos != 1:
            return 15
        if ph in "mq":
            return 8
        if ph == "a" and pt == "n":
            return 9
        if ph == "d":
            return 10
        if ph == "n" and pt == "n":
            wt = set(tokens(text))
            if t1 & wt:
                return 6
            # Only the first character's sense survives (国家: country).
            return 3 if h1 & wt else 7
        if ph == pt and ph in "va":
            return 2
        if pt == "n":
            return 11
        return 23

    @staticmethod
    def semantic(e, defs, head_gloss, tail_gloss):
        if e.virtual:
            return 6
        text = " ".join(defs).lower()
        if "(fig.)" in text or "figurative" in text:
            return 5
        wt = set(tokens(text))
        h = [t for t in tokens(head_gloss.split(";")[0])]
        t = [t for t in tokens(tail_gloss.split(";")[0])]
        first = set(tokens(defs[0])) if defs else set()
        if first and (first == set(h) or first == set(t)):
            return 3
        hi, ti = bool(set(h) & wt), bool(set(t) & wt)
        if hi and ti:
            return 0
        if hi:
            return 1
        if ti:
            return 2
        if set(tokens(head_gloss)) & wt and set(tokens(tail_gloss)) & wt:
            return 4
        return 6


def class_digit(index, e):
    """Third grouping level: the entry's band of the table (the 2700, 3800,
    5000 and 6200 entries the pages offer), and 9 for virtual entries."""
    if e.virtual:
        return 9
    for digit, limit in enumerate((1000, 2000, 2700, 3800, 5000, 6200), start=1):
        if index < limit:
            return digit
    return 7


def encode(major, minor, digit, semantic, formation, sub):
    n = (major + 1) * 32 + (minor + 1)
    f = (formation + 1) * 32 + (sub + 1)
    return "%d%03d%s%03d" % (digit, n, chr(ord("1") + semantic), f)


def decode(code):
    """The reader's Decode rules."""
    n, f = int(code[1:4]), int(code[5:8])
    return {"major": (n >> 5) - 1, "minor": (n & 31) - 1, "digit": ord(code[0]) - 49,
            "semantic": ord(code[4]) - 49, "formation": (f >> 5) - 1, "sub": (f & 31) - 1}

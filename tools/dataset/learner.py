"""What a learner needs first: the HSK level of a word, the senses no
learner's table shows (vulgar, obscene, slang), the everyday line of a
word that CC-CEDICT gives in two readings of the same first syllable, and
the everyday sense of a word whose dictionary line opens with a rare one."""

import re

# HSK 2.0 has six levels; levels 1-3 are the words a beginner meets first.
BEGINNER_LEVEL = 3
NO_LEVEL = 7

# A register label naming a rude or slang sense ("(vulgar)", "(Internet
# slang)", "(slang, jocular …)"), but not the Latin "vulgaris".
_RUDE_LABEL = re.compile(r"\([^()]*\b(?:vulgar|offensive|obscene)\b[^()]*\)", re.IGNORECASE)
_SLANG_LABEL = re.compile(r"\([^()]*\bslang\b[^()]*\)", re.IGNORECASE)
# Senses about sex acts or swearing, which CC-CEDICT does not always label.
_RUDE_WORDS = re.compile(r"\b(?:fuck\w*|cunt|cunnilingus|fellatio|blowjob|masturbat\w*|orgasm\w*|"
                         r"ejaculat\w*|sodomy|sodomi[sz]e|pornograph\w*|porn|sexual intercourse|"
                         r"have sex|having sex|make love|bastard|son of a bitch|bitch|bullshit|shit|"
                         r"crap|piss\w*|asshole|dickhead|slut|whore\w*)\b",
                         re.IGNORECASE)


def rude(sense):
    """A vulgar or obscene sense: a whole dictionary line with one is kept
    out of the table."""
    return bool(_RUDE_LABEL.search(sense) or _RUDE_WORDS.search(sense))


def rude_texts(cedict):
    """The two-character texts of CC-CEDICT lines with a rude sense: no
    jieba word and no longer word holding one stands in for them."""
    return {e.simp for e in cedict if len(e.simp) == 2 and any(map(rude, e.defs))}


def slang(sense):
    return bool(_SLANG_LABEL.search(sense))


def clean_senses(senses):
    """The senses of one dictionary line a learner may see: none when the
    line has a vulgar or obscene sense; slang senses dropped."""
    if any(rude(s) for s in senses):
        return []
    return [s for s in senses if not slang(s)]


def level_rank(level):
    """Sort rank of an HSK level: 1-3 in order, then 4-6 together, then
    words of no level."""
    if level and level <= BEGINNER_LEVEL:
        return level
    return BEGINNER_LEVEL + 1 if level else BEGINNER_LEVEL + 2


# Texts where the neutral-tone line is not the everyday word, with the
# reason of each choice (reviewed by hand over the most frequent texts).
# text -> ((syllable, tone) of the second character, reason).
EVERYDAY_OVERRIDES = {
    "不是": (("shi", 4), "the negated copula 'is not'; bù shi 'fault' is rare"),
    "过去": (("qu", 4), "HSK 3 'the past'; guò qu is a verb complement, no word alone"),
    "土地": (("di", 4), "'land, soil'; tǔ di is the local god"),
    "分子": (("zi", 3), "'member of a group'; fèn zi 'share of expenses' is rare"),
    "女人": (("ren", 2), "'woman'; nǚ ren 'wife' is dialectal"),
    "说道": (("dao", 4), "the verb of narration 'to say'"),
    "言语": (("yu", 3), "'speech, language'; yán yu 'to speak' is dialectal"),
    "冷战": (("zhan", 4), "'cold war'; lěng zhan 'shiver' is colloquial"),
    "温和": (("he", 2), "HSK 6 'mild, gentle'; wēn huo 'lukewarm' is colloquial"),
    "老公": (("gong", 1), "'husband'; lǎo gong 'eunuch' is historical"),
    "乖乖": (("guai", 1), "'well-behaved'; the neutral line is an exclamation"),
    "下水": (("shui", 3), "'to go into the water'; xià shui 'offal' is a cook's word"),
    "德行": (("xing", 2), "'morality and conduct'; dé xing is a colloquial insult"),
    "利害": (("hai", 4), "'pros and cons'; lì hai is a variant of 厉害"),
    "跟前": (("qian", 2), "'in front of'; gēn qian 'at one's side' is colloquial"),
    "开通": (("tong", 1), "'to open (a line, a service)'; kāi tong 'open-minded' is rarer"),
}


def everyday_line(text, lines, conv_reading):
    """Of several toned readings of one text that share the first syllable
    and tone, the one of the everyday sense: an override; else the one with
    the neutral second syllable, CC-CEDICT's mark of the colloquial word
    (东西 dōng xi "thing" beside dōng xī "east and west", 结实 jiē shi
    "sturdy", 告诉 gào su "to tell"); else the one the converter reads tone
    for tone; else the first in the dictionary.  lines: the candidate
    syllable tuples."""
    if text in EVERYDAY_OVERRIDES:
        want = EVERYDAY_OVERRIDES[text][0]
        for syls in lines:
            if syls[1] == want:
                return syls
    neutral = [s for s in lines if s[1][1] == 5]
    if len(neutral) == 1:
        return neutral[0]
    exact = [s for s in lines if list(s) == list(conv_reading)]
    return (exact or lines)[0]


# Words whose first CC-CEDICT sense is a rare, historical or literal one
# while a later sense is what the word means in everyday use.  Found by
# reading the English of the HSK words among the first entries and the
# words whose longer compounds all take a later sense (革命家, 反革命:
# "revolution"); each reviewed by hand.  text -> (the sense that leads, reason).
EVERYDAY_SENSES = {
    "一起": ("together; in company (with)", "HSK 2 'together'; '(in) the same place' is the noun use"),
    "一般": ("ordinary", "HSK 3 'ordinary, general'; 'same' (一般大) is the rarer use"),
    "当然": ("of course", "HSK 3 'of course'; 'only natural' is the adjective use"),
    "同学": ("classmate", "HSK 1 'classmate'; 'to study at the same school' is the verb use"),
    "先生": ("gentleman; sir; mister (Mr.)", "HSK 1 'Mr., sir'; 'teacher' is old-fashioned"),
    "水平": ("a standard; a level (of ability, development etc)", "HSK 3 'level, standard'"),
    "究竟": ("after all", "HSK 4 'after all, actually'; 'to go to the bottom of a matter' is literary"),
    "质量": ("quality (i.e. degree of excellence)", "HSK 4 'quality'; 'mass' is the physicist's word"),
    "骨干": ("fig. backbone", "'backbone (of a team)'; 'diaphysis' is anatomy"),
    "霸道": ("overbearing", "everyday 'overbearing'; 'the Way of the Hegemon' is ancient politics"),
    "填空": ("to fill in a blank (e.g. on a form, questionnaire or exam paper)",
             "HSK 4 'to fill in the blanks'"),
    "渠道": ("(fig.) channel; avenue", "HSK 6 'channel'; 'irrigation ditch' is the literal sense"),
    "季节": ("season", "HSK 3 'season'; 'time' alone misleads"),
    "交通": ("traffic", "HSK 4 'traffic, transport'; 'to be connected' is literary"),
    "革命": ("revolution", "'revolution'; the mandate of heaven is the original, historical sense"),
    "运动": ("sports", "HSK 2 'sports, exercise'"),
    "收入": ("income", "HSK 4 'income'"),
    "活动": ("(outdoor etc) activity; event; (political) campaign; (military) maneuver (CL:项[xiàng])",
             "HSK 4 'activity, event'"),
    "慢性": ("chronic (disease)", "HSK 6 'chronic'; 'slow and patient' is rare"),
    "幼稚": ("childish", "HSK 5 'childish, naive'; 'young' is literary"),
    "噪音": ("noise", "HSK 5 'noise'"),
    "炫耀": ("to show off; to flaunt", "HSK 6 'to show off'; 'dazzling' is literary"),
    "敷衍": ("to do sth half-heartedly or just for show",
             "HSK 6 'perfunctory'; 'to elaborate (on a theme)' is classical"),
    "盘子": ("plate", "HSK 3 'plate, dish'"),
    "兔子": ("rabbit", "'rabbit'; 'hare' is the zoologist's distinction"),
    "凑合": ("to make do in a bad situation", "HSK 6 'to make do'"),
    "恢复": ("to recover", "HSK 5 'to recover, to restore'"),
    "丰富": ("rich", "HSK 4 'rich, plentiful'; 'to enrich' is the rarer verb use"),
    "操作": ("to operate", "HSK 5 'to operate'; 'to work' alone misleads"),
    "锻炼": ("to engage in physical exercise", "HSK 3 'to do physical exercise'"),
    "口味": ("tastes (in food)", "HSK 6 'taste, flavour'"),
    "淘汰": ("to eliminate", "HSK 6 'to eliminate'; 'to wash out' is the literal sense"),
    "临时": ("temporary", "HSK 5 'temporary'; 'as the time draws near' is the rarer use"),
    "乒乓": ("(sports) ping-pong", "'ping-pong'; the sound is the rarer use"),
    "梧桐": ("Chinese parasol tree", "'Chinese parasol tree'; 'wutong' only spells the word"),
    "户口": ("registered residence", "HSK 6 'registered residence (hukou)'"),
    "封建": ("feudal", "HSK 6 'feudal'; 'system of enfeoffment' is the historian's term"),
    "奈何": ("how?", "'how? what can be done?' (无可奈何); 'to do something to sb' is classical"),
}


def everyday_senses(text, senses):
    """The senses of a word with its everyday sense first (EVERYDAY_SENSES);
    the others keep their order."""
    lead = EVERYDAY_SENSES.get(text, (None,))[0]
    if lead not in senses:
        return senses
    return [lead] + [s for s in senses if s != lead]

"""Layout of CiJing.DAT: nine chapters of eight-word verse lines, each
chapter filled with the table words of its categories."""

import categories as C

RECORDS = 4360
MAX_LINES = 100
WORDS_PER_LINE = 8
TITLES = ["一、自然、运动", "二、植物、动物", "三、人类、生理", "四、动作、行为", "五、思想、文化",
          "六、生活、生产", "七、历史、战争", "八、社会、活动", "九、特殊"]

_M = {name: i for i, name in enumerate(C.MAJORS)}
_HISTORY_13 = {"军事", "刑法", "封建", "宗教", "葬礼"}
_HISTORY_14 = {"战争", "祭奠", "治安"}


def chapter_of(major, minor):
    """Chapter of a (major, minor) category."""
    name = C.MINORS[major][minor]
    if (major == _M["社会"] and name in _HISTORY_13) or (major == _M["活动"] and name in _HISTORY_14) \
            or (major == _M["人类"] and name == "帝王"):
        return 6
    if major in (_M["自然"], _M["运动"], _M["性状"]):
        return 0
    if major in (_M["植物"], _M["动物"]):
        return 1
    if major in (_M["人类"], _M["品貌"]) or (major == _M["行为"] and name == "生理"):
        return 2
    if major in (_M["动作"], _M["行为"]):
        return 3
    if major == _M["文化"]:
        return 4
    if major in (_M["生活"], _M["生产"]):
        return 5
    if major in (_M["社会"], _M["活动"]):
        return 7
    return 8


def position(chapter, verse, slot):
    return 1616 + 1000 * chapter + WORDS_PER_LINE * verse + slot


def decode_position(p):
    v = p - 616
    r = v % 1000
    return v // 1000 - 1, r // 8, r % 8


def _chained(words):
    """Words in an order that reads on: after each word, the first later
    word that begins with the character it ends on, else the next word."""
    rest = list(words)
    out = []
    while rest:
        w = rest.pop(0)
        out.append(w)
        follow = next((i for i, x in enumerate(rest) if x[0] == w[1]), None)
        while follow is not None:
            w = rest.pop(follow)
            out.append(w)
            follow = next((i for i, x in enumerate(rest) if x[0] == w[1]), None)
    return out


def _chapter_lines(groups):
    """Lines of one chapter: each line holds words of one minor category
    (those left over share mixed lines at the end), and the lines come from
    the categories in turn, so a chapter cut short keeps all its themes."""
    own, left = [], []
    for words in groups:
        full = len(words) // WORDS_PER_LINE * WORDS_PER_LINE
        own.append([words[i:i + WORDS_PER_LINE] for i in range(0, full, WORDS_PER_LINE)])
        left += words[full:]
    left = _chained(left)
    mixed = [left[i:i + WORDS_PER_LINE] for i in range(0, len(left) - WORDS_PER_LINE + 1,
                                                        WORDS_PER_LINE)]
    turns = []
    depth = 0
    while any(depth < len(g) for g in own):
        turns += [((k, depth), g[depth]) for k, g in enumerate(own) if depth < len(g)]
        depth += 1
    return turns + [((len(own), i), line) for i, line in enumerate(mixed)]


def layout(rows):
    """rows: the real words in table order (dicts with word, major, minor).
    Returns (word, position) records, chapter by chapter, as many lines for
    each chapter as an even share of the 4360 words allows."""
    groups = [{} for _ in TITLES]
    seen = set()
    for r in rows:
        if r["word"] in seen:
            continue
        seen.add(r["word"])
        groups[chapter_of(r["major"], r["minor"])].setdefault((r["major"], r["minor"]), []).append(
            r["word"])
    chapters = [_chapter_lines([_chained(g[k]) for k in sorted(g)]) for g in groups]
    # Positions are four digits: the last chapter has room for 48 lines only.
    room = [min(MAX_LINES, (9999 - position(c, 0, 0)) // WORDS_PER_LINE + 1) for c in range(len(TITLES))]
    caps = [min(room[c], len(lines)) for c, lines in enumerate(chapters)]
    total = RECORDS // WORDS_PER_LINE
    if sum(caps) < total:
        raise SystemExit("too few words for the verse: %d lines (%s)" % (sum(caps), caps))
    counts = [0] * len(TITLES)
    while sum(counts) < total:
        # One more line for the chapter with the fewest, where room is left.
        c = min((i for i in range(len(TITLES)) if counts[i] < caps[i]), key=lambda i: (counts[i], i))
        counts[c] += 1
    records = []
    for c, lines in enumerate(chapters):
        # The chosen lines in category order, so a theme's lines stand together.
        for v, (_, line) in enumerate(sorted(lines[:counts[c]])):
            for s, word in enumerate(line):
                records.append((word, position(c, v, s)))
    return records, counts

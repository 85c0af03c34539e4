"""The two reading texts from chinese-poetry, in simplified characters."""

from collections import Counter, defaultdict


def trad_to_simp(cedict):
    """Character map from CC-CEDICT, aligned word by word; a traditional
    character with several simplified forms takes the most used one."""
    counts = defaultdict(Counter)
    for e in cedict:
        for t, s in zip(e.trad, e.simp):
            if t != s:
                counts[t][s] += 1
    return {t: sorted(c.items(), key=lambda x: (-x[1], x[0]))[0][0] for t, c in counts.items()}


def guanju(poem):
    lines = [poem["title"], "《诗经·%s·%s》" % (poem["chapter"], poem["section"]), ""]
    lines += poem["content"]
    return lines


def yuwo(chapter, paragraph, cedict):
    table = trad_to_simp(cedict)
    text = "".join(table.get(ch, ch) for ch in paragraph)
    return ["鱼我所欲也", "《孟子·%s》" % "".join(table.get(ch, ch) for ch in chapter), "", text]

"""The reading texts from chinese-poetry, in simplified characters."""

import re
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


# An editor's note inside a paragraph, such as "(間隔 一作：隔絕)".
_NOTE = re.compile(r"[(（][^()（）]*[)）]")


def guwen(volume, piece, cedict):
    """A piece of 古文观止: its title, the author and the book's volume, then its
    paragraphs without the editors' notes."""
    table = trad_to_simp(cedict)

    def simp(text):
        return "".join(table.get(ch, ch) for ch in text).strip()

    title = simp(piece["chapter"])
    volume_name = simp(volume.split("・")[0])
    lines = [title, "%s　《古文观止·%s》" % (simp(piece["author"]), volume_name), ""]
    lines += [simp(_NOTE.sub("", p)) for p in piece["paragraphs"]]
    return lines

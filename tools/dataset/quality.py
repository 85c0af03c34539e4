"""The figures of a build, written into SOURCES.md."""

from collections import Counter

import categories as C
import converter
import senses
import table


def _pct(n, total):
    return "%d (%.1f%%)" % (n, 100.0 * n / total) if total else "0"


def disputed(entries, conv):
    """Entries whose reading the converter reads otherwise: a real word as a
    whole; a virtual entry by its head character inside the word it comes
    from (了 in 为了)."""
    out = []
    for e in entries:
        if e.word is not None:
            if not converter.agrees(list(e.word.syls), conv.read([e.word.text])[e.word.text]):
                out.append(e)
        elif e.via:
            theirs = conv.read([e.via])[e.via]
            at = e.via.find(e.char)
            if at < 0 or at >= len(theirs) or \
                    not converter.agrees([(e.reading.syl, e.reading.tone)], [theirs[at]]):
                out.append(e)
    return out


def cross_references(rows):
    """Explanations that hold a sense which only points elsewhere."""
    return [r for r in rows if any(senses.cross_reference(s) for s in r["explanation"].split("; "))]


def figures(entries, rows, conv, lines_per_chapter, info, clf):
    n = len(entries)
    common = table.COMMON_ENTRIES
    src = Counter("cedict name" if e.word and e.word.proper else e.word.source if e.word else
                  "virtual" for e in entries)
    real = src["cedict"] + src["jieba"]
    real_common = sum(1 for e in entries[:common] if e.word and not e.word.proper)
    out = ["entries: %d (main %d, second readings %d, further words %d)" % (
        n, *(sum(1 for e in entries if e.kind == k) for k in ("main", "second", "further")))]
    out.append("real words (names not counted): %s of all entries, %s of the first %d" % (
        _pct(real, n), _pct(real_common, common), common))
    out.append("  by source: CC-CEDICT %d, jieba dictionary %d; CC-CEDICT names (places, "
               "people) %d more" % (src["cedict"], src["jieba"], src["cedict name"]))
    kinds = Counter(e.virtual for e in entries if e.virtual)
    out.append("virtual entries: " + ", ".join("%s %d" % (k, kinds[k]) for k in ("尾字", "联字", "单字"))
               + " (of them second readings: %d)" % sum(1 for e in entries if e.virtual and not e.primary))
    starters = info["index"].starters | {c for c in info["index"].jieba}
    bare = sum(1 for c in info["order"] if c not in starters)
    out.append("characters that begin no two-character word of CC-CEDICT or jieba: %d" % bare)
    bad = disputed(entries, conv)
    out.append("readings the converter disputes: %s%s" % (
        _pct(len(bad), n), (" (" + " ".join(
            "%s%s" % (e.char, e.next_char) for e in bad[:30]) + ")") if bad else ""))
    refs = cross_references(rows)
    out.append("cross-reference-only explanations: %d" % len(refs))
    out.append("categories from WordNet: %s of the real words" % _pct(
        sum(1 for r in rows if r["by"] == "wordnet"), sum(1 for r in rows if r["real"])))
    out.append("major categories (count, share, the most frequent words):")
    dist = Counter(r["major"] for r in rows)
    for m in range(16):
        top = [r["word"] for r in rows if r["major"] == m and r["real"]][:8]
        out.append("  %2d %s %5d %5.1f%%  %s" % (m, C.MAJORS[m], dist[m], 100.0 * dist[m] / n,
                                                " ".join(top)))
    form = Counter(r["formation"] for r in rows)
    out.append("word formation: " + ", ".join("%s %d" % (C.FORMATIONS[f], form[f]) for f in range(24)))
    out.append("verse lines per chapter: " + ", ".join(str(x) for x in lines_per_chapter))
    assert not refs, [r["word"] for r in refs[:10]]
    return out

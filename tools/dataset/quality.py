"""The figures of a build, written into SOURCES.md."""

import random
import re
from collections import Counter

import categories as C
import converter
import learner
import senses
import table


def _pct(n, total):
    return "%d (%.1f%%)" % (n, 100.0 * n / total) if total else "0"


def disputed(entries, conv, index):
    """Entries whose reading the converter reads otherwise: a real word as a
    whole (a reading CC-CEDICT gives as "also pr." agrees); a virtual entry
    by its head character inside the word it comes from (了 in 为了)."""
    out = []
    for e in entries:
        if e.word is not None:
            if not index.agrees(e.word):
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


def hsk_chosen(entries, hsk, heads):
    """(chosen, candidates, missing): the two-character words of HSK levels
    1-3 whose head character heads the table, and how many are an entry's
    word."""
    wanted = sorted(w for w, lv in hsk.items() if lv <= learner.BEGINNER_LEVEL and len(w) == 2
                    and w[0] in heads)
    chosen = {e.word.text for e in entries if e.word is not None}
    missing = [w for w in wanted if w not in chosen]
    return len(wanted) - len(missing), len(wanted), missing


# The judge's report on the samples of HAND_CHECK_SEED, written into SOURCES.md.
HAND_CHECK_FILE = "hand_check.md"
HAND_CHECK_SEED = 23       # a new seed each edition: the hand check must not be tuned to one sample
HAND_CHECK_SIZE = 100
# A second fresh sample of the rest, drawn with its own seed.
RECHECK_SEED = 24


def hand_check_samples(rows, seed=HAND_CHECK_SEED, size=HAND_CHECK_SIZE):
    """Two random samples of real-word entries for the judge: from the first
    COMMON_ENTRIES entries and from the rest."""
    rng = random.Random(seed)
    real = [(i, r) for i, r in enumerate(rows) if r["real"]]
    head = [x for x in real if x[0] < table.COMMON_ENTRIES]
    rest = [x for x in real if x[0] >= table.COMMON_ENTRIES]
    return sorted(rng.sample(head, size)), sorted(rng.sample(rest, size))


def unfit_words(entries):
    """Real words with a vulgar, obscene or slang sense left."""
    return [e for e in entries if e.word is not None and
            any(learner.rude(s) or learner.slang(s) for s in e.word.senses)]


def empty_english(rows):
    """English lines that are empty, "-" or only a pronunciation note."""
    return [r for r in rows if not r["english"].strip() or r["english"].strip() == "-" or
            re.match(r"(?i)(taiwan pr\.|also pr\.|pr\. |used in\b)", r["english"].strip())]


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
    got, wanted, missing = hsk_chosen(entries, info["hsk"], set(info["order"]))
    out.append("HSK 1-3 two-character words chosen: %d of %d (%.1f%%); not chosen: %s" % (
        got, wanted, 100.0 * got / wanted, " ".join(missing) or "none"))
    graded = sum(1 for e in entries if e.word is not None and e.word.hsk)
    out.append("HSK words (levels 1-6) among the entries: %d, of them in the first %d: %d" % (
        graded, common, sum(1 for e in entries[:common] if e.word is not None and e.word.hsk)))
    unfit = unfit_words(entries)
    out.append("words with a vulgar, obscene or slang sense: %d%s" % (
        len(unfit), (" (" + " ".join(e.word.text for e in unfit[:20]) + ")") if unfit else ""))
    blank = empty_english(rows)
    out.append("English lines empty, \"-\" or only a pronunciation note: %d%s" % (
        len(blank), (" (" + " ".join(r["word"] for r in blank[:20]) + ")") if blank else ""))
    same = [r for r in rows if r["english"] == r["explanation"]]
    out.append("explanation the same as the English line: %s" % _pct(len(same), n))
    led = [i for i, e in enumerate(entries) if e.word is not None and e.word.text in learner.EVERYDAY_SENSES]
    out.append("words whose everyday sense leads by the reviewed table: %d, of them in the first "
               "%d entries: %d" % (len(led), table.COMMON_ENTRIES,
                                   sum(1 for i in led if i < table.COMMON_ENTRIES)))
    out.append("words whose next key is the second character's main entry (its reading "
               "heads none): %d" % sum(1 for e in entries if e.word is not None and e.word.borrowed))
    kinds = Counter(e.virtual for e in entries if e.virtual)
    out.append("virtual entries: " + ", ".join("%s %d" % (k, kinds[k]) for k in ("尾字", "联字", "单字"))
               + " (of them second readings: %d)" % sum(1 for e in entries if e.virtual and not e.primary))
    starters = info["index"].starters | {c for c in info["index"].jieba}
    bare = sum(1 for c in info["order"] if c not in starters)
    out.append("characters that begin no two-character word of CC-CEDICT or jieba: %d" % bare)
    bad = disputed(entries, conv, info["index"])
    out.append("readings the converter disputes: %s%s" % (
        _pct(len(bad), n), (" (" + " ".join(
            "%s%s" % (e.char, e.next_char) for e in bad[:30]) + ")") if bad else ""))
    refs = cross_references(rows)
    out.append("cross-reference-only explanations: %d" % len(refs))
    out.append("categories the rules take from WordNet: %s of the real words" % _pct(
        sum(1 for r in rows if r["real"] and r["rule_by"] == "wordnet"),
        sum(1 for r in rows if r["real"])))
    for part, name in ((rows[:common], "of the first %d entries" % common),
                       (rows[common:], "of the rest")):
        judged = [r for r in part if r["by"] == "judged"]
        kept = sum(1 for r in judged if (r["major"], r["minor"]) == r["rule_category"])
        out.append("categories judged word by word: %d of the %d real words %s "
                   "(the rules' category kept for %d)"
                   % (len(judged), sum(1 for r in part if r["real"]), name, kept))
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

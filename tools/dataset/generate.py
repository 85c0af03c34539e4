#!/usr/bin/env python3
"""Build the word-table data root (CiBiao.DAT and its parallel files, the
verse file, the research tables and the reading texts) from open sources.

Usage: generate.py [--cache DIR] [OUTPUT_DIR]
The inputs are installed into the cache by ./run; the output goes to
share/quorin/ unless another directory is given."""

import argparse
import os
import sys
from collections import Counter

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import categories as C       # noqa: E402
import classify              # noqa: E402
import elements              # noqa: E402
import pinyin                # noqa: E402
import reading               # noqa: E402
import research              # noqa: E402
import sources               # noqa: E402
import table                 # noqa: E402
import texts                 # noqa: E402
import verse                 # noqa: E402
from texts import gbk        # noqa: E402


def write_lines(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        for line in lines:
            line = line.replace("\r", " ").replace("\n", " ")
            f.write(gbk(line) + b"\r\n")


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def key_bytes(char, code):
    b = char.encode("gbk") + code.encode("ascii")
    assert len(b) == 4
    return b


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out", nargs="?", default=os.path.join(HERE, "..", "..", "share", "quorin"))
    ap.add_argument("--cache", default=os.path.join(HERE, ".cache"))
    args = ap.parse_args()
    out, cache = os.path.abspath(args.out), args.cache

    pinyin.self_check()
    cedict = sources.load_cedict(cache)
    junda = sources.load_junda(cache)
    jieba = sources.load_jieba(cache)
    leiden = sources.load_leiden(cache)
    gb_chars = sources.gb2312_chars()
    radicals = sources.load_radicals(cache)
    decomp = sources.load_decomp(cache)
    entries, keys, info = table.build_table(cedict, jieba, leiden, junda, gb_chars, radicals, decomp)

    radical_meaning = dict(radicals)
    char_pos = {w: tag for w, (f, tag) in jieba.items() if len(w) == 1}
    first_def = {}
    for e in cedict:
        if len(e.simp) > 1 and e.simp not in first_def:
            first_def[e.simp] = [texts.clean(d) for d in e.defs if d]
    gb = set(gb_chars)
    element_chars = {ch for ch, _ in elements.element_chars(cedict, gb).values()}
    clf = classify.Classifier(char_pos, element_chars, decomp)

    links, codes, expl, pys, glosses_lines, english = [], [], [], [], [], []
    rows = []
    for i, e in enumerate(entries):
        links.append(key_bytes(e.char, e.code) + key_bytes(e.next_char, e.next_reading.code))
        # The first "|" of a CiZiList line separates the glosses: none inside.
        glosses = tuple(g.replace("|", "/") for g in (
            texts.reading_gloss(e.reading, radical_meaning.get(e.char)),
            texts.reading_gloss(e.next_reading, radical_meaning.get(e.next_char))))
        via = first_def.get(e.via, []) if e.via else []
        defs = texts.word_defs(e)
        pos = classify.word_pos(e, defs)
        if e.word is not None and not defs:
            # A word CC-CEDICT lacks is classified by its characters' senses,
            # the last character first.
            defs = [glosses[1].split(";")[0], glosses[0].split(";")[0]]
        major, minor = clf.category(e, defs, pos)
        formation = clf.formation(e, defs, pos, glosses[0], glosses[1])
        semantic = clf.semantic(e, defs, glosses[0], glosses[1])
        digit = classify.class_digit(i, e)
        codes.append(classify.encode(major, minor, digit, semantic, formation, pos))
        word = e.char + e.next_char
        py = texts.pinyin_line(e)
        en = texts.english(e, glosses, via)
        expl.append(texts.explanation(e, glosses, via))
        pys.append(py)
        glosses_lines.append(texts.fit([glosses[0]], "", 590) + "|" + texts.fit([glosses[1]], "", 590))
        english.append(en)
        rows.append({"word": word, "pinyin": py, "major": major, "minor": minor,
                     "formation": formation, "english": en, "head": glosses[0],
                     "tail": glosses[1], "real": e.word is not None, "entry": e})

    write_bytes(os.path.join(out, "CiBiao.DAT"), b"".join(links))
    write_bytes(os.path.join(out, "CiBiaoFL.DAT"), "".join(codes).encode("ascii"))
    write_lines(os.path.join(out, "CiYuList.DAT"), expl)
    write_lines(os.path.join(out, "CiBiaoPY.DAT"), pys)
    write_lines(os.path.join(out, "CiZiList.DAT"), glosses_lines)
    write_lines(os.path.join(out, "WordList.DAT"), english)

    records, lines_per_chapter = verse.layout(
        [(r["word"], r["major"], r["minor"]) for r in rows if r["real"]])
    write_bytes(os.path.join(out, "CiJing.DAT"),
                b"".join(gbk(w) + b"%04d" % p for w, p in records))

    para = os.path.join(out, "Paraphrase")
    animal = [r for r in rows if r["real"] and r["major"] == C.MAJORS.index("动物")]
    plant = [r for r in rows if r["real"] and r["major"] == C.MAJORS.index("植物")]
    chem_minors = {C.minor_index(15, n) for n in ("元素", "分子", "化学")}
    chem = [r for r in rows if r["real"] and r["major"] == 15 and r["minor"] in chem_minors]
    write_lines(os.path.join(para, "dongwu.dat"), research.word_table(animal))
    write_lines(os.path.join(para, "zhiwu.dat"), research.word_table(plant))
    write_lines(os.path.join(para, "huaxue.dat"), research.word_table(chem))
    first_entry = {}
    for r in rows:
        first_entry.setdefault(r["entry"].char, (r["word"], r["pinyin"]))
    write_lines(os.path.join(para, "yuansu.dat"), research.element_table(cedict, gb, first_entry))

    write_lines(os.path.join(out, "Reading", "关雎.txt"), reading.guanju(sources.load_guanju(cache)))
    ch, para_text = sources.load_yuwo(cache)
    write_lines(os.path.join(out, "Reading", "鱼我所欲也.txt"), reading.yuwo(ch, para_text, cedict))

    self_check(out, gb_chars)
    stats = report(entries, rows, lines_per_chapter, gb_chars, junda)
    print("\n".join(stats))
    write_sources(out, stats, entries, info, sources.cedict_meta(cache))


def self_check(out, gb_chars):
    """Reads the written files back with the reader's rules."""
    data = open(os.path.join(out, "CiBiao.DAT"), "rb").read()
    assert len(data) == table.TABLE_SIZE * 8
    recs = [data[i:i + 8] for i in range(0, len(data), 8)]
    heads = {r[:4] for r in recs}
    for r in recs:
        assert r[4:] in heads, r
        for code in (r[2:4], r[6:8]):
            c = code.decode("ascii")
            assert ":" <= c[1] <= "Z" and c[0].isalpha()
            pinyin.decode(c)
    head_chars = {r[:2].decode("gbk") for r in recs}
    assert head_chars == set(gb_chars)
    fl = open(os.path.join(out, "CiBiaoFL.DAT"), "rb").read()
    assert len(fl) == table.TABLE_SIZE * 8
    for i in range(0, len(fl), 8):
        d = classify.decode(fl[i:i + 8].decode("ascii"))
        assert 0 <= d["major"] < 16 and 0 <= d["minor"] < len(C.MINORS[d["major"]])
        assert 0 <= d["digit"] < 9 and 0 <= d["semantic"] < 10
        assert 0 <= d["formation"] < 24 and 0 <= d["sub"] < 10
    for name in ("CiYuList.DAT", "CiBiaoPY.DAT", "CiZiList.DAT", "WordList.DAT"):
        raw = open(os.path.join(out, name), "rb").read()
        assert raw.endswith(b"\r\n")
        lines = raw.split(b"\r\n")[:-1]
        assert len(lines) == table.TABLE_SIZE, name
        for ln in lines:
            assert len(ln) <= texts.LINE_LIMIT and b"\n" not in ln and b"\r" not in ln
            ln.decode("gbk")
            if name == "CiZiList.DAT":
                assert b"|" in ln
    cj = open(os.path.join(out, "CiJing.DAT"), "rb").read()
    assert len(cj) == verse.RECORDS * 8
    for i in range(0, len(cj), 8):
        ch, v, s = verse.decode_position(int(cj[i + 4:i + 8].decode("ascii")))
        assert 0 <= ch <= 8 and 0 <= v < verse.MAX_LINES and 0 <= s < 8
        assert cj[i:i + 4] in {r[:2] + r[4:6] for r in recs}
    for name in ("dongwu.dat", "zhiwu.dat", "huaxue.dat", "yuansu.dat"):
        raw = open(os.path.join(out, "Paraphrase", name), "rb").read()
        lines = raw.split(b"\r\n")[:-1]
        header = lines[0].split(b"\t")
        assert len(header) <= 16 and len(lines) > 1
        assert not any(c in t for t in header for c in b" ,.;")
        words = {r[:2] + r[4:6] for r in recs}
        for ln in lines[1:]:
            fields = ln.split(b"\t")
            assert len(ln) <= texts.LINE_LIMIT and all(fields) and len(fields) == len(header)
            assert fields[0] in words


def report(entries, rows, lines_per_chapter, gb_chars, junda):
    """The figures of the build, as lines of text."""
    n = len(entries)
    src = Counter(e.word.source if e.word else "virtual:" + e.virtual for e in entries)
    real = sum(1 for e in entries if e.word)
    out = ["entries: %d" % n,
           "real words: %d (%.1f%%): CC-CEDICT %d (%.1f%%), jieba %d, Leiden %d" % (
               real, 100.0 * real / n, src["cedict"], 100.0 * src["cedict"] / n,
               src["jieba"], src["leiden"]),
           "virtual entries: " + ", ".join("%s %d" % (k[8:], v) for k, v in sorted(src.items())
                                           if k.startswith("virtual"))]
    order = table.char_order(gb_chars, junda)
    top = set(order[:table.COMMON_CHARS])
    out.append("the first %d entries hold %d of the %d most frequent characters" % (
        table.COMMON_ENTRIES, len(top & {e.char for e in entries[:table.COMMON_ENTRIES]}),
        table.COMMON_CHARS))
    out.append("name-only readings (upper-case c0): %d entries" % sum(
        1 for e in entries if e.code[0].isupper()))
    out.append("major categories:")
    dist = Counter(r["major"] for r in rows)
    for m in range(16):
        out.append("  %2d %s %5d  %4.1f%%" % (m, C.MAJORS[m], dist[m], 100.0 * dist[m] / n))
    assert max(dist[m] for m in range(15)) <= n / 3, \
        "a major category other than 特殊 holds more than a third of the entries"
    form = Counter(r["formation"] for r in rows)
    out.append("word formation: " + ", ".join("%s %d" % (C.FORMATIONS[f], form[f]) for f in range(24)))
    out.append("verse lines per chapter: " + ", ".join(str(x) for x in lines_per_chapter))
    if real * 5 < n * 4:
        out.append("WARNING: fewer than 80% real words")
    return out


def write_sources(out, stats, entries, info, cedict_meta):
    with open(os.path.join(HERE, "SOURCES.template.md"), encoding="utf-8") as f:
        text = f.read()
    fallback = [e for e in entries if e.primary and e.reading.fallback]
    kinds = Counter(e.kind for e in entries)
    values = {
        "CEDICT_DATE": cedict_meta.get("date", "?")[:10], "CEDICT_COUNT": cedict_meta.get("entries", "?"),
        "FALLBACK_COUNT": str(len(fallback)),
        "FALLBACK_LIST": " ".join("%s %s" % (e.char, e.reading.syl) for e in fallback),
        "N_SYLLABLE": str(kinds["syllable"]), "N_TONAL": str(kinds["tonal"]),
        "N_FURTHER": str(kinds["further"]), "N_SECOND": str(info["second_syllables"]),
        "N_STARTING": str(info["starting_chars"]),
        "STATS": "\n".join("    " + s for s in stats),
    }
    for k, v in values.items():
        text = text.replace("@@%s@@" % k, v)
    with open(os.path.join(out, "SOURCES.md"), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()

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
import converter             # noqa: E402
import elements              # noqa: E402
import judgements            # noqa: E402
import learner               # noqa: E402
import pinyin                # noqa: E402
import quality               # noqa: E402
import reading               # noqa: E402
import readings              # noqa: E402
import research              # noqa: E402
import senses                # noqa: E402
import sources               # noqa: E402
import strokes               # noqa: E402
import table                 # noqa: E402
import texts                 # noqa: E402
import verse                 # noqa: E402
import wordnet               # noqa: E402
import words                 # noqa: E402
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
    ap.add_argument("--sheet", help="also write the judging sheet of the real words here")
    args = ap.parse_args()
    out, cache = os.path.abspath(args.out), args.cache

    pinyin.self_check()
    cedict = sources.load_cedict(cache)
    junda = sources.load_junda(cache)
    jieba = sources.load_jieba(cache)
    gb_chars = sources.gb2312_chars()
    gb = set(gb_chars)
    radicals = sources.load_radicals(cache)
    decomp = sources.load_decomp(cache)
    unihan = sources.load_unihan_readings()
    conv = converter.Converter(cache)
    meaning = senses.Senses(cedict)
    hsk = sources.load_hsk(cache)
    cedict_words = words.cedict_words(cedict, jieba, meaning, gb, hsk)
    surnames = {e.simp for e in cedict if len(e.simp) == 1 and
                any(d.lower().startswith("surname") for d in e.defs)}
    glossed = {e.simp for e in cedict if len(e.simp) == 1 and not e.proper}
    # A text CC-CEDICT gives only as a rude word does not come back as a jieba word.
    # A text CC-CEDICT gives only as a rude word does not come back as a jieba word.
    jieba_words = words.jieba_words(jieba, {t for t, _ in cedict_words} | learner.rude_texts(cedict),
                                    decomp, gb, hsk, surnames, glossed)
    entries, keys, info = table.build_table(readings.load(unihan, gb_chars), cedict, jieba,
                                            cedict_words, jieba_words, conv, junda, gb_chars,
                                            radicals, decomp, hsk)

    char_glosses = texts.CharGlosses(cedict, meaning, {c: f.get("kDefinition", "")
                                                       for c, f in unihan.items()}, radicals)
    char_pos = {w: tag for w, (f, tag) in jieba.items() if len(w) == 1}
    element_chars = {ch for ch, _ in elements.element_chars(cedict, gb).values()}
    clf = classify.Classifier(char_pos, element_chars, decomp, wordnet.WordNet(sources.WORDNET))

    hosts = words.hosts(cedict, jieba, meaning,
                        {e.word.text for e in entries if e.word and e.word.source == "jieba"})
    judged = judgements.load(os.path.join(HERE, judgements.FILE))
    links, codes, expl, pys, glosses_lines, english = [], [], [], [], [], []
    rows = []
    for i, e in enumerate(entries):
        links.append(key_bytes(e.char, e.code) + key_bytes(e.next_char, e.next_reading.code))
        glosses = (char_glosses.of(e.char, e.reading.syl, e.reading.tone),
                   char_glosses.of(e.next_char, e.next_syl, e.next_tone))
        via = via_senses(e, cedict_words, meaning)
        defs = e.word.senses if e.word is not None else []
        pos = classify.word_pos(e, defs, clf.wn)
        if e.word is not None and not defs:
            # A word CC-CEDICT lacks is classified by its characters' senses:
            # the first character's where the second is a suffix (钩子, 石头),
            # else the last character's first.
            order = (0, 1) if e.next_char in classify.SUFFIX_CHARS else (1, 0)
            defs = [glosses[k].split(";")[0] for k in order]
        major, minor = clf.category(e, defs, pos, glosses)
        by = rule_by = clf.last_source
        rule_category = (major, minor)
        word = e.char + e.next_char
        if word in judged and e.word is not None:
            major, minor = judged[word]
            by = "judged"
        formation = clf.formation(e, defs, pos, glosses[0], glosses[1])
        semantic = clf.semantic(e, defs, glosses[0], glosses[1])
        digit = classify.class_digit(i, e)
        codes.append(classify.encode(major, minor, digit, semantic, formation, pos))
        py = texts.pinyin_line(e)
        host = hosts.get(word) if e.word is not None else None
        en = texts.english(e, glosses, via, host)
        expl.append(texts.explanation(e, glosses, via, host))
        pys.append(py)
        glosses_lines.append(texts.fit([glosses[0]], "", 590) + "|" + texts.fit([glosses[1]], "", 590))
        english.append(en)
        rows.append({"word": word, "pinyin": py, "major": major, "minor": minor, "pos": pos,
                     "formation": formation, "english": en, "head": glosses[0],
                     "tail": glosses[1], "real": e.word is not None, "entry": e,
                     "explanation": expl[-1], "by": by, "rule_by": rule_by,
                     "rule_category": rule_category})

    write_bytes(os.path.join(out, "CiBiao.DAT"), b"".join(links))
    write_bytes(os.path.join(out, "CiBiaoFL.DAT"), "".join(codes).encode("ascii"))
    write_lines(os.path.join(out, "CiYuList.DAT"), expl)
    write_lines(os.path.join(out, "CiBiaoPY.DAT"), pys)
    write_lines(os.path.join(out, "CiZiList.DAT"), glosses_lines)
    write_lines(os.path.join(out, "WordList.DAT"), english)

    records, lines_per_chapter = verse.layout([r for r in rows if r["real"]])
    write_bytes(os.path.join(out, "CiJing.DAT"),
                b"".join(gbk(w) + b"%04d" % p for w, p in records))

    para = os.path.join(out, "Paraphrase")
    domain = research.Domains(clf)
    write_lines(os.path.join(para, "dongwu.dat"), research.word_table(domain.animals(rows)))
    write_lines(os.path.join(para, "zhiwu.dat"), research.word_table(domain.plants(rows)))
    write_lines(os.path.join(para, "huaxue.dat"), research.word_table(domain.chemistry(rows)))
    first_entry = {}
    for r in rows:
        first_entry.setdefault(r["entry"].char, (r["word"], r["pinyin"]))
    write_lines(os.path.join(para, "yuansu.dat"), research.element_table(cedict, gb, first_entry))

    write_lines(os.path.join(out, "Reading", "关雎.txt"), reading.guanju(sources.load_guanju(cache)))
    ch, para_text = sources.load_yuwo(cache)
    write_lines(os.path.join(out, "Reading", "鱼我所欲也.txt"), reading.yuwo(ch, para_text, cedict))
    # The home page's other texts that an open package carries.
    for title, name in [("桃花源記", "桃花源记")]:
        volume, piece = sources.load_guwen(cache, title)
        write_lines(os.path.join(out, "Reading", name + ".txt"), reading.guwen(volume, piece, cedict))

    self_check(out, gb_chars)
    if args.sheet:
        judgements.write_sheet(args.sheet, list(enumerate(rows)))
        head, rest = quality.hand_check_samples(rows)
        judgements.write_sheet(args.sheet + ".sample", head + rest)
        judgements.write_sheet(args.sheet + ".recheck",
                               quality.hand_check_samples(rows, quality.RECHECK_SEED)[1])
    stroke_figures = strokes.write(cache, out)
    figures = quality.figures(entries, rows, conv, lines_per_chapter, info, clf)
    print("\n".join(figures))
    write_sources(out, figures, entries, info, sources.cedict_meta(cache),
                  sources.unihan_version(), conv.version(), sources.lexicon_version(cache),
                  stroke_figures, strokes.package_version(cache))


def via_senses(e, cedict_words, meaning):
    """The senses of the word a virtual entry comes from."""
    if not e.via:
        return []
    found = [w for (t, _), w in cedict_words.items() if t == e.via] if len(e.via) == 2 else []
    if found:
        return found[0].senses
    return learner.clean_senses(meaning.resolve([d for ln in meaning.by_word.get(e.via, [])
                                                 for d in ln.defs], e.via))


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


def write_sources(out, figures, entries, info, cedict_meta, unihan_version, converter_version,
                  lexicon_version, stroke_figures, strokes_version):
    with open(os.path.join(HERE, "SOURCES.template.md"), encoding="utf-8") as f:
        text = f.read()
    with open(os.path.join(HERE, quality.HAND_CHECK_FILE), encoding="utf-8") as f:
        hand_check = f.read().strip()
    fallback = [e for e in entries if e.primary and e.reading.fallback]
    kinds = Counter(e.kind for e in entries)
    values = {
        "CEDICT_DATE": cedict_meta.get("date", "?")[:10], "CEDICT_COUNT": cedict_meta.get("entries", "?"),
        "UNICODE_VERSION": unihan_version, "PINYIN_PRO": converter_version,
        "FALLBACK_COUNT": str(len(fallback)),
        "FALLBACK_LIST": " ".join("%s %s" % (e.char, e.reading.syl) for e in fallback),
        "N_SECOND": str(kinds["second"]), "N_COUNTED": str(info["seconds_counted"]),
        "N_FURTHER": str(kinds["further"]),
        "STATS": "\n".join("    " + s for s in figures),
        "LEXICON": lexicon_version,
        "HAND_CHECK": hand_check,
        "STROKES_VERSION": strokes_version, "STROKES_COUNT": str(stroke_figures[0]),
        "STROKES_MISSING": "".join(stroke_figures[1]) or "none",
    }
    for k, v in values.items():
        text = text.replace("@@%s@@" % k, v)
    with open(os.path.join(out, "SOURCES.md"), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/ from small slices of
the bundled data root, the page templates and a few hand-made cases. Run by hand after a
change of a target's input layout; the output is committed."""
import pathlib
import shutil
import sys

HERE = pathlib.Path(__file__).resolve().parent
REPO = HERE.parent
DATA = REPO / "share" / "quorin"
SEP = b"\n#part#\n"


def data(name, size=None):
    raw = (DATA / name).read_bytes()
    return raw if size is None else raw[:size]


def lines(name, count):
    return b"".join(data(name).splitlines(keepends=True)[:count])


def gbk(text):
    return text.encode("gbk")


def write(target, seeds):
    folder = HERE / "corpus" / target
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for name, content in seeds.items():
        (folder / name).write_bytes(content)


records, codes = data("CiBiao.DAT", 8 * 48), data("CiBiaoFL.DAT", 8 * 48)
line_files = [lines(n, 12) for n in ("CiYuList.DAT", "CiBiaoPY.DAT", "CiZiList.DAT", "WordList.DAT")]
counters = b"".join(v.to_bytes(4, "little") for v in (0, 3, 2, 1, 1, 0, 0, 3500))

write("word_table", {
    "bundled": SEP.join([records, codes, bytes(range(0, 40))]),
    "removals": SEP.join([records[:64] * 3, codes[:64], b"\x07\x00\x00\x00\x00\x85" * 4 + b"\x09"]),
    "damaged": SEP.join([records[:13] + b"\0" * 11 + records[24:40], b"9999:99\xff", b"\x01ABCD\x05"]),
})
write("line_files", {
    "bundled": SEP.join(line_files + [records, codes, b"\x01\x81" * 8, counters]),
    "crlf-long": SEP.join([b"x" * 1300 + b"\r\n" + gbk("天地") + b"\r", b"\r\n\r\n", b"a|b\r\nc", b"",
                           records[:16], codes[:16], b"", b""]),
    "bad-bytes": SEP.join([b"\x81\n\x00abc\n\xff\xfe", b"", b"|||\n|", b"\n", records[:8], b"", b"\x80", b"\xff" * 40]),
})
sys.path.insert(0, str(REPO / "tools" / "dataset"))
import strokes  # noqa: E402

stroke_data = data(strokes.FILE_NAME)
by_char = strokes.decode(stroke_data)
three = strokes.encode({c: by_char[c] for c in "九学鼎"}, "seed")
write("stroke_table", {
    "bundled": three,
    "one-stroke": strokes.encode({"乙": by_char["乙"]}, ""),
    "cut": three[:len(three) - 5],
    "swapped-rows": three[:14] + three[22:30] + three[14:22] + three[30:],
})
write("research_file", {
    "animals": lines("Paraphrase/dongwu.dat", 8),
    "elements": lines("Paraphrase/yuansu.dat", 6),
    "ragged": b"a\tb\tc\n1\t2\n" + b"\t".join([b"f"] * 20) + b"\n\tx\ny",
})
reading = data("Reading/关雎.txt")
write("text_codec", {
    "gbk-crlf": reading,
    "utf8": "天地\n人口\r\n".encode("utf-8"),
    "utf8-bom": b"\xef\xbb\xbf" + "关关雎鸠\r\n在河之洲".encode("utf-8"),
    "mixed": b"a\r\nb\nc\rd",
    "bad-gbk": b"\x81\x20\xff\x80abc",
})
odd = gbk("天") + b"\0\0aa\0\0" + b"ab" + b"aa" + b"a\0aa" + b"abab" + b"aa" + b"xy" + b"aa"
write("table_marker", {
    "bundled": SEP.join([records, data("CiBiao.DAT")[8 * 3790:8 * 3830], reading]),
    "odd-words": SEP.join([odd, b"a\0\0\0\0\0\0\0" + gbk("天") + b"\0\0\0\0\0\0",
                           "ababa天aAa 哈哈哈".encode("utf-8")]),
})
templates = {n: (REPO / "resources" / n).read_bytes()
             for n in ("DTFFTab.htm", "DTZHZCJ.htm", "HOMEPAGE.htm", "WORDPAGE.htm")}
write("dom", {
    **{name.lower(): html + SEP + bytes(range(0, 30)) for name, html in templates.items()},
    "small": SEP.join(['<html><head><meta charset="utf-8"></head><body><table><tr><td id="a">天&amp;</td></tr>'
                       "</table><p style=\"display: none\">x</p><!-- c --><a href=\"#b\">b</a></body></html>".encode(),
                       b"\x00\x01\x02\x04\x05\x06\x16\x07\x08\x09"]),
})
write("page_builders", {
    "class-page": SEP.join([records, codes, data("CiJing.DAT", 80), line_files[0], b"\x20\x05\x09"]),
    "formation-page": SEP.join([records, codes, b"", line_files[3], b"\x21\x01"]),
    "verse-page": SEP.join([records, codes, data("CiJing.DAT", 160), b"", b"\x22\x03"]),
    "word-page": SEP.join([records, codes, b"", line_files[2], b"\x13\x04\x08"]),
})
write("skin_file", {
    "shipped": data("Skins/普通风格.skn"),
    "dark": data("Skins/深色风格.skn"),
    "not-compound": b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1" + b"\0" * 56,
})

#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/ from small slices of
the bundled data root, the page templates and a few hand-made cases. Run by hand after a
change of a target's input layout; the output is committed."""
import pathlib
import shutil
import struct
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


class Compound:
    """A compound file (version 3, sectors of 512 bytes) written field by field, so that the
    skin corpus holds shapes no library writes: long sibling chains, deep nestings, cycles,
    unknown entry types, sizes the sectors do not hold, loops in the tables."""
    NONE, END, FREE, FAT = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFD

    def __init__(self):
        self.entries = [dict(name="Root Entry", type=5, left=self.NONE, right=self.NONE,
                             child=self.NONE, start=self.END, size=0)]
        self.data, self.fat, self.mini, self.minifat = b"", [], b"", []
        self.last = None
        self.byte_order, self.major = 0xFFFE, 3
        self.fat_patches, self.minifat_patches = {}, {}

    def add(self, name, type=2, **fields):
        self.entries.append(dict(dict(name=name, type=type, left=self.NONE, right=self.NONE,
                                      child=self.NONE, start=self.END, size=0), **fields))
        return len(self.entries) - 1

    @classmethod
    def chain(cls, area, table, content, unit):
        if not content:
            return area, cls.END
        first = len(area) // unit
        padded = content + b"\0" * (-len(content) % unit)
        n = len(padded) // unit
        table += [first + i + 1 if i + 1 < n else cls.END for i in range(n)]
        return area + padded, first

    def stream(self, name, content):
        i = self.add(name, size=len(content))
        if len(content) < 4096:
            self.mini, self.entries[i]["start"] = self.chain(self.mini, self.minifat, content, 64)
        else:
            self.data, self.entries[i]["start"] = self.chain(self.data, self.fat, content, 512)
        if self.last is None:
            self.entries[0]["child"] = i
        else:
            self.entries[self.last]["right"] = i
        self.last = i
        return i

    @staticmethod
    def entry(e):
        name = e["name"].encode("utf-16-le")[:64]
        out = bytearray(128)
        out[:len(name)] = name
        struct.pack_into("<HBB3I", out, 0x40, e.get("name_bytes", len(name) + 2), e["type"], 1,
                         e["left"], e["right"], e["child"])
        struct.pack_into("<2I", out, 0x74, e["start"], e["size"])
        return bytes(out)

    def bytes(self):
        sectors, fat, entries = self.data, list(self.fat), [dict(e) for e in self.entries]
        sectors, entries[0]["start"] = self.chain(sectors, fat, self.mini, 512)
        entries[0]["size"] = len(self.mini)
        minifat = list(self.minifat)
        for at, value in self.minifat_patches.items():
            minifat[at] = value
        minifat += [self.FREE] * (-len(minifat) % 128)
        sectors, minifat_start = self.chain(sectors, fat, struct.pack(f"<{len(minifat)}I", *minifat), 512)
        directory = b"".join(self.entry(e) for e in entries)
        directory += self.entry(dict(name="", type=0, left=self.NONE, right=self.NONE,
                                     child=self.NONE, start=self.END, size=0)) * (-len(entries) % 4)
        sectors, directory_start = self.chain(sectors, fat, directory, 512)
        used = len(sectors) // 512
        fat_sectors = (used + 126) // 127
        assert fat_sectors <= 109
        fat += [self.FAT] * fat_sectors
        fat += [self.FREE] * (fat_sectors * 128 - len(fat))
        for at, value in self.fat_patches.items():
            fat[at] = value
        header = bytearray(512)
        header[:8] = b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1"
        struct.pack_into("<5H", header, 0x18, 0x3E, self.major, self.byte_order, 9, 6)
        struct.pack_into("<2I", header, 0x2C, fat_sectors, directory_start)
        struct.pack_into("<5I", header, 0x38, 4096, minifat_start if minifat else self.END,
                         len(minifat) // 128, self.END, 0)
        struct.pack_into("<109I", header, 0x4C,
                         *[used + k if k < fat_sectors else self.FREE for k in range(109)])
        return bytes(header) + sectors + struct.pack(f"<{len(fat)}I", *fat)


def skin(damage=None):
    """A skin of a record (entry 1, small sectors 0-1) and a picture (entry 2, sectors 0-9),
    then `damage` done to it."""
    c = Compound()
    c.stream("CBTest.dat", data("Skins/普通风格.skn")[-108:])
    c.stream("CBTest.bmp", bytes(range(256)) * 20)
    if damage:
        damage(c)
    return c.bytes()


def sibling_chain(count):
    c = Compound()
    for k in range(count):
        c.stream(f"s{k}", b"x")
    return c.bytes()


def nesting(depth):
    c = Compound()
    holder = 0
    for _ in range(depth):
        holder_next = c.add("d", type=1)
        c.entries[holder]["child"] = holder_next
        holder = holder_next
    s = c.add("s")
    c.mini, c.entries[s]["start"] = c.chain(c.mini, c.minifat, b"x", 64)
    c.entries[s]["size"] = 1
    c.entries[holder]["child"] = s
    return c.bytes()


def storage_holding(child):
    def damage(c):
        c.entries[2]["right"] = c.add("sub", type=1)
        c.entries[-1]["child"] = len(c.entries) - 1 if child is None else child
    return damage


def setting(**changes):
    def damage(c):
        for key, value in changes.items():
            entry, field = key.split("_", 1)
            c.entries[int(entry[1:])][field] = value
    return damage


def sharing(c):
    c.entries[2]["right"] = c.add("copy", start=c.entries[2]["start"], size=c.entries[2]["size"])


write("skin_file", {
    "shipped": data("Skins/普通风格.skn"),
    "dark": data("Skins/深色风格.skn"),
    "not-compound": b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1" + b"\0" * 56,
    "raw-sound": skin(),
    "sibling-chain-1100": sibling_chain(1100),
    "nested-40": nesting(40),
    "storage-holding-itself": skin(storage_holding(None)),
    "storage-holding-root": skin(storage_holding(0)),
    "sibling-cycle": skin(setting(e2_right=1)),
    "link-past-directory": skin(setting(e2_left=500)),
    "unknown-type": skin(setting(e2_type=3)),
    "free-entry-linked": skin(setting(e2_type=0)),
    "root-not-root": skin(setting(e0_type=1)),
    "stream-with-children": skin(setting(e1_child=2)),
    "same-name-twice": skin(setting(e2_name="CBTest.dat")),
    "name-32-unterminated": skin(setting(e2_name="n" * 32, e2_name_bytes=64)),
    "size-over-file": skin(setting(e2_size=1 << 20)),
    "size-over-chain": skin(setting(e2_size=6000)),
    "shared-sectors": skin(sharing),
    "fat-self-loop": skin(lambda c: c.fat_patches.update({3: 3})),
    "minifat-self-loop": skin(lambda c: c.minifat_patches.update({0: 0})),
    "byte-order-reversed": skin(lambda c: setattr(c, "byte_order", 0xFEFF)),
    "version-4-small-sectors": skin(lambda c: setattr(c, "major", 4)),
})

#!/usr/bin/env python3
"""BiShun.DAT: the stroke outlines and medians, in stroke order, of every
character the word table uses (heads and next characters of CiBiao.DAT),
taken from the npm package hanzi-writer-data (Make Me a Hanzi's data).

Usage: strokes.py [--cache DIR] [DATA_ROOT]
Reads CiBiao.DAT from the data root and writes BiShun.DAT beside it, so the
file can be remade from whatever table is current. generate.py calls
write() after it has written the table.

Format (little-endian, no padding):
  "BSHN", version (u16, 1), character count N (u16), notice length L
  (u16), the notice (L bytes of ASCII: where the data comes from, how it was
  changed and under which licence, as the Arphic Public License asks);
  N index rows of 8 bytes: the character in GBK (2 bytes), its stroke
  count (u16), the offset of its record from the start of the file (u32);
  rows ordered by the GBK bytes, records stored in the same order, each
  right after the one before, the last one ending at the end of the file.
  A record holds its strokes in writing order; a stroke is its outline, a
  command count (u16) and the commands, each a byte M, L, Q, C or Z followed
  by 1, 1, 2, 3 or 0 points; then its median, a point count (u8) and the
  points. A point is x, y (i16 each) in a 1024-unit box, y growing upwards
  from -124 (the foot of the box) to 900 (its top).
"""

import argparse
import json
import os
import shutil
import struct
import sys

PACKAGE = "node_modules/hanzi-writer-data"
FILE_NAME = "BiShun.DAT"
LICENCE = "ARPHICPL.TXT"
MAGIC = b"BSHN"
VERSION = 1
POINTS = {"M": 1, "L": 1, "Q": 2, "C": 3, "Z": 0}
COORD_MIN, COORD_MAX = -1024, 2048
MAX_STROKES = 64
NOTICE = ("Stroke outlines and medians of Make Me a Hanzi (from the npm package "
          "hanzi-writer-data %s), converted to this binary layout by Quorin's "
          "tools/dataset/strokes.py for the characters of CiBiao.DAT. Derived from fonts "
          "by Arphic Technology; distributed under the Arphic Public License, see "
          "ARPHICPL.TXT.")


def table_chars(root):
    """The head and next characters of every link of CiBiao.DAT, as text."""
    with open(os.path.join(root, "CiBiao.DAT"), "rb") as f:
        data = f.read()
    chars = set()
    for i in range(0, len(data) - 7, 8):
        for part in (data[i:i + 2], data[i + 4:i + 6]):
            chars.add(part.decode("gbk"))
    return chars


def parse_outline(path):
    """An SVG outline of the package ("M x y Q x y x y ... Z") as a list of
    (command, [(x, y), ...]); ValueError when it is not one closed figure of
    integer points."""
    tokens = path.split()
    commands = []
    i = 0
    while i < len(tokens):
        cmd = tokens[i]
        if cmd not in POINTS:
            raise ValueError("unknown command %r" % cmd)
        n = POINTS[cmd]
        numbers = tokens[i + 1:i + 1 + 2 * n]
        if len(numbers) != 2 * n:
            raise ValueError("command %s lacks its points" % cmd)
        values = [int(v) for v in numbers]
        commands.append((cmd, [(values[k], values[k + 1]) for k in range(0, 2 * n, 2)]))
        i += 1 + 2 * n
    check_outline(commands)
    return commands


def check_outline(commands):
    if len(commands) < 2 or commands[0][0] != "M" or commands[-1][0] != "Z":
        raise ValueError("an outline is one figure from M to Z")
    if any(c in "MZ" for c, _ in commands[1:-1]):
        raise ValueError("an outline is one figure from M to Z")
    for _, points in commands:
        check_points(points)


def check_points(points):
    for x, y in points:
        if not (COORD_MIN <= x <= COORD_MAX and COORD_MIN <= y <= COORD_MAX):
            raise ValueError("point %d %d outside the box" % (x, y))


def load_char(package_dir, char):
    """The strokes of one character as [(outline commands, median points)],
    or None when the package has no data for it."""
    path = os.path.join(package_dir, char + ".json")
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    outlines, medians = data["strokes"], data["medians"]
    if not outlines or len(outlines) != len(medians) or len(outlines) > MAX_STROKES:
        raise ValueError("%s: %d outlines, %d medians" % (char, len(outlines), len(medians)))
    strokes = []
    for outline, median in zip(outlines, medians):
        points = [(int(x), int(y)) for x, y in median]
        if not 2 <= len(points) <= 255:
            raise ValueError("%s: a median of %d points" % (char, len(points)))
        check_points(points)
        strokes.append((parse_outline(outline), points))
    return strokes


def encode_record(strokes):
    out = bytearray()
    for outline, median in strokes:
        out += struct.pack("<H", len(outline))
        for cmd, points in outline:
            out += cmd.encode("ascii")
            for x, y in points:
                out += struct.pack("<hh", x, y)
        out += struct.pack("<B", len(median))
        for x, y in median:
            out += struct.pack("<hh", x, y)
    return bytes(out)


def encode(by_char, notice):
    """The file's bytes for {char: strokes}."""
    keys = sorted(by_char, key=lambda c: c.encode("gbk"))
    records = [encode_record(by_char[c]) for c in keys]
    notice = notice.encode("ascii")
    head = MAGIC + struct.pack("<HHH", VERSION, len(keys), len(notice)) + notice
    offset = len(head) + 8 * len(keys)
    index = bytearray()
    for char, record in zip(keys, records):
        gbk = char.encode("gbk")
        assert len(gbk) == 2, char
        index += gbk + struct.pack("<HI", len(by_char[char]), offset)
        offset += len(record)
    return head + bytes(index) + b"".join(records)


def decode(data):
    """{char: strokes} of the file's bytes, for the self-check."""
    assert data[:4] == MAGIC
    version, count, notice = struct.unpack_from("<HHH", data, 4)
    assert version == VERSION
    start = 10 + notice
    rows = [struct.unpack_from("<2sHI", data, start + 8 * i) for i in range(count)]
    result = {}
    for k, (gbk, n, offset) in enumerate(rows):
        end = rows[k + 1][2] if k + 1 < count else len(data)
        pos = offset
        strokes = []
        for _ in range(n):
            (c,) = struct.unpack_from("<H", data, pos)
            pos += 2
            outline = []
            for _ in range(c):
                cmd = chr(data[pos])
                pos += 1
                points = []
                for _ in range(POINTS[cmd]):
                    points.append(struct.unpack_from("<hh", data, pos))
                    pos += 4
                outline.append((cmd, points))
            m = data[pos]
            pos += 1
            median = [struct.unpack_from("<hh", data, pos + 4 * j) for j in range(m)]
            pos += 4 * m
            strokes.append((outline, median))
        assert pos == end
        result[gbk.decode("gbk")] = strokes
    return result


def write(cache, root):
    """Writes BiShun.DAT into the data root for the characters of its table;
    returns (the number of characters written, the characters without data)."""
    package_dir = os.path.join(cache, PACKAGE)
    if not os.path.isfile(os.path.join(package_dir, "package.json")):
        raise SystemExit("missing %s: run tools/dataset/run" % package_dir)
    by_char, missing = {}, []
    for char in sorted(table_chars(root), key=lambda c: c.encode("gbk")):
        strokes = load_char(package_dir, char)
        if strokes is None:
            missing.append(char)
        else:
            by_char[char] = strokes
    data = encode(by_char, NOTICE % package_version(cache))
    assert decode(data) == {c: [(o, [tuple(p) for p in m]) for o, m in s]
                            for c, s in by_char.items()}
    with open(os.path.join(root, FILE_NAME), "wb") as f:
        f.write(data)
    # The licence travels with the data, unaltered.
    shutil.copyfile(os.path.join(package_dir, LICENCE), os.path.join(root, LICENCE))
    return len(by_char), missing


def package_version(cache):
    with open(os.path.join(cache, PACKAGE, "package.json"), encoding="utf-8") as f:
        return json.load(f)["version"]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("root", nargs="?", default=os.path.join(here, "..", "..", "share", "quorin"))
    ap.add_argument("--cache", default=os.path.join(here, ".cache"))
    args = ap.parse_args()
    count, missing = write(args.cache, os.path.abspath(args.root))
    print("strokes: %d characters, %d without data %s" % (count, len(missing), "".join(missing)))


if __name__ == "__main__":
    sys.exit(main())

"""The categories of the table's real words as judged word by word: a
judgement overrides the rules for that word; the rules decide a word that
has no row yet (one that a new edition brings in)."""

import categories as C

FILE = "category_judgements.tsv"


def load(path):
    """word -> (major, minor) of every judged row.  Rows: word, major name,
    minor name, verdict (the category the rules gave and why it was kept or
    changed); '#' starts a comment."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, start=1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 4:
                raise SystemExit("%s:%d: expected 4 tab-separated fields" % (path, n))
            word, major, minor, _ = fields
            if major not in C.MAJORS or minor not in C.MINORS[C.MAJORS.index(major)]:
                raise SystemExit("%s:%d: unknown category %s/%s" % (path, n, major, minor))
            if word in out:
                raise SystemExit("%s:%d: %s judged twice" % (path, n, word))
            mj = C.MAJORS.index(major)
            out[word] = (mj, C.minor_index(mj, minor))
    return out


def write_sheet(path, rows):
    """The entries to judge, (index, row) pairs, with the category they
    have, what gave it, the category of the rules and which rule gave it."""
    with open(path, "w", encoding="utf-8") as f:
        for i, r in rows:
            if not r["real"]:
                continue
            ma, mi = r["rule_category"]
            f.write("%d\t%s\t%s/%s\t%s\t%s\t%s/%s\t%s\n" % (
                i, r["word"], C.MAJORS[r["major"]], C.MINORS[r["major"]][r["minor"]], r["by"],
                r["english"], C.MAJORS[ma], C.MINORS[ma][mi], r["rule_by"]))

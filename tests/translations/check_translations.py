#!/usr/bin/env python3
"""The translation files are complete and current: every text the code marks for translation
(tr, QT_TRANSLATE_NOOP, QCoreApplication::translate) has a finished translation, no entry is
left over from texts the code no longer has, and each translation keeps its source's
placeholders (%1 ...) and mnemonic. An English translation holds no Chinese, but for the
language chooser's own name of Chinese.

usage: check_translations.py LUPDATE SOURCE_DIR TS_FILE..."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HAN = re.compile(r"[\u3400-\u9fff\uf900-\ufaff]")
PLACEHOLDER = re.compile(r"%(\d)")
# A language is named in its own words in the chooser.
HAN_ALLOWED = {("CLanguageMenu", "中文")}


def messages(path):
    """{(context, source): (translation, type)} of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            found[(name, message.findtext("source"))] = (
                translation.text or "", translation.get("type", ""))
    return found


def mnemonic(text):
    return "&" in text.replace("&&", "")


def check(lupdate, sources, ts):
    faults = []
    stored = messages(ts)
    english = os.path.basename(ts).startswith("quorin_en")
    for (context, source), (text, kind) in sorted(stored.items()):
        where = "%s: %s" % (context, source)
        if kind in ("unfinished", "vanished", "obsolete") or not text:
            faults.append("%s: not translated (%s)" % (where, kind or "empty"))
            continue
        if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
            faults.append("%s: the placeholders differ in %r" % (where, text))
        if mnemonic(source) != mnemonic(text):
            faults.append("%s: the mnemonic '&' is lost or added in %r" % (where, text))
        if english and HAN.search(text) and (context, source) not in HAN_ALLOWED:
            faults.append("%s: Chinese in the English %r" % (where, text))
    # What the code marks now, against what the file holds.
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, os.path.basename(ts))
        shutil.copy(ts, fresh)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", sources,
                        "-ts", fresh], check=True)
        current = messages(fresh)
    for key in sorted(set(current) - set(stored)):
        faults.append("%s: %s: in the code, not in %s (run scripts/update-translations)"
                      % (key[0], key[1], os.path.basename(ts)))
    for key in sorted(set(stored) - set(current)):
        faults.append("%s: %s: in %s, no longer in the code (run scripts/update-translations)"
                      % (key[0], key[1], os.path.basename(ts)))
    return faults


def main():
    lupdate, sources, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    faults = [fault for ts in files for fault in check(lupdate, sources, ts)]
    for fault in faults:
        print("FAIL:", fault)
    if not faults:
        print("%d translation file(s) complete" % len(files))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

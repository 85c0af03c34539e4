"""Journeys through the installed quorin as a user makes them: real input events, assertions on
what the program shows. Each journey starts the program in a scratch home of its own and ends
with a screenshot in the shots folder.

Usage: journeys.py --prefix PREFIX --shots FOLDER NAME...   (under xvfb-run; see CMakeLists.txt)
"""

import argparse
import json
import os
import re
import stat
import struct
import subprocess
import sys
import time
import traceback
import zlib

from quorin_e2e import (JourneyFailed, Picture, Quorin, WordTable, centre, check, hex_colour,
                        near, remove, request_close, scratch_home, until)

WORD_LINKS = ("Array.prototype.map.call(document.querySelectorAll('a#tx'),"
              " function (a) { return a.textContent; })")
FILLERS = ("……", "　　")


def record_word(q):
    """The word the record view shows (its first line)."""
    first = q.widget("recordView")["text"].split("\n", 1)[0]
    return first.split("：", 1)[1].strip() if "：" in first else ""


def page_word(q):
    """The word the word page shows (its first field), as the browser has it."""
    shown = q.js("wordPage", "document.getElementById('main').rows[0].cells[1].textContent")
    return (shown["result"] or "").strip()


def wait_for_pages(q):
    # The word page asks for "啊" once its template has loaded; from then on it shows records.
    until(lambda: page_word(q).startswith("啊"), "the word page")


def element_centre(q, view, element):
    """Where the middle of a page element (a script giving it) is on the screen, scrolled into
    view first."""
    answer = q.js(view, "(function () { var e = %s; e.scrollIntoView({block: 'center'});"
                        " var r = e.getBoundingClientRect();"
                        " return [r.left + r.width / 2, r.top + r.height / 2]; })()" % element)
    x, y = answer["result"]
    return answer["browser"]["x"] + round(x), answer["browser"]["y"] + round(y)


def link_with_text(text):
    return ("Array.prototype.find.call(document.querySelectorAll('a'),"
            " function (a) { return a.textContent === '%s'; })" % text)


def local_rect(rect, x, y, w, h):
    """A rectangle given inside a widget, on the screen."""
    return {"x": rect["x"] + int(x), "y": rect["y"] + int(y), "w": int(w), "h": int(h)}


def cell_rect(drawn, column, row):
    g = drawn["grid"]
    return local_rect(drawn["rect"], (column + g["left"]) * g["cellWidth"] + g["originX"],
                      (row + g["top"]) * g["cellHeight"] + g["originY"], g["cellWidth"],
                      g["cellHeight"])


def dominant_colour(q, rect):
    colours = Picture.grab(rect).colours()
    return max(colours, key=colours.get)


def tool(q, *args):
    return subprocess.run([os.path.join(q.prefix, "bin", "quorin-tool"), *args], check=True,
                          capture_output=True, text=True).stdout


# ---- the journeys ---------------------------------------------------------------------------

def journey_start(q, table):
    """A plain start: the main window with its title, the word page showing its first record,
    and the data read from the data root beside the program, not from anywhere else."""
    wait_for_pages(q)
    state = q.state()
    check(state["title"] == "QUORIN（VARNEK探索升级版）", "the window title is %r" % state["title"])
    ours = os.path.realpath(q.data_root)
    check(os.path.realpath(state["dataRoot"]) == ours,
          "the data root is %r, not %r" % (state["dataRoot"], ours))
    q.screenshot("journey_start")


def journey_find(q, table):
    """的 in the find box, Enter twice: the first two words beginning with 的, in table order,
    in the record view and on the word page; the history holds 的 once."""
    wait_for_pages(q)
    expected = [table.word(i) for i in table.entries_beginning_with("的")[:2]]
    check(len(expected) == 2 and expected[0] != expected[1], "the data has no two 的 words")
    q.click_rect(q.widget("findCombo")["rect"])
    q.type_checked("的", lambda: q.widget("findCombo")["text"])
    shown = []
    for word in expected:
        q.key("Return")
        until(lambda: record_word(q) == word and page_word(q) == word,
              "%s in the record view and on the word page (they show %s and %s)"
              % (word, record_word(q), page_word(q)))
        shown.append(word)
    combo = q.widget("findCombo")
    check(combo["items"] == ["的"], "the find history is %r" % combo["items"])
    q.screenshot("journey_find")


def journey_word_link(q, table):
    """A click on a word link of 页面视图 shows that word's record."""
    wait_for_pages(q)
    before = page_word(q)
    links = [t for t in q.js("wordPage", WORD_LINKS)["result"] if t not in FILLERS]
    target = next((t for t in links if t != before), None)
    check(target, "the word page has no link to another word")
    q.click(*element_centre(q, "wordPage", link_with_text(target)))
    until(lambda: record_word(q) == target and page_word(q) == target,
          "the record of %s (the record view shows %s, the page %s)"
          % (target, record_word(q), page_word(q)))
    q.screenshot("journey_word_link")


def strokes_of(q, char):
    """The stroke count quorin-tool reads for a character, 0 when it has none."""
    run = subprocess.run([os.path.join(q.prefix, "bin", "quorin-tool"), "strokes", char,
                          q.data_root], capture_output=True, text=True)
    return int(run.stderr.split(": ")[1].split()[0]) if run.returncode == 0 else 0


def journey_strokes(q, table):
    """Below the record the word page writes the head and the tail of the word, each with as
    many strokes as the stroke file holds, its numbered steps behind a closed disclosure that
    shows as many steps once opened; the record keeps the page's width; a click on a character
    writes it again; the page holds no script."""
    wait_for_pages(q)
    word = page_word(q)
    expected = [n for n in (strokes_of(q, c) for c in dict.fromkeys(word[:2])) if n]
    check(expected, "the stroke file has no character of %s" % word)
    per_figure = ("Array.prototype.map.call(document.querySelectorAll('#strokes .bsChar'),"
                  " function (f) { return [f.querySelectorAll('.bsAnim .bsInk').length,"
                  " f.querySelectorAll('.bsSteps text').length]; })")
    shown = q.js("wordPage", per_figure)["result"]
    check(shown == [[n, 0] for n in expected],
          "strokes and closed steps of %s: %r, the stroke file has %r" % (word, shown, expected))
    check(q.js("wordPage", "document.scripts.length")["result"] == 0, "a script in the page")
    check(q.js("wordPage", "Array.prototype.every.call(document.querySelectorAll("
                           "'#strokes details'), function (d) { return !d.open; })")["result"],
          "the numbered steps are open before the reader opens them")
    q.click(*element_centre(q, "wordPage", "document.querySelector('#strokes summary')"))
    opened = [[n, expected[0] if k == 0 else 0] for k, n in enumerate(expected)]
    until(lambda: q.js("wordPage", per_figure)["result"] == opened,
          "the head's numbered steps after a click on them (%r)"
          % q.js("wordPage", per_figure)["result"])
    check(q.js("wordPage", "document.querySelector('#strokes details').open")["result"],
          "the opened steps closed again")
    widths = q.js("wordPage", "[document.getElementById('main').getBoundingClientRect().width,"
                              " document.body.clientWidth]")["result"]
    check(widths[0] >= 0.95 * widths[1], "the strokes squeeze the record: %r" % widths)
    name = ("getComputedStyle(document.querySelector('#strokes .bsInk')).animationName")
    check(q.js("wordPage", name)["result"] == "bsDrawA", "the pen's animation")
    q.click(*element_centre(q, "wordPage", "document.querySelector('#strokes .bsAnim')"))
    until(lambda: q.js("wordPage", name)["result"] == "bsDrawB",
          "the pen's animation started again by the click")
    check(page_word(q) == word, "the click on the strokes changed the record")
    q.screenshot("journey_strokes")


def journey_reading(q, table):
    """开始 → 关雎 opens the reading text; 标记 colours its table words as the marker does;
    a click on a coloured character shows the record of the first word beginning with it."""
    wait_for_pages(q)
    q.click(*element_centre(q, "homePage", link_with_text("关雎")))
    until(lambda: q.widget("leftTabs")["tabs"]["current"] == 1, "the reading tab")
    path = os.path.join(q.data_root, "Reading", "关雎.txt")
    with open(path, "rb") as f:
        text = f.read().decode("gbk").replace("\r\n", "\n")
    until(lambda: q.widget("readingView")["text"] == text.rstrip("\n")
          or q.widget("readingView")["text"] == text, "the text of 关雎 in the reading view")
    reading = q.widget("readingView")
    shown_text = reading["text"]
    blue, green = (0, 0, 255), (0, 200, 0)
    count = lambda picture, colour: picture.count(lambda c: near(c, colour, 50))
    before = Picture.grab(reading["rect"])
    check(count(before, blue) < 20 and count(before, green) < 20, "colours before 标记")

    mark = [a for a in q.widget("toolBar")["actions"] if a["text"] == "标记"]
    check(mark, "no 标记 on the toolbar")
    q.click_rect(mark[0]["rect"])
    expected = ["\n" if c == "\n" else "-" for c in shown_text]
    for line in tool(q, "mark", path).splitlines():
        start, length, colour = line.split()[:3]
        for i in range(int(start), int(start) + int(length)):
            expected[i] = colour[0]
    expected = "".join(expected)
    check("b" in expected and "g" in expected, "the marker colours nothing in 关雎")
    until(lambda: q.probe("colours", name="readingView")["colours"] == expected,
          "the colours of the marker in the reading view")
    # The probe reads the colours before the repaint that shows them reaches the screen.
    until(lambda: (lambda p: count(p, blue) > 50 and count(p, green) > 50)(
        Picture.grab(reading["rect"])), "blue and green pixels after 标记")

    position = expected.index("b")
    character = shown_text[position]
    word = table.word(table.entries_beginning_with(character)[0])
    q.click_rect(q.probe("charRect", name="readingView", index=position)["rect"])
    until(lambda: record_word(q) == word and page_word(q) == word,
          "the record of %s after a click on %s (shown: %s)" % (word, character, record_word(q)))
    q.screenshot("journey_reading")


def subtree_heights(items):
    """The height of each item's sub-tree, items given in pre-order as [depth, label]."""
    heights = [0] * len(items)
    for i in range(len(items) - 1, -1, -1):
        depth = items[i][0]
        j = i + 1
        while j < len(items) and items[j][0] > depth:
            if items[j][0] == depth + 1:
                heights[i] = max(heights[i], heights[j] + 1)
            j += 1
    return heights


def deepest_first(items):
    """True when every item's children come in the order of their heights, deepest first."""
    heights = subtree_heights(items)
    last = {}  # depth -> the height of the previous sibling
    for (depth, _), height in zip(items, heights):
        for d in [d for d in last if d > depth]:
            del last[d]
        if depth in last and last[depth] < height:
            return False
        last[depth] = height
    return True


def journey_word_tree(q, table):
    """树形视图 → 全部6763字, then 最多层次在前: the root counts the words, the deepest chains
    come first."""
    q.click_tab("leftTabs", "树形视图")
    q.choose("树形视图", "全部6763字")
    built = tool(q, "tree", "7476").splitlines()
    built_items = [[(len(l) - len(l.lstrip(" "))) // 2, l.strip()] for l in built]
    check(not deepest_first(built_items), "the built tree is already deepest first")
    until(lambda: q.probe("tree", name="wordTree")["items"][0][1] == built[0].strip(),
          "the built tree")
    q.choose("树形视图", "最多层次在前")
    items = q.probe("tree", name="wordTree")["items"]
    check(items[0][1] == "个数：%d" % (len(items) - 1), "the root reads " + items[0][1])
    check(items[0][1] == built[0].strip(), "the root reads %s, the tool %s"
          % (items[0][1], built[0].strip()))
    check(sorted(l for _, l in items) == sorted(l for _, l in built_items),
          "the sorted tree holds other words than the built one")
    check(deepest_first(items), "the tree is not deepest first")
    heights = subtree_heights(items)
    check(heights[1] == max(heights[i] for i, it in enumerate(items) if it[0] == 1),
          "the first chain is not the deepest")
    q.screenshot("journey_word_tree")


def journey_hide_tails(q, table):
    """分类视图 → 全部6763字, then 隐藏词尾字: every word link shows its first character and ？."""
    wait_for_pages(q)
    q.click_tab("leftTabs", "分类视图")
    q.choose("分类视图", "全部6763字")
    page = tool(q, "page", "kind", "7476")
    words = [w for w in re.findall(r'<a id="tx"[^>]*>([^<]*)</a>', page) if w not in FILLERS]
    check(len(words) > 1000, "the tool's page has %d word links" % len(words))
    shown = lambda: [t for t in q.js("kindPage", WORD_LINKS)["result"] if t not in FILLERS]
    until(lambda: shown() == words, "the page of all entries", timeout=90)
    q.choose("分类视图", "隐藏词尾字")
    hidden = [w[0] + "？" for w in words]
    until(lambda: shown() == hidden, "every word link as its first character and ？")
    # The catalogue's first category jumps to its words, for the picture.
    q.click(*element_centre(q, "kindPage", "document.querySelector('#catalog a[href^=\"#ab\"]')"))
    until(lambda: q.js("kindPage", "window.scrollY")["result"], "the jump to the first words")
    q.screenshot("journey_hide_tails")


def skim_start(table, visible):
    """An entry among the visible ones whose chain runs five words without stopping, and the
    five entries: letters answer words 1, 3 and 5 (hiding them), Space words 2 and 4. Of those,
    the one with the most words in view."""
    starts = []
    for k in range(visible):
        chain, hidden, key = [], set(), table.heads[k]
        for step in range(5):
            e = table.index_of_key(key)
            if e is None or e in hidden:
                break
            if step % 2 == 0:
                if not ("a" <= table.answer_letter(e) <= "z"):
                    break
                hidden.add(e)
            chain.append(e)
            key = table.next_key(e)
        if len(chain) == 5 and table.index_of_key(key) is not None and len(set(chain)) == 5:
            starts.append((sum(e < visible for e in chain), k, chain))
    check(starts, "no chain of five words among the visible heads")
    in_view, k, chain = max(starts, key=lambda s: (s[0], -s[1]))
    check(in_view >= 2 and chain[0] < visible, "no chain keeps two words in view")
    return k, chain


def journey_skim(q, table):
    """静态练习: a click in the upper table starts a chain there; right letters and Space for
    five words raise the counters and change the table's colours."""
    # A row of the chain holds five words only in a pane wider than the first window gives it
    # (its left tabs take the room they need).
    subprocess.run(["xdotool", "windowmove", "--sync", str(q.window), "0", "0"], check=True)
    subprocess.run(["xdotool", "windowsize", "--sync", str(q.window), "1200", "800"], check=True)
    until(lambda: (lambda r: (r["x"], r["w"]) == (0, 1200))(q.state()["rect"]), "the wider window")
    time.sleep(0.5)  # the tab bars lay out after the window
    q.click_tab("rightTabs", "静态练习")
    until(lambda: q.probe("drawn", name="CBSkim")["grid"]["columns"] >= 6, "a row of six words")
    list_a = q.probe("drawn", name="CBListA")
    columns, rows = list_a["grid"]["columns"], list_a["grid"]["rows"]
    check(list_a["firstIndex"] == 0 and columns > 0 and rows > 0, "the table shows no cells")
    k, chain = skim_start(table, columns * rows)
    skim = q.probe("drawn", name="CBSkim")
    check(skim["practice"] == {"seen": 0, "hidden": 0}, "counters at start: %r" % skim["practice"])
    in_view = [(step, e) for step, e in enumerate(chain) if e < columns * rows]
    cells = [cell_rect(list_a, e % columns, e // columns) for _, e in in_view]
    before = [Picture.grab(c).colours() for c in cells]
    counter_line = local_rect(skim["rect"], 20, 8, skim["rect"]["w"] - 40, 30)
    counters_before = Picture.grab(counter_line).rows

    q.click_rect(cell_rect(list_a, k % columns, k // columns))
    until(lambda: q.probe("drawn", name="CBSkim")["slots"][0] == table.head_char(k) + "？",
          "the chain to start at %s" % table.head_char(k))
    check(q.state().get("focus") == "CBSkim", "the skim view has not the keyboard focus")
    for step, e in enumerate(chain):
        if step % 2 == 0:
            q.type(table.answer_letter(e))
        else:
            q.key("space")
    # The last keys may still be on their way; the view is read once all five have landed.
    skim = until(lambda: (lambda d: d if d["practice"]["seen"] >= 5
                          and d["practice"]["hidden"] >= 3 else None)(
        q.probe("drawn", name="CBSkim")), "five words seen, three hidden")
    check(skim["practice"] == {"seen": 5, "hidden": 3}, "counters after five words: %r"
          % skim["practice"])
    if skim["grid"]["columns"] > 5:
        check(skim["slots"][:5] == [table.word(e) + "  " for e in chain],
              "the chain shows %r" % skim["slots"])
    list_a = q.probe("drawn", name="CBListA")
    marks = [list_a["marks"][e] for e in chain]
    check(marks == [0x81, 0x01, 0x81, 0x01, 0x81], "the table's marks: %r" % marks)
    hidden_colour = hex_colour(list_a["colours"][7])
    until(lambda: all(Picture.grab(cell).count(lambda c: near(c, hidden_colour, 10)) > 0
                      for cell, (step, _) in zip(cells, in_view) if step % 2 == 0),
          "the hidden words in the hidden colour")
    check(all(Picture.grab(c).colours() != b for c, b in zip(cells, before)),
          "a table cell kept its colours")
    until(lambda: Picture.grab(counter_line).rows != counters_before,
          "the counter line to change")
    q.screenshot("journey_skim")


def row_entries(view):
    return [r["entry"] for r in view["rows"]]


def one_tick(q, attempts=5):
    """Two views of the test view with the rows moved between them, the first asked for and
    the second answered within 0.4 s: too short for two ticks, which come a second apart. A
    busy machine may stretch the wait; such a pair says nothing and is taken again."""
    for _ in range(attempts):
        asked, before = time.monotonic(), q.probe("drawn", name="CBTest")
        deadline = asked + 5
        while time.monotonic() < deadline:
            time.sleep(0.1)
            asking, now = time.monotonic(), q.probe("drawn", name="CBTest")
            if row_entries(now) != row_entries(before):
                if time.monotonic() - asked <= 0.4:
                    return before, now
                break
            asked, before = asking, now
        else:
            raise JourneyFailed("timed out waiting for the next second")
    raise JourneyFailed("no second seen within 0.4 s in %d tries" % attempts)


def journey_test(q, table):
    """动态测试 for ten seconds: words fall a row a second; a typed answer hides one."""
    q.click_tab("rightTabs", "动态测试")
    q.click(*centre(q.probe("drawn", name="CBTest")["rect"]))
    time.sleep(10)
    first = q.probe("drawn", name="CBTest")
    filled = [r for r in first["rows"] if r["entry"] >= 0]
    check(len(filled) >= min(8, len(first["rows"])), "%d rows filled after ten seconds"
          % len(filled))
    earlier, later = one_tick(q)
    entries, moved = row_entries(earlier), row_entries(later)
    check(moved[1:] == entries[:-1], "the rows did not move down one: %r, then %r"
          % (entries, moved))
    for r, e in zip(later["rows"], moved):
        check(e < 0 or r["text"].startswith(table.head_char(e)), "row shows %s" % r["text"])

    # Just after a tick: the key lands long before the next one. A word above the zone's last
    # row stays in the zone even if a tick came first.
    zone_end = later["zoneEnd"]
    waiting = [(j, r) for j, r in enumerate(later["rows"][:zone_end])
               if r["entry"] >= 0 and not r["shown"] and not r["hidden"]
               and "a" <= r["answer"] <= "z"]
    check(waiting, "no word waits for an answer in the upper rows")
    letter = waiting[0][1]["answer"]
    hidden_before = later["practice"]["hidden"]
    before = {r["entry"] for r in later["rows"] if r["entry"] >= 0 and r["hidden"]}
    q.type(letter)
    # Everything compared below comes from this one view, taken once the key has arrived.
    after = until(lambda: (lambda d: d if d["practice"]["hidden"] != hidden_before else None)(
        q.probe("drawn", name="CBTest")), "the answer to %r" % letter)
    check(after["practice"]["hidden"] == hidden_before + 1, "hidden count %d after %d"
          % (after["practice"]["hidden"], hidden_before))
    # One letter answers one word: the lowest in the answer zone that waits for it. An entry
    # drawn twice is on two rows; both count as hidden, the answered one shows its word.
    answered = {r["entry"] for r in after["rows"] if r["entry"] >= 0 and r["hidden"]} - before
    check(len(answered) == 1, "%r answered the entries %r" % (letter, sorted(answered)))
    entry = answered.pop()
    rows = [r for r in after["rows"] if r["entry"] == entry]
    shown = [r for r in rows if r["shown"]]
    check(rows[0]["answer"] == letter and shown,
          "the answered word %r does not show its second character" % rows)
    # An entry that shares its head with an earlier one is answered and shown as that one.
    word = table.word(table.shown_as(entry))
    check(letter == table.answer_letter(table.shown_as(entry)),
          "%r answered %s, whose letter is %r" % (letter, word,
                                                 table.answer_letter(table.shown_as(entry))))
    for r in shown:
        check(r["text"].startswith(word), "the answered row shows %s, not %s"
              % (r["text"], word))
    q.screenshot("journey_test")


def skin_items(q):
    popup = q.open_menu("界面风格")
    q.key("Escape")
    until(lambda: "popup" not in q.state(), "the menu to close")
    return [(a["text"], a["checked"]) for a in popup]


def journey_skins(q, table):
    """界面风格 → 增加 ...: the new skin is listed, checked, the next time the menu opens, and
    the views keep their looks; choosing 普通风格 again restyles them."""
    q.click_tab("rightTabs", "静态练习")
    skim_rect = q.probe("drawn", name="CBSkim")["rect"]
    plain = q.probe("drawn", name="CBSkim")["colours"]
    plain_look = dominant_colour(q, skim_rect)
    items = skin_items(q)
    check([t for t, _ in items][-1] == "增加 ...", "the menu: %r" % items)
    check([t for t, c in items if c] == ["普通风格"],
          "with no skin stored the default one in use is checked: %r" % items)
    shipped = [t for t, _ in items[:-1]]

    q.choose("界面风格", "深色风格")
    dark = until(lambda: (lambda c: c if c != plain else None)(
        q.probe("drawn", name="CBSkim")["colours"]), "the dark colours")
    dark_look = until(lambda: (lambda c: c if c != plain_look else None)(
        dominant_colour(q, skim_rect)), "the dark look on screen")

    q.choose("界面风格", "增加 ...")
    new_name = "新建皮肤%d" % (len(shipped) + 1)
    check(q.state()["skinName"] == new_name + ".skn", "the stored skin is " + q.state()["skinName"])
    check(os.path.exists(os.path.join(q.skins_folder, new_name + ".skn")), "no new skin file")
    popup = q.open_menu("界面风格")
    q.screenshot("journey_skins")
    q.key("Escape")
    items = [(a["text"], a["checked"]) for a in popup]
    check([t for t, c in items if c] == [new_name], "checked after 增加: %r" % items)
    check(sorted(t for t, _ in items[:-1]) == sorted(shipped + [new_name]), "listed: %r" % items)
    check(q.probe("drawn", name="CBSkim")["colours"] == dark, "增加 changed the views' colours")

    q.choose("界面风格", "普通风格")
    until(lambda: q.probe("drawn", name="CBSkim")["colours"] == plain, "the plain colours")
    until(lambda: dominant_colour(q, skim_rect) == plain_look, "the plain look on screen")
    check(dark_look != plain_look, "the skins look alike")
    check(q.state()["skinName"] == "普通风格.skn", "stored: " + q.state()["skinName"])


def write_big_png(path, size=8192):
    """A size x size PNG that is small on disk (every row alike) and 256 MB decoded."""
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    row = b"\0" + bytes((200, 30, 30)) * size
    packer = zlib.compressobj(9)
    data = b"".join(packer.compress(row) for _ in range(size)) + packer.flush()
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n"
                + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", data) + chunk(b"IEND", b""))


def peak_memory_mb(q):
    """The most resident memory the program's own process has had (VmHWM), in MB."""
    with open("/proc/%d/status" % q.process.pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    raise JourneyFailed("no VmHWM for the program")


def journey_big_picture(q, table):
    """Prop → Image with an 8192 x 8192 PNG: the window answers clicks while the picture is
    read, the picture is shown no larger than the screen and the import takes little
    memory: the program stays under 300 MB."""
    path = os.path.join(q.home, "big.png")
    write_big_png(path)
    q.click_tab("rightTabs", "静态练习")
    skim = q.probe("drawn", name="CBSkim")
    before = peak_memory_mb(q)
    q.click(*centre(skim["rect"]), button=3)
    popup = until(lambda: q.state().get("popup"), "the Prop menu")
    image = [a for a in popup if a["text"] == "Image"]
    check(image, "no Image item: %r" % [a["text"] for a in popup])
    q.click_rect(image[0]["rect"])
    dialog(q, "QFileDialog")
    q.type_checked(path, lambda: next(e["text"] for e in q.state()["dialog"]["edits"]
                                      if e["focus"]))
    q.key("Return")
    until(lambda: "dialog" not in q.state(), "the open dialog to close")

    # Clicks on the left tabs while the picture is read: each is answered at once.
    answers = []
    while len(answers) < 20:
        if answers and not q.probe("drawn", name="CBSkim")["picture"]["loading"]:
            break
        tabs = q.widget("leftTabs")["tabs"]
        target = 1 - tabs["current"] if tabs["current"] in (0, 1) else 0  # both in view
        x, y = centre(tabs["tabs"][target]["rect"])
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
        clicked = time.monotonic()
        until(lambda: q.widget("leftTabs")["tabs"]["current"] == target, "the tab to change",
              interval=0.01)
        answers.append(time.monotonic() - clicked)
    picture = until(lambda: (lambda p: p if not p["loading"] else None)(
        q.probe("drawn", name="CBSkim")["picture"]), "the picture to be read")
    # The X server's screen (CMakeLists.txt): the picture is held no larger.
    check(0 < picture["width"] <= 1280 and 0 < picture["height"] <= 1024,
          "the picture is held at %dx%d" % (picture["width"], picture["height"]))
    # One answer within 200 ms, none held up by the import (a frozen window takes seconds).
    check(min(answers) < 0.2 and max(answers) < 2.0, "clicks answered after %r s" % answers)
    peak = peak_memory_mb(q)
    print("clicks answered after %s s; peak memory %.0f MB (%.0f MB before the import)"
          % (", ".join("%.3f" % a for a in answers), peak, before))
    # The browser alone holds most of the program's memory; decoded whole, the picture would
    # add its 256 MB on top.
    check(peak - before < 64, "the import took %.0f MB more" % (peak - before))
    check(peak < 300, "the program's peak through the import was %.0f MB" % peak)
    until(lambda: near(dominant_colour(q, local_rect(skim["rect"], 20, 60, 60, 60)),
                       (200, 30, 30)), "the picture in the skim view")
    q.screenshot("journey_big_picture")


def journey_bars(q, table):
    """视图 → 工具栏 hides menu bar, toolbar and find box; the keyboard brings them back."""
    q.choose("视图(&V)", "工具栏(&T)")
    names = ("toolBar", "findBox", "barsHiddenNote")
    hidden = lambda: (lambda s: (s["menuBar"]["visible"],) + tuple(
        s["widgets"][n]["visible"] for n in names))(q.state())
    until(lambda: hidden() == (False, False, False, True), "the bars hidden: %r" % (hidden(),))
    q.screenshot("journey_bars")
    q.key("ctrl+shift+t")
    until(lambda: hidden() == (True, True, True, False), "the bars back: %r" % (hidden(),))
    popup = q.open_menu("视图(&V)")
    q.key("Escape")
    check([a["checked"] for a in popup if a["text"] == "工具栏(&T)"] == [True],
          "工具栏 is not checked again")


def dialog(q, kind):
    return until(lambda: (lambda d: d if d and d["class"] == kind else None)(
        q.state().get("dialog")), "a " + kind)


def button(q, kind, text):
    """The button of a dialog of this class whose text (without its mnemonic) is `text`."""
    shown = dialog(q, kind)
    found = [b for b in shown["buttons"] if re.sub(r"\(&.\)|&", "", b["text"]) == text]
    check(found, "no %s in %r" % (text, [b["text"] for b in shown["buttons"]]))
    return found[0]


def journey_save_utf8(q, table):
    """打开... a UTF-8 text, type into it, 保存: the file holds the text, still UTF-8, written in
    place. Typed text is not lost at the close: 取消 keeps the window, 保存 writes and ends."""
    folder = os.path.join(q.home, "文档")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "笔记.txt")
    original = "天下的话\n한국어 — ünïcödé\n"
    with open(path, "wb") as f:
        f.write(original.encode("utf-8"))

    q.choose("文件(&F)", "打开...")
    # The name field takes the focus a moment after the dialog shows.
    opened = until(lambda: (lambda d: d if any(e["focus"] for e in d["edits"]) else None)(
        dialog(q, "QFileDialog")), "a focused name field in the open dialog")
    # Qt's own dialog speaks the window's language.
    check(any(re.sub(r"\(&.\)|&", "", b["text"]) == "取消" for b in opened["buttons"]),
          "the open dialog's buttons are %r" % [b["text"] for b in opened["buttons"]])
    q.type_checked(path, lambda: next(e["text"] for e in q.state()["dialog"]["edits"]
                                      if e["focus"]))
    q.key("Return")
    until(lambda: "dialog" not in q.state(), "the open dialog to close")
    check(q.widget("leftTabs")["tabs"]["current"] == 1, "the reading tab is not current")
    until(lambda: q.widget("readingView")["text"] == original.rstrip("\n")
          or q.widget("readingView")["text"] == original, "the file in the reading view")

    reading = q.widget("readingView")["rect"]
    q.click(reading["x"] + 20, reading["y"] + reading["h"] - 20)
    q.key("ctrl+End")
    typed = "加一句"
    q.type_checked(typed, lambda: q.widget("readingView")["text"])
    text = q.widget("readingView")["text"]
    check(text == original + typed, "the reading view holds %r" % text)

    save = [a for a in q.widget("toolBar")["actions"] if a["text"] == "保存"]
    q.click_rect(save[0]["rect"])
    until(lambda: open(path, "rb").read() == text.encode("utf-8"), "the file written in place")
    check("dialog" not in q.state(), "保存 of an opened text asked for a name")

    more = "再一句"
    q.type_checked(more, lambda: q.widget("readingView")["text"])
    request_close(q.window)
    q.click_rect(button(q, "QMessageBox", "取消")["rect"])
    until(lambda: "dialog" not in q.state(), "the question to close")
    check(q.process.poll() is None, "取消 did not keep the window")
    request_close(q.window)
    q.screenshot("journey_save_utf8")
    q.click_rect(button(q, "QMessageBox", "保存")["rect"])
    code = q.wait_exit()
    check(code == 0, "exit code %d after 保存 at the close: %s" % (code, q.errors()))
    with open(path, "rb") as f:
        saved = f.read()
    check(saved == (text + more).encode("utf-8"), "the file holds %r" % saved)


def journey_first_minutes(q, table):
    """The first window fits the screen and shows all its tabs; the main menu's tree command
    brings its tab forward; the exercise says what to type and which letter a word wanted; the
    window's place comes back at the next start."""
    state = q.state()
    frame = state["rect"]
    check(frame["x"] >= 0 and frame["y"] >= 0 and frame["x"] + frame["w"] <= 1280
          and frame["y"] + frame["h"] <= 1024, "the window lies off the screen: %r" % frame)
    for name in ("leftTabs", "rightTabs"):
        tabs = q.widget(name)["tabs"]
        bar = tabs["bar"]
        check(not any(a["visible"] for a in tabs["arrows"].values()), name + " scrolls its tabs")
        for t in tabs["tabs"]:
            check(t["rect"]["x"] + t["rect"]["w"] <= bar["x"] + bar["w"],
                  "tab %s is cut at %r" % (t["text"], bar))

    q.choose("树形视图", "全部6763字")
    until(lambda: q.widget("leftTabs")["tabs"]["current"] == 4, "the tree tab brought forward")
    q.choose("分类视图", "全部6763字")
    until(lambda: q.widget("leftTabs")["tabs"]["current"] == 6, "the page tab brought forward")
    # Every word link stays on one line: [links, links broken over two lines].
    broken = ("(function () { var a = document.querySelectorAll('a#tx'); var n = 0;"
              " for (var i = 0; i < a.length; ++i) if (a[i].getClientRects().length > 1) ++n;"
              " return [a.length, n]; })()")
    counts = until(lambda: (lambda r: r if r and r[0] > 1000 else None)(
        q.js("kindPage", broken)["result"]), "the words of the page")
    check(counts[1] == 0, "%d of %d word links break over a line" % (counts[1], counts[0]))
    # Every page comes from one site: the pages shown so far share one renderer process.
    renderers = {view: q.js(view, "1")["renderer"] for view in ("kindPage", "homePage", "wordPage")}
    check(len(set(renderers.values())) == 1 and 0 not in renderers.values(),
          "the pages' renderer processes: %r" % renderers)

    q.click_tab("rightTabs", "静态练习")
    list_a = q.probe("drawn", name="CBListA")
    columns, rows = list_a["grid"]["columns"], list_a["grid"]["rows"]
    k, chain = skim_start(table, columns * rows)
    q.click_rect(cell_rect(list_a, k % columns, k // columns))
    until(lambda: q.state()["status"].startswith("静态练习："), "the exercise's prompt")
    wanted = table.answer_letter(chain[0])
    wrong = "q" if wanted != "q" else "w"
    q.type(wrong)
    status = until(lambda: (lambda s: s if s.startswith("按了 " + wrong) else None)(
        q.state()["status"]), "the wanted letter told")
    check(status.endswith("→ " + wanted), "the status bar says %r, %s was wanted"
          % (status, wanted))
    q.screenshot("journey_first_minutes")

    # Another place and size, then a close as a window manager makes it, then the next start.
    subprocess.run(["xdotool", "windowsize", "--sync", str(q.window), "900", "700"], check=True)
    subprocess.run(["xdotool", "windowmove", "--sync", str(q.window), "100", "80"], check=True)
    placed = until(lambda: (lambda r: r if (r["x"], r["y"], r["w"], r["h"]) == (100, 80, 900, 700)
                            else None)(q.state()["rect"]), "the new place and size")
    request_close(q.window)
    check(q.wait_exit() == 0, "exit code after the close")
    q.stop()
    q.start()
    again = q.state()["rect"]
    check((again["x"], again["y"], again["w"], again["h"])
          == (placed["x"], placed["y"], placed["w"], placed["h"]),
          "the window came back at %r, left at %r" % (again, placed))


def journey_tab_back(q, table):
    """A page's tab brought forward again shows its page as it was left, at the same place,
    without loading it again: a hidden page only lets go of its drawing."""
    wait_for_pages(q)
    # Dark pixels in the page's part of the screen: its text, drawn.
    drawn = lambda: Picture.grab(q.js("scripturePage", "1")["browser"]).count(
        lambda c: max(c) < 100)
    q.click_tab("leftTabs", "中华字词经")
    until(lambda: (q.js("scripturePage", "document.querySelectorAll('a#tx').length")["result"]
                   or 0) > 1000, "the scripture page")
    # A mark in the shown document, which a load would replace.
    y = q.js("scripturePage", "window.quorinKept = true; window.scrollTo(0, 2000); window.scrollY")
    check(y["result"] == 2000, "the page scrolled to %r" % y["result"])
    # Lines of verse fill the view: thousands of dark pixels.
    before = until(lambda: (lambda n: n if n > 2000 else None)(drawn()), "the scripture page drawn")
    q.click_tab("leftTabs", "开始")
    until(lambda: not q.widget("scripturePage")["visible"], "the scripture page hidden")
    q.click_tab("leftTabs", "中华字词经")
    until(lambda: drawn() >= before * 0.9, "the scripture page drawn again")
    kept = q.js("scripturePage", "[window.quorinKept === true, window.scrollY]")["result"]
    check(kept == [True, 2000], "the page shown again: [the same document, scrolled to] %r"
          % kept)
    q.screenshot("journey_tab_back")


def journey_close(q, table):
    """Closing the window ends with 0 and writes the skin; the next start shows that skin."""
    q.click_tab("rightTabs", "静态练习")
    plain = q.probe("drawn", name="CBSkim")
    plain_look = dominant_colour(q, plain["rect"])
    q.choose("界面风格", "深色风格")
    dark = until(lambda: (lambda d: d if d["colours"] != plain["colours"] else None)(
        q.probe("drawn", name="CBSkim")), "the dark colours")
    dark_look = until(lambda: (lambda c: c if c != plain_look else None)(
        dominant_colour(q, dark["rect"])), "the dark look on screen")
    skin = os.path.join(q.skins_folder, "深色风格.skn")
    written = os.stat(skin)
    request_close(q.window)
    code = q.wait_exit()
    check(code == 0, "exit code %d after closing the window: %s" % (code, q.errors()))
    now = os.stat(skin)
    check((now.st_ino, now.st_mtime_ns) != (written.st_ino, written.st_mtime_ns),
          "the skin file was not written at the end")
    with open(q.settings_file, encoding="utf-8") as f:
        check("SkinName=深色风格.skn" in f.read(), "the settings do not name the dark skin")

    q.stop()
    q.start()
    check(q.state()["skinPath"].endswith("/深色风格.skn"), "the second start opened "
          + q.state()["skinPath"])
    q.click_tab("rightTabs", "静态练习")
    again = q.probe("drawn", name="CBSkim")
    check(again["colours"] == dark["colours"], "the second start shows other colours")
    until(lambda: dominant_colour(q, again["rect"]) == dark_look, "the dark look again")
    q.screenshot("journey_close")
    q.choose("文件(&F)", "退出(&X)", closes_window=True)
    check(q.wait_exit() == 0, "exit code after 退出")


def journey_settings_pipe(q, table):
    """A pipe where the settings file belongs: the start does not wait on it, the status bar
    says why the settings last only for the run, and a skin switch holds for the run while the
    pipe stays a pipe."""
    q.stop()
    os.makedirs(os.path.dirname(q.settings_file), exist_ok=True)
    if os.path.lexists(q.settings_file):
        os.remove(q.settings_file)
    os.mkfifo(q.settings_file)
    q.start()
    note = q.widget("userFilesNote")
    check(note["visible"] and "不是普通文件" in note["text"],
          "the status bar says: %r" % note)
    check(q.settings_file in q.errors(), "standard error says: " + q.errors())
    q.choose("界面风格", "深色风格")
    until(lambda: q.state()["skinName"] == "深色风格.skn", "the dark skin for the run")
    request_close(q.window)
    check(q.wait_exit() == 0, "exit code after closing: " + q.errors())
    check(stat.S_ISFIFO(os.lstat(q.settings_file).st_mode), "the pipe was replaced")
    check(q.errors().count("设置文件") == 1, "told more than once: " + q.errors())


def first_words(q, text, count):
    """The first words quorin-tool finds for a text, best first."""
    lines = tool(q, "find", text).splitlines()
    return [line.split("\t", 1)[0] for line in lines[:count]]


def journey_find_box(q, table):
    """The find box as a dictionary's: the keyboard is there at the start; pinyin and Enter show
    the best match, Enter again the next, and the keyboard stays in the box with 表形视图 current;
    a text that finds nothing says so; Ctrl+L selects the box's text; Alt+Left and the mouse's
    back button go back; the export key works from the box."""
    wait_for_pages(q)
    until(lambda: q.state().get("focus") == "findCombo", "the keyboard in the find box at start")
    best, second = first_words(q, "xihuan", 2)
    q.click_tab("leftTabs", "表形视图")
    q.key("ctrl+l")
    until(lambda: q.state().get("focus") == "findCombo", "the keyboard in the box after Ctrl+L")
    q.type_checked("xihuan", lambda: q.widget("findCombo")["text"])
    for word in (best, second):
        q.key("Return")
        until(lambda: record_word(q) == word and page_word(q) == word,
              "%s in the record view and on the word page (they show %s and %s)"
              % (word, record_word(q), page_word(q)))
        check(q.state().get("focus") == "findCombo", "the keyboard left the box: %s"
              % q.state().get("focus"))

    q.key("ctrl+l")
    q.key("BackSpace")  # the selected text goes
    q.type_checked("qqzzqq", lambda: q.widget("findCombo")["text"])
    q.key("Return")
    until(lambda: q.state()["status"] == "没有找到「qqzzqq」", "the status bar to say so")
    check(record_word(q) == second, "a text that finds nothing changed the record")
    check(q.widget("findCombo")["items"] == ["xihuan"], "the history is %r"
          % q.widget("findCombo")["items"])

    q.key("alt+Left")
    until(lambda: record_word(q) == best, "Alt+Left back to " + best)
    q.key("alt+Right")
    until(lambda: record_word(q) == second, "Alt+Right forward to " + second)
    q.click_rect(q.widget("recordView")["rect"], button=8)  # the mouse's back button
    until(lambda: record_word(q) == best, "the back button to " + best)

    q.key("ctrl+l")
    q.key("BackSpace")
    q.type_checked("tianqi", lambda: q.widget("findCombo")["text"])
    q.key("Escape")  # the list under the box
    until(lambda: q.state().get("focus") == "findCombo", "the keyboard in the box")
    q.key("ctrl+shift+e")
    dialog(q, "QFileDialog")
    q.screenshot("journey_find_box")
    q.key("Escape")
    until(lambda: "dialog" not in q.state(), "the export dialog to close")


def start_with_stand_in_engine(q, mode):
    """Starts quorin again with the stand-in speech engine in `mode`; its hold file (which keeps
    a hanging engine hanging) exists. Returns a function giving the engine's log lines."""
    plugins = os.environ.get("QUORIN_STAND_IN_PLUGINS", "")
    check(os.path.isdir(os.path.join(plugins, "texttospeech")),
          "no stand-in speech engine in %r" % plugins)
    q.stop()
    hold = os.path.join(q.home, "hold")
    log = os.path.join(q.home, "speech.log")
    open(hold, "w").close()
    q.extra_env = {"QT_PLUGIN_PATH": plugins, "QUORIN_SPEECH_ENGINE": "quorin-stand-in",
                   "QUORIN_STAND_IN_SPEECH": mode, "QUORIN_STAND_IN_HOLD": hold,
                   "QUORIN_STAND_IN_LOG": log}
    q.start()

    def said():
        try:
            with open(log, encoding="utf-8") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def speak_enabled():
        return [a["enabled"] for a in q.widget("toolBar")["actions"] if a["text"] == "朗读"]
    until(lambda: speak_enabled() == [True], "朗读 to be ready")
    return said


def journey_speech_exit(q, table):
    """朗读 with an engine that never answers (the stand-in engine, stuck in saying and in its
    end): the Mandarin voice that reads latin as pinyin is chosen; after two presses of Ctrl+R,
    closing the window still writes the skin and ends the process with 0."""
    said = start_with_stand_in_engine(q, "hang")
    voices = [line for line in said() if line.startswith("voice ")]
    check(voices and voices[-1] == "voice Chinese (Mandarin, latin as Pinyin)",
          "the voices set: %r" % voices)
    q.key("ctrl+r")
    q.key("ctrl+r")
    until(lambda: any(line.startswith("say ") for line in said()), "the engine to be asked")

    q.choose("界面风格", "深色风格")
    skin = os.path.join(q.skins_folder, "深色风格.skn")
    until(lambda: os.path.exists(skin), "the dark skin")
    written = os.stat(skin)
    q.screenshot("journey_speech_exit")
    request_close(q.window)
    code = q.wait_exit()
    check(code == 0, "exit code %d after closing the window: %s" % (code, q.errors()))
    check(os.path.exists(os.path.join(q.home, "hold")), "the engine was let go before the end")
    now = os.stat(skin)
    check((now.st_ino, now.st_mtime_ns) != (written.st_ino, written.st_mtime_ns),
          "the skin file was not written at the end")
    check("Destroyed while thread" not in q.errors(), q.errors())


def journey_speech_fail(q, table):
    """朗读 with an engine that cannot play: the status bar says so, with the engine's reason."""
    said = start_with_stand_in_engine(q, "fail")
    check(q.state()["status"] == "就绪", "the status bar says " + q.state()["status"])
    q.key("ctrl+r")
    until(lambda: any(line.startswith("say ") for line in said()), "the engine to be asked")
    until(lambda: q.state()["status"].startswith("朗读失败"), "the status bar to say so")
    check("no sound output" in q.state()["status"], q.state()["status"])
    q.screenshot("journey_speech_fail")


def read_accessible():
    """What a screen reader gets of the window over AT-SPI (atspi_read.py, run with the
    system's Python and its pyatspi), or None while the program is not registered yet."""
    python = os.environ.get("QUORIN_ATSPI_PYTHON", "/usr/bin/python3")
    reader = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_read.py")
    done = subprocess.run([python, reader], capture_output=True, timeout=120)
    if done.returncode != 0:
        check(b"Traceback" not in done.stderr, "the AT-SPI reader failed: "
              + done.stderr.decode("utf-8", "replace")[-1500:])
        return None
    return json.loads(done.stdout.decode("utf-8"))


def accessible_children(tree, role, name):
    """The names of the children of the first accessible with this role and name; none while
    the reader got nothing (None: a read that found the program not answering yet)."""
    for i, node in enumerate(tree or []):
        if node["role"] == role and node["name"] == name:
            out = []
            for child in tree[i + 1:]:
                if child["depth"] <= node["depth"]:
                    break
                if child["depth"] == node["depth"] + 1:
                    out.append(child["name"])
            return node, out
    return None, []


def journey_accessible(q, table):
    """A screen reader's view over AT-SPI (the program started on a session bus with the
    accessibility bridge on): the tab captions, and in 静态练习 the current word, the letter it
    waits for and the counters, before and after a typed letter."""
    # The accessibility bus first (activated by the reader), then the program on it.
    read_accessible()
    q.stop()
    q.extra_env = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
    q.start()
    tree = until(read_accessible, "the program on the accessibility bus", timeout=60)
    captions = [n["name"] for n in tree if n["role"] == "page tab"]
    for tabs in ("leftTabs", "rightTabs"):
        shown = [t["text"] for t in q.widget(tabs)["tabs"]["tabs"]]
        check(all(c in captions for c in shown), "tabs %r, the reader gets %r" % (shown, captions))

    q.click_tab("rightTabs", "静态练习")
    skim = q.probe("drawn", name="CBSkim")
    q.click_rect(local_rect(skim["rect"], 4, skim["rect"]["h"] - 12, 8, 8))  # the keyboard
    until(lambda: q.state().get("focus") == "CBSkim", "the skim view to take the keyboard")
    first = 0  # no practice files: the chain starts at the first head, which is not hidden
    letter = table.answer_letter(first)
    check("a" <= letter <= "z", "the first head's word cannot be answered with a letter")
    counters = "出现累计:%d 隐藏累计:%d 常用字总数:3500"
    panel, items = accessible_children(until(read_accessible, "the reader"), "panel", "静态练习")
    check(panel, "no 静态练习 for the reader")
    check(items[:3] == ["当前词：%s？" % table.head_char(first), "等待字母：" + letter,
                        counters % (0, 0)], "the reader gets %r" % items)
    check(items[0] in panel["description"], "the view's description %r" % panel["description"])

    # What a reader hears as the key lands: the new counters and what the key did.
    python = os.environ.get("QUORIN_ATSPI_PYTHON", "/usr/bin/python3")
    reader = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_read.py")
    watcher = subprocess.Popen([python, reader, "--watch", "8"], stdout=subprocess.PIPE)
    check(watcher.stdout.readline().strip() == b"ready", "the AT-SPI watcher did not start")
    time.sleep(0.5)  # the program learns of the new listener
    q.type(letter)
    heard, _ = watcher.communicate(timeout=60)
    heard = [json.loads(line) for line in heard.decode("utf-8").splitlines() if line.strip()]
    names = [e["name"] for e in heard if e["type"].endswith("accessible-name")]
    check(counters % (1, 1) in names and "按了 %s：对" % letter in names,
          "the reader heard %r" % heard)
    check(any(e["name"] == "静态练习" and "按了 %s：对" % letter in e["description"]
              for e in heard if e["type"].endswith("accessible-description")),
          "the view's new description was not heard: %r" % heard)
    after = table.index_of_key(table.next_key(first))
    expected = ["当前词：%s？" % table.head_char(after), "等待字母：" + table.answer_letter(after),
                counters % (1, 1), "按了 %s：对" % letter]
    last = []
    tree = []

    def read_items():
        tree[:] = read_accessible() or []
        last[:] = accessible_children(tree, "panel", "静态练习")[1]
        return last == expected

    try:
        until(read_items, "the reader to get %r" % expected, timeout=30)
    except JourneyFailed as failed:
        panels = [n for n in tree if "静态" in n["name"] or n["role"] == "panel"]
        raise JourneyFailed("%s; it got %r from %d accessibles, panels %r" % (
            failed, last, len(tree), panels)) from None
    q.screenshot("journey_accessible")


JOURNEYS = {name[len("journey_"):]: f for name, f in globals().items()
            if name.startswith("journey_")}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--prefix", required=True, help="where quorin is installed")
    parser.add_argument("--shots", required=True, help="where the screenshots go")
    parser.add_argument("--keep", action="store_true", help="keep the scratch home")
    parser.add_argument("names", nargs="+", choices=sorted(JOURNEYS) + ["all"])
    args = parser.parse_args()
    names = sorted(JOURNEYS) if "all" in args.names else args.names
    os.makedirs(args.shots, exist_ok=True)
    table = WordTable(os.path.join(args.prefix, "share", "quorin"))
    failed = 0
    for name in names:
        home = scratch_home()
        q = Quorin(args.prefix, home, args.shots)
        started = time.monotonic()
        try:
            q.start()
            JOURNEYS[name](q, table)
            print("ok   %s (%.1f s)" % (name, time.monotonic() - started))
        except Exception as e:  # every fault of a journey is its failure, told with its name
            failed += 1
            print("FAIL %s: %s" % (name, e if isinstance(e, JourneyFailed) else repr(e)))
            if not isinstance(e, JourneyFailed):
                traceback.print_exc()
            try:
                q.screenshot("journey_%s_failed" % name)
            except Exception:
                pass
        finally:
            q.stop()
            if not args.keep:
                remove(home)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

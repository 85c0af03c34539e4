#!/usr/bin/env python3
"""The installed program in an English locale, read as a screen reader reads it: started with
LANG=en_US.UTF-8 under Xvfb, its window is read through AT-SPI (atspi_read.py, as the journeys
read it, on the session bus this script runs on: dbus-run-session). The English texts expected
come from the translation file, never from the program: the window's title, the thirteen tab
captions, the menu bar, the pages' labels as the browser shows them and the exercise's prompt.

usage: dbus-run-session -- english_journey.py --prefix PREFIX --shots FOLDER --ts QUORIN_EN_TS"""

import argparse
import os
import re
import sys
import time
import xml.etree.ElementTree as ET

from journeys import cell_rect, element_centre, link_with_text, read_accessible, wait_for_pages
from quorin_e2e import JourneyFailed, Quorin, WordTable, check, remove, scratch_home, until

# The tabs in the order the container adds them: left, then right.
TAB_CAPTIONS = ["开始", "阅读", "分类目录", "表形视图", "树形视图", "释义研究", "分类视图", "构词模式",
                "中华字词经", "页面视图", "文本视图", "静态练习", "动态测试"]
MENU_TITLES = ["文件(&F)", "视图(&V)", "分类视图", "树形视图", "界面风格", "查找(&S)", "工具(&T)",
               "帮助(&H)"]
SKIM_PROMPT = "静态练习：键入「？」处那个字的拼音首字母（词语记为隐藏），空格只看不藏，回车换一个字头"
HAN = re.compile(r"[\u3400-\u9fff]")
WORD_PAGE_LABELS = ["词语：", "解释：", "首字解释：", "尾字解释：", "英语对照：", "拼音 ：", "词性 ：",
                    "构词模式：", "语义模式：", "大类 ：", "小类 ："]
HOME_VIEW_LINKS = ["分类目录", "表形视图", "树形视图", "释义研究", "分类视图", "构词模式", "中华字词经"]
LABEL_CELLS = ("Array.prototype.map.call(document.getElementById('main').rows,"
               " function (r) { return r.cells[0].textContent; })")
VIEW_LINKS = ("Array.prototype.map.call(document.querySelectorAll('a#tx'),"
              " function (a) { return a.textContent; }).slice(0, 7)")


def translations(ts):
    """{(context, source): translation} of a .ts file."""
    found = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message.findtext("translation")
    return found


def without_mnemonic(text):
    return re.sub(r"&(.)", r"\1", text)


def read_window():
    """(tab captions, menu bar titles) as a screen reader gets them, once both are there."""
    tree = read_accessible()
    if not tree:
        return None
    tabs = [n["name"] for n in tree if n["role"] == "page tab"]
    bars = [i for i, n in enumerate(tree) if n["role"] == "menu bar"]
    menus = []
    if bars:
        bar = tree[bars[0]]
        for node in tree[bars[0] + 1:]:
            if node["depth"] <= bar["depth"]:
                break
            if node["depth"] == bar["depth"] + 1:
                menus.append(node["name"])
    return (tabs, menus) if len(tabs) >= len(TAB_CAPTIONS) and menus else None


def journey_english(q, english, table):
    """An English locale gives an English window: a screen reader reads the English tab
    captions and menu titles, and no Chinese in them; the exercise speaks English."""
    tabs, menus = until(read_window, "the window's tabs over AT-SPI", 90, interval=1.0)
    expected_tabs = [english[("CCBView", caption)] for caption in TAB_CAPTIONS]
    check(sorted(tabs) == sorted(expected_tabs), "the tabs read: %r, expected %r"
          % (tabs, expected_tabs))
    expected_menus = [without_mnemonic(english[("menu", title)]) for title in MENU_TITLES]
    top = [without_mnemonic(m) for m in menus]
    check(top == expected_menus, "the menu bar reads %r, expected %r" % (top, expected_menus))
    chinese = [m for m in menus if HAN.search(m) and m != "中文 (Chinese)"]
    check(not chinese, "Chinese in the menus: %r" % chinese)
    q.screenshot("journey_english")
    # The pages as the browser holds them: the word page's labels, and the home page's view
    # links, which name the English tabs; a click on one brings that tab forward.
    wait_for_pages(q)
    labels = q.js("wordPage", LABEL_CELLS)["result"]
    expected_labels = [english[("CPageWord", label)] for label in WORD_PAGE_LABELS]
    check(labels == expected_labels, "the word page's labels read %r, expected %r"
          % (labels, expected_labels))
    views = q.js("homePage", VIEW_LINKS)["result"]
    expected_views = [english[("CCBView", caption)] for caption in HOME_VIEW_LINKS]
    check(views == expected_views, "the home page's view links read %r, expected %r"
          % (views, expected_views))
    tree = english[("CCBView", "树形视图")]
    q.click(*element_centre(q, "homePage", link_with_text(tree)))
    until(lambda: (lambda t: t["tabs"][t["current"]]["text"])(q.widget("leftTabs")["tabs"])
          == tree, "the tab %s brought forward by the home page's link" % tree)
    # The exercise tells in English what to type, and which letter a wrong key missed.
    q.click_tab("rightTabs", english[("CCBView", "静态练习")])
    q.click_rect(cell_rect(q.probe("drawn", name="CBListA"), 0, 0))
    prompt = english[("hint", SKIM_PROMPT)]
    until(lambda: q.state()["status"] == prompt, "the exercise's English prompt")
    wanted = table.answer_letter(table.shown_as(0))
    wrong = "q" if wanted != "q" else "w"
    q.type(wrong)
    told = until(lambda: (lambda s: s if s.startswith("Pressed " + wrong) else None)(
        q.state()["status"]), "the wanted letter told in English")
    check(told.endswith("\u2192 " + wanted), "the status bar says %r, %s was wanted"
          % (told, wanted))
    q.screenshot("journey_english_skim")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--prefix", required=True, help="where quorin is installed")
    parser.add_argument("--shots", required=True, help="where the screenshot goes")
    parser.add_argument("--ts", required=True, help="translations/quorin_en.ts")
    parser.add_argument("--keep", action="store_true", help="keep the scratch home")
    args = parser.parse_args()
    check(os.environ.get("DBUS_SESSION_BUS_ADDRESS"), "no session bus: run under dbus-run-session")
    os.makedirs(args.shots, exist_ok=True)
    english = translations(args.ts)
    home = scratch_home()
    q = Quorin(args.prefix, home, args.shots)
    q.title = english[("CMainFrame", "QUORIN（VARNEK探索升级版）")]
    # An English locale, and Qt's accessibility bridge on as a desktop with Orca has it.
    q.extra_env = {"LANG": "en_US.UTF-8", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                   "QT_ACCESSIBILITY": "1"}
    started = time.monotonic()
    try:
        read_accessible()  # the accessibility bus first, then the program on it
        q.start()
        journey_english(q, english, WordTable(os.path.join(args.prefix, "share", "quorin")))
        print("ok   english (%.1f s)" % (time.monotonic() - started))
        return 0
    except JourneyFailed as e:
        print("FAIL english: %s" % e)
        try:
            q.screenshot("journey_english_failed")
        except Exception:
            pass
        return 1
    finally:
        q.stop()
        if not args.keep:
            remove(home)


if __name__ == "__main__":
    sys.exit(main())

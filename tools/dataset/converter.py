"""An independent reading of words: the npm package pinyin-pro, run by node.

Every word is read on its own, without sentence context and without the
tone sandhi of 一 and 不, so its syllables compare with dictionary
citation forms."""

import json
import os
import subprocess

PINYIN_PRO = "node_modules/pinyin-pro"

_SCRIPT = r"""
const { pinyin } = require(process.argv[1]);
const words = JSON.parse(require('fs').readFileSync(0, 'utf8'));
const out = words.map(w => pinyin(w, {toneType: 'num', type: 'array', toneSandhi: false}));
process.stdout.write(JSON.stringify(out));
"""


def _syllable(token):
    """'lü3' -> ('lv', 3); 'le0' -> ('le', 5)."""
    body, tone = token[:-1], token[-1]
    if not tone.isdigit():
        body, tone = token, "0"
    tone = int(tone) or 5
    return body.replace("ü", "v").lower(), tone


class Converter:
    def __init__(self, cache):
        self.module = os.path.join(os.path.abspath(cache), PINYIN_PRO)
        self.cache = {}

    def read(self, words):
        """Word -> list of (syllable, tone), for every word of words."""
        todo = sorted({w for w in words if w not in self.cache})
        if todo:
            done = subprocess.run(["node", "-e", _SCRIPT, self.module], input=json.dumps(todo),
                                  capture_output=True, text=True, check=True)
            for w, tokens in zip(todo, json.loads(done.stdout)):
                self.cache[w] = [_syllable(t) for t in tokens]
        return {w: self.cache[w] for w in words}

    def version(self):
        with open(os.path.join(self.module, "package.json"), encoding="utf-8") as f:
            return json.load(f)["version"]


def agrees(ours, theirs):
    """Readings agree when every syllable matches and every tone matches,
    a neutral tone on either side matching any tone (the converter and the
    dictionaries mark light syllables differently: 东西 dōngxi / dōngxī)."""
    if len(ours) != len(theirs):
        return False
    for (s0, t0), (s1, t1) in zip(ours, theirs):
        if s0 != s1 or (t0 != t1 and 5 not in (t0, t1)):
            return False
    return True

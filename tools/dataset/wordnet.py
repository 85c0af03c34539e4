"""WordNet 3.0 (Debian wordnet-base): the lexicographer file and the
hypernyms of an English word's sense, the most frequent one or the one
whose definition fits the word's other senses best."""

import os
import re

# The lexicographer files by number (lexnames(5WN)).
LEXNAMES = """adj.all adj.pert adv.all noun.Tops noun.act noun.animal noun.artifact noun.attribute
noun.body noun.cognition noun.communication noun.event noun.feeling noun.food noun.group
noun.location noun.motive noun.object noun.person noun.phenomenon noun.plant noun.possession
noun.process noun.quantity noun.relation noun.shape noun.state noun.substance noun.time
verb.body verb.change verb.cognition verb.communication verb.competition verb.consumption
verb.contact verb.creation verb.emotion verb.motion verb.perception verb.possession verb.social
verb.stative verb.weather adj.ppl""".split()


class Sense:
    def __init__(self, lexname, lemmas, gloss=""):
        self.lexname = lexname
        self.lemmas = lemmas        # the words of this synset and of all its hypernyms
        self.gloss = gloss          # WordNet's definition of this synset


_GLOSS_WORD = re.compile(r"[a-z]+")
# Words of a definition that say nothing about its subject.
_GLOSS_STOP = set("a an the of to or and in on for with by as at from be is are was that which "
                  "who it its one ones used use usually especially something someone sb sth "
                  "any some not no etc".split())


def content_words(text):
    """The words of an English text that can tie two definitions together,
    a plural 's' dropped."""
    out = set()
    for t in _GLOSS_WORD.findall(text.lower()):
        if t in _GLOSS_STOP or len(t) < 3:
            continue
        out.add(t[:-1] if len(t) > 3 and t.endswith("s") and not t.endswith("ss") else t)
    return out


class WordNet:
    def __init__(self, folder):
        self.index = {}             # (pos, lemma) -> synset offsets, most frequent first
        self.synsets = {}           # (pos, offset) -> (lexname, words, hypernym offsets)
        self.exceptions = {}        # (pos, inflected form) -> base form
        self.tagged = {}            # (pos, lemma) -> senses tagged in WordNet's corpus
        self.glosses = {}           # (pos, offset) -> definition
        for pos in ("noun", "verb"):
            self._load(folder, pos)
        for pos in ("adj", "adv"):
            self._load_index(folder, pos)

    def _load_index(self, folder, pos):
        with open(os.path.join(folder, "index." + pos), encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                parts = line.split()
                n_ptr = int(parts[3])
                self.tagged[(pos, parts[0])] = int(parts[5 + n_ptr])

    def main_pos(self, word):
        """The part of speech ("noun", "verb", "adj", "adv") in which
        WordNet's corpus meets word most often, or None when WordNet does
        not know it (ties go to the noun, then the verb)."""
        best = None
        for pos in ("noun", "verb", "adj", "adv"):
            n = self.tagged.get((pos, word.replace(" ", "_")))
            if n is not None and (best is None or n > best[0]):
                best = (n, pos)
        return best[1] if best else None

    def _load(self, folder, pos):
        with open(os.path.join(folder, "index." + pos), encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                parts = line.split()
                n_synsets = int(parts[2])
                self.index[(pos, parts[0])] = parts[-n_synsets:]
                self.tagged[(pos, parts[0])] = int(parts[5 + int(parts[3])])
        with open(os.path.join(folder, "data." + pos), encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                head, _, gloss = line.partition(" | ")
                parts = head.split()
                offset, lexnum, n_words = parts[0], int(parts[1]), int(parts[3], 16)
                words = [parts[4 + 2 * i].lower() for i in range(n_words)]
                rest = parts[4 + 2 * n_words:]
                n_ptr = int(rest[0])
                hyper = [rest[1 + 4 * i + 1] for i in range(n_ptr) if rest[1 + 4 * i] in ("@", "@i")]
                self.synsets[(pos, offset)] = (LEXNAMES[lexnum], words, hyper)
                self.glosses[(pos, offset)] = gloss.split(";")[0].strip()
        with open(os.path.join(folder, pos[:4] + ".exc"), encoding="latin-1") as f:
            for line in f:
                parts = line.split()
                if len(parts) >= 2:
                    self.exceptions[(pos, parts[0])] = parts[1]

    def _base_forms(self, pos, word):
        yield word
        if (pos, word) in self.exceptions:
            yield self.exceptions[(pos, word)]
        suffixes = [("ies", "y"), ("es", ""), ("s", "")] if pos == "noun" else \
            [("ies", "y"), ("es", ""), ("s", ""), ("ed", ""), ("ed", "e"), ("ing", ""), ("ing", "e")]
        for end, repl in suffixes:
            if word.endswith(end) and len(word) > len(end) + 2:
                yield word[:-len(end)] + repl

    def _offsets(self, pos, phrase):
        for form in self._base_forms(pos, phrase.replace(" ", "_")):
            offsets = self.index.get((pos, form))
            if offsets:
                return offsets
        return []

    def first_sense(self, pos, phrase):
        """The most frequent sense of phrase (words joined by blanks) as a
        pos ("noun" or "verb"), or None."""
        offsets = self._offsets(pos, phrase)
        return self._sense(pos, offsets[0]) if offsets else None

    # Senses of a phrase weighed against the context; rarer ones than these
    # are too far from everyday use to be the word's.
    FITTING_SENSES = 6

    def fitting_sense(self, pos, phrase, context):
        """The sense of phrase whose definition and nearest hypernyms share
        clearly more words with context than the most frequent sense does,
        else the most frequent one; None when WordNet does not know phrase.
        context: word -> weight (the word's other senses, its characters'
        meanings).  "pupil" beside "of the eye" is the eye's, not a
        student."""
        offsets = self._offsets(pos, phrase)[:self.FITTING_SENSES]
        if not offsets:
            return None
        own = content_words(phrase)
        scores = []
        for o in offsets:
            words = content_words(self.glosses[(pos, o)] + " " + " ".join(self._near(pos, o)))
            scores.append(sum(w for t, w in context.items() if t in words and t not in own))
        best = max(range(len(offsets)), key=lambda k: (scores[k], -k))
        if scores[best] < scores[0] + self.CLEAR_MARGIN:
            best = 0
        return self._sense(pos, offsets[best])

    # How much more a rarer sense must share with the context to be chosen.
    CLEAR_MARGIN = 2

    def _near(self, pos, offset, depth=2):
        """The words of a synset and of its hypernyms up to depth levels."""
        _, words, hyper = self.synsets[(pos, offset)]
        out = [w.replace("_", " ") for w in words]
        if depth:
            for h in hyper:
                out += self._near(pos, h, depth - 1)
        return out

    def _sense(self, pos, offset):
        lexname, words, _ = self.synsets[(pos, offset)]
        lemmas, todo, seen = [], [offset], set()
        while todo:
            o = todo.pop(0)
            if o in seen:
                continue
            seen.add(o)
            _, ws, hyper = self.synsets[(pos, o)]
            lemmas += ws
            todo += hyper
        return Sense(lexname, lemmas, self.glosses[(pos, offset)])


_KIND_OF = re.compile(r"^(?:a |an |the )?(?:kind|type|species|variety|sort|genus|form|piece|"
                      r"pair|group|member|variety) of (.+)$")


def head_phrases(sense, pos):
    """Phrases to look up for an English sense, longest first: 'bamboo
    flute' -> 'bamboo flute', 'flute'; 'to look after' -> 'look after',
    'look'.  Parenthesised notes, classifier notes and articles go."""
    text = re.sub(r"\([^)]*\)|\[[^\]]*\]|CL:.*", " ", sense).lower()
    text = re.split(r"[;,:/]| \b(?:esp|e\.g|i\.e|etc|and|or)\b", text)[0]
    text = " ".join(re.sub(r"[^a-z' -]", " ", text).split())
    if pos == "verb":
        text = re.sub(r"^(?:to |be )+", "", text)
    else:
        text = re.sub(r"^(?:a|an|the) ", "", text)
        m = _KIND_OF.match(text)
        if m:
            text = m.group(1)
        text = text.split(" of ")[0]
    words = text.split()
    if not words:
        return []
    if pos == "verb":
        return [" ".join(words[:n]) for n in range(min(len(words), 3), 0, -1)]
    return [" ".join(words[i:]) for i in range(max(0, len(words) - 3), len(words))]

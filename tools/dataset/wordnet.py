"""WordNet 3.0 (Debian wordnet-base): the lexicographer file and the
hypernyms of an English word's most frequent sense."""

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
    def __init__(self, lexname, lemmas):
        self.lexname = lexname
        self.lemmas = lemmas        # the words of this synset and of all its hypernyms


class WordNet:
    def __init__(self, folder):
        self.index = {}             # (pos, lemma) -> synset offsets, most frequent first
        self.synsets = {}           # (pos, offset) -> (lexname, words, hypernym offsets)
        self.exceptions = {}        # (pos, inflected form) -> base form
        self.tagged = {}            # (pos, lemma) -> senses tagged in WordNet's corpus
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
                parts = line.split(" | ")[0].split()
                offset, lexnum, n_words = parts[0], int(parts[1]), int(parts[3], 16)
                words = [parts[4 + 2 * i].lower() for i in range(n_words)]
                rest = parts[4 + 2 * n_words:]
                n_ptr = int(rest[0])
                hyper = [rest[1 + 4 * i + 1] for i in range(n_ptr) if rest[1 + 4 * i] in ("@", "@i")]
                self.synsets[(pos, offset)] = (LEXNAMES[lexnum], words, hyper)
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

    def first_sense(self, pos, phrase):
        """The most frequent sense of phrase (words joined by blanks) as a
        pos ("noun" or "verb"), or None."""
        for form in self._base_forms(pos, phrase.replace(" ", "_")):
            offsets = self.index.get((pos, form))
            if offsets:
                return self._sense(pos, offsets[0])
        return None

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
        return Sense(lexname, lemmas)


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

"""The chemical elements: atomic number, symbol and English name (with the
spellings CC-CEDICT may use)."""

import re

_TABLE = """H hydrogen|He helium|Li lithium|Be beryllium|B boron|C carbon|N nitrogen|O oxygen|
F fluorine|Ne neon|Na sodium|Mg magnesium|Al aluminum,aluminium|Si silicon|P phosphorus|
S sulfur,sulphur|Cl chlorine|Ar argon|K potassium|Ca calcium|Sc scandium|Ti titanium|V vanadium|
Cr chromium|Mn manganese|Fe iron|Co cobalt|Ni nickel|Cu copper|Zn zinc|Ga gallium|Ge germanium|
As arsenic|Se selenium|Br bromine|Kr krypton|Rb rubidium|Sr strontium|Y yttrium|Zr zirconium|
Nb niobium|Mo molybdenum|Tc technetium|Ru ruthenium|Rh rhodium|Pd palladium|Ag silver|
Cd cadmium|In indium|Sn tin|Sb antimony|Te tellurium|I iodine|Xe xenon|Cs cesium,caesium|
Ba barium|La lanthanum|Ce cerium|Pr praseodymium|Nd neodymium|Pm promethium|Sm samarium|
Eu europium|Gd gadolinium|Tb terbium|Dy dysprosium|Ho holmium|Er erbium|Tm thulium|
Yb ytterbium|Lu lutetium|Hf hafnium|Ta tantalum|W tungsten,wolfram|Re rhenium|Os osmium|
Ir iridium|Pt platinum|Au gold|Hg mercury|Tl thallium|Pb lead|Bi bismuth|Po polonium|
At astatine|Rn radon|Fr francium|Ra radium|Ac actinium|Th thorium|Pa protactinium|U uranium|
Np neptunium|Pu plutonium|Am americium|Cm curium|Bk berkelium|Cf californium|Es einsteinium|
Fm fermium|Md mendelevium|No nobelium|Lr lawrencium|Rf rutherfordium|Db dubnium|
Sg seaborgium|Bh bohrium|Hs hassium|Mt meitnerium|Ds darmstadtium|Rg roentgenium|
Cn copernicium|Nh nihonium|Fl flerovium|Mc moscovium|Lv livermorium|Ts tennessine|Og oganesson"""

ELEMENTS = []
for _n, _item in enumerate(_TABLE.replace("\n", "").split("|"), start=1):
    _sym, _names = _item.split()
    ELEMENTS.append((_n, _sym, _names.split(",")))
assert len(ELEMENTS) == 118


def element_chars(cedict, gb):
    """Atomic number -> (character, CC-CEDICT entry) for the elements whose
    GB2312 character CC-CEDICT names as that element."""
    found = {}
    singles = [e for e in cedict if len(e.simp) == 1 and e.simp in gb and not e.proper]
    for num, sym, names in ELEMENTS:
        strict = set()
        for name in names:
            strict |= {name + " (chemistry)", "(chemistry) " + name, name + " (metal)",
                       "chemical element " + sym.lower()}
        # Named as the element in chemistry first; failing that, a character
        # whose first sense is the bare name (gold, silver).
        for test in (lambda defs: any(d in strict for d in defs),
                     lambda defs: defs[0] in names):
            hit = next((e for e in singles if test([_plain(d) for d in e.defs])), None)
            if hit:
                found[num] = (hit.simp, hit)
                break
    return found


def _plain(sense):
    """A sense without notes such as "(Taiwan pr. [gu1])": 钴 is cobalt."""
    return re.sub(r"\s*\((?!chemistry\)|metal\))[^)]*\)", "", sense.lower()).strip()

#!/usr/bin/env python3
"""Generates src/setup/PlanCuentasData.cpp, the chart of accounts that decsetup loads.

Inputs (in this folder):
  codes.txt   the account codes in load order, one line per two-digit account
              ("10: 101, 102, ...").
  names.tsv   official account names by code (code TAB name; the name may be empty).
  fixed.tsv   descriptions that are given verbatim (code TAB description) and
              names of levels known only from those descriptions (prefix "name:").

A description is composed from the names of the levels of the code's branch, broader
first, from the three-digit level down, joined by " - ". A level without a known name
is left out. When no level from three digits down has a name, the two-digit account's
name is used. A description longer than 100 characters is fitted by, in this order:
keeping only the deeper of two neighbouring levels where the deeper repeats the broader,
abbreviating long words (broader levels first, then the deepest, then the broader levels
more closely), leaving out intermediate levels, and finally cutting the broader part.

Run: python3 tools/pcge/generate.py > src/setup/PlanCuentasData.cpp
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MAX_LEN = 100
FIRST_LOAD_ROWS = 992
CONNECTORS = {"a", "de", "del", "el", "en", "la", "las", "los", "o", "por", "y"}
VOWELS = set("aeiouáéíóúüAEIOUÁÉÍÓÚÜ")


def read_codes():
    codes = []
    with open(os.path.join(HERE, "codes.txt"), encoding="utf-8") as f:
        for line in f:
            if not line.strip():
                continue
            group, rest = line.split(":", 1)
            for c in rest.split(","):
                c = c.strip().rstrip(".")
                assert c.startswith(group.strip()), (group, c)
                codes.append(c)
    return codes


def read_names():
    names = {}
    with open(os.path.join(HERE, "names.tsv"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            code, name = line.split("\t", 1)
            if name.strip():
                names[code] = name.strip()
    return names


def read_fixed(names):
    fixed = {}
    with open(os.path.join(HERE, "fixed.tsv"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            code, text = line.split("\t", 1)
            if code.startswith("name:"):
                names.setdefault(code[5:], text)
            else:
                fixed[code] = text
    return fixed


def abbreviate(word, keep):
    """Spanish-style abbreviation: at least `keep` letters, cut before a vowel, with a dot.
    Punctuation after the word (a comma) stays after the dot."""
    core = word.rstrip(",;")
    tail = word[len(core):]
    if len(core) < keep + 2 or not core.isalpha():
        return word
    n = keep
    while n < len(core) and core[n] not in VOWELS:
        n += 1
    if n >= len(core) - 2:  # saves at least two characters
        return word
    return core[:n] + "." + tail


def repeats(broader, deeper):
    """True when the deeper level begins with the whole broader one ("X" and "X de Y"),
    or names the first part of a broader "X y Y"."""
    b, d = broader.lower(), deeper.lower()
    return d == b or d.startswith(b + " ") or b.startswith(d + " y ")


def fit(levels):
    text = " - ".join(levels)
    if len(text) <= MAX_LEN:
        return text
    kept = []
    for lv in levels:
        if kept and repeats(kept[-1], lv):
            kept.pop()
        kept.append(lv)
    levels = kept
    text = " - ".join(levels)
    if len(text) <= MAX_LEN:
        return text
    # Abbreviate words, the broader levels first: the deepest level tells rows apart.
    broader = list(range(len(levels) - 1))
    for indexes, keep in ((broader, 5), ([len(levels) - 1], 5), (broader, 3)):
        for li in indexes:
            words = levels[li].split(" ")
            for wi, w in enumerate(words):
                short = abbreviate(w, keep)
                if short == w:
                    continue
                words[wi] = short
                levels[li] = " ".join(words)
                text = " - ".join(levels)
                if len(text) <= MAX_LEN:
                    return text
    # Then leave out intermediate levels, the narrower first.
    while len(levels) > 2 and len(text) > MAX_LEN:
        del levels[-2]
        text = " - ".join(levels)
    if len(text) <= MAX_LEN or len(levels) == 1:
        return text[:MAX_LEN].rstrip(" -–")
    # Last resort: cut the broader part, never the deepest level.
    room = MAX_LEN - len(" - " + levels[-1])
    words = levels[0][: room + 1].split(" ")[:-1]
    while words and (words[-1].lower() in CONNECTORS or words[-1] in "-–"):
        words.pop()
    return " ".join(words).rstrip(",") + " - " + levels[-1]


def describe(code, names):
    levels = [names[code[:i]] for i in range(3, len(code) + 1) if code[:i] in names]
    if not levels:
        levels = [names[code[:2]]] if code[:2] in names else []
    if not levels:
        raise SystemExit("no name for any level of " + code)
    return fit(levels)


def indica(code):
    if code == "89":
        return "9"
    return "1" if code[0] in "012345" else "2"


def cpp_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    codes = read_codes()
    names = read_names()
    fixed = read_fixed(names)
    assert len(codes) == 1285 and len(set(codes)) == len(codes)
    out = sys.stdout
    out.write("// Generated by tools/pcge/generate.py from tools/pcge/*.{txt,tsv}; do not edit.\n")
    out.write('#include "setup/PlanCuentasData.h"\n\n')
    out.write("namespace setup {\n\n")
    out.write("const std::array<CuentaPlan, %d> kPlanCuentas = {{\n" % len(codes))
    for code in codes:
        d = fixed.get(code) or describe(code, names)
        assert 0 < len(d) <= MAX_LEN and "'" not in d, (code, d)
        out.write("    {%s, %s, %s},\n" % (cpp_string(code), cpp_string(indica(code)), cpp_string(d)))
    out.write("}};\n\n} // namespace setup\n")
    assert codes[FIRST_LOAD_ROWS - 1] == "65929" and codes[FIRST_LOAD_ROWS] == "6598"


if __name__ == "__main__":
    main()

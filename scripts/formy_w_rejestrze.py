#!/usr/bin/env python3
"""Fails when a form class of the programs is named by no registration.

The test of every form (formularze_qt_tests) checks the forms that the
registry of ui/rejestr_formularzy.h lists, so a form that registers no
sample of itself is never looked at, however clipped it opens. A form
class is a class derived from ui::Form, directly or through another form
class; it is registered when a ui::FormRegistration statement (up to its
first semicolon: the program and the class name come before any lambda)
holds a string literal naming it, alone or followed by "/" and the name of
a variant ("TFormWyniki/1000x650"), or names the window class its
constructor gives ui::Form when that differs. A base class of other forms is shown as
one of them and needs no registration of its own. Usage: formy_w_rejestrze.py <source
folder>. Build folders (those holding a CMakeCache.txt), hidden folders,
the tests' folders and files (*_test.cpp) are passed over."""
import os
import re
import sys

KLASA = re.compile(r"\bclass\s+(\w+)\s*(?:final\s*)?:\s*(?:public\s+)?(?:ui::)?(\w+)")
REJESTRACJA = re.compile(r"\bFormRegistration\b[^;]*")
NAPIS = re.compile(r'"([^"\\]*)"')
# A constructor handing the form its window class, which the registry uses
# when it differs from the C++ name: TFormRaport(...) : Form("TFormListy").
KONSTRUKTOR = re.compile(r'\b(\w+)\s*\((?:[^()]|\([^()]*\))*\)\s*:\s*(?:ui::)?Form\(\s*"(\w+)"')
POMIJANE = {"tests", "bench", "fuzz"}
# Forms the registry cannot show, and why.
POZA_REJESTREM = {
    "TFormAnima": "carries the animation's timer and is never shown",
    "TFormDane": "the editor's main window opens a task from disk on its first activation; "
                 "its panels are placed by its own formulas and shown by the editor's real-window tests",
}


def pliki_drzewa(korzen):
    for katalog, podkatalogi, pliki in os.walk(korzen):
        if katalog != korzen and "CMakeCache.txt" in pliki:
            podkatalogi[:] = []
            continue
        podkatalogi[:] = sorted(p for p in podkatalogi if not p.startswith(".") and p not in POMIJANE)
        for p in sorted(pliki):
            if p.endswith((".h", ".cpp")) and not p.endswith("_test.cpp"):
                yield os.path.join(katalog, p)


def bez_komentarzy(tekst):
    tekst = re.sub(r"/\*.*?\*/", " ", tekst, flags=re.S)
    return re.sub(r"//[^\n]*", " ", tekst)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    korzen = os.path.realpath(sys.argv[1])
    bazy = {}  # class -> (its base, the file declaring it)
    zarejestrowane = set()
    okna = {}  # class -> its window class
    for plik in pliki_drzewa(korzen):
        with open(plik, encoding="utf-8") as f:
            tekst = bez_komentarzy(f.read())
        for klasa, baza in KLASA.findall(tekst):
            bazy.setdefault(klasa, (baza, plik))
        for klasa, okno in KONSTRUKTOR.findall(tekst):
            okna[klasa] = okno
        for zdanie in REJESTRACJA.findall(tekst):
            for napis in NAPIS.findall(zdanie):
                zarejestrowane.add(napis.split("/", 1)[0])
    formy = {"Form"}
    while True:
        nowe = {k for k, (b, _) in bazy.items() if b in formy and k not in formy}
        if not nowe:
            break
        formy |= nowe
    # A base that other forms derive from is shown as one of them.
    podstawy = {b for k, (b, _) in bazy.items() if k in formy}
    brak = sorted(k for k in formy - podstawy - {"Form"}
                  if k not in zarejestrowane and okna.get(k) not in zarejestrowane and k not in POZA_REJESTREM)
    for k in brak:
        print(f"{k} ({os.path.relpath(bazy[k][1], korzen)}) is a form no registration names")
    if brak:
        return 1
    print(f"every form of the tree is registered ({len(formy) - 1} forms)")
    return 0


if __name__ == "__main__":
    sys.exit(main())

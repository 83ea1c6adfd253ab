"""The symbols of the build's static libraries, read with nm: what each
library defines and what it needs from outside itself, and which library
of a set defines a symbol. Shared by the link checks of scripts/."""
import os
import subprocess


def _symbole(sciezka, opcje):
    wynik = subprocess.run(["nm", "--format=posix", *opcje, sciezka], capture_output=True, text=True, check=True)
    nazwy = set()
    for linia in wynik.stdout.splitlines():
        czesci = linia.split()
        # "name type [value size]"; member headers end with ':'
        if len(czesci) >= 2 and not czesci[0].endswith(":") and not czesci[0].endswith("]:"):
            nazwy.add((czesci[0], czesci[1]))
    return nazwy


class Biblioteka:
    def __init__(self, sciezka):
        self.sciezka = sciezka
        self.nazwa = os.path.basename(sciezka)
        zdefiniowane = _symbole(sciezka, ["--defined-only", "--extern-only"])
        # Weak symbols (inline functions, templates) are defined wherever
        # they are used, so they tie no library to another.
        self.definiuje = {n for n, t in zdefiniowane if t not in ("W", "V", "w", "v", "u")}
        # What its members need and no member of its own defines.
        self.potrzebuje = {n for n, _ in _symbole(sciezka, ["--undefined-only"])} - self.definiuje


def czytaj(argumenty):
    """The libraries named: .a files, or folders whose .a files are taken."""
    sciezki = []
    for a in argumenty:
        if os.path.isdir(a):
            sciezki += [os.path.join(a, f) for f in sorted(os.listdir(a)) if f.endswith(".a")]
        else:
            sciezki.append(a)
    return [Biblioteka(s) for s in sciezki]


def wlasciciele(biblioteki):
    """Symbol -> the first library of the list that defines it."""
    wynik = {}
    for b in biblioteki:
        for n in b.definiuje:
            wynik.setdefault(n, b.nazwa)
    return wynik


def czytelne(nazwy):
    """The demangled names, in one run of c++filt."""
    nazwy = list(nazwy)
    wynik = subprocess.run(["c++filt"], input="\n".join(nazwy), capture_output=True, text=True, check=True)
    return dict(zip(nazwy, wynik.stdout.splitlines()))

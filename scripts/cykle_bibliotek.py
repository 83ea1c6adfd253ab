#!/usr/bin/env python3
"""Fails when static libraries of the build call one another in a cycle.

Each library's undefined symbols are resolved against the symbols the other
libraries define; library A depends on B when B defines a symbol A needs.
A group of libraries that reach one another (a strongly connected component
of more than one library) is a cycle at link level even when the CMake
target graph has none, because a static library's dependencies are not
checked when it is built. Usage: cykle_bibliotek.py <folder of .a files>"""
import os
import subprocess
import sys


def symbole(sciezka, opcje):
    wynik = subprocess.run(["nm", "--format=posix", *opcje, sciezka], capture_output=True, text=True, check=True)
    nazwy = set()
    for linia in wynik.stdout.splitlines():
        czesci = linia.split()
        # "name type [value size]"; member headers end with ':'
        if len(czesci) >= 2 and not czesci[0].endswith(":") and not czesci[0].endswith("]:"):
            nazwy.add((czesci[0], czesci[1]))
    return nazwy


def main():
    katalog = sys.argv[1]
    biblioteki = sorted(f for f in os.listdir(katalog) if f.endswith(".a"))
    definiuje = {}
    potrzebuje = {}
    for b in biblioteki:
        sciezka = os.path.join(katalog, b)
        zdefiniowane = symbole(sciezka, ["--defined-only", "--extern-only"])
        # Weak symbols (inline functions, templates) are defined wherever they
        # are used, so they tie no library to another.
        definiuje[b] = {n for n, t in zdefiniowane if t not in ("W", "V", "w", "v", "u")}
        potrzebuje[b] = {n for n, t in symbole(sciezka, ["--undefined-only"])}
    wlasciciel = {}
    for b in biblioteki:
        for n in definiuje[b]:
            wlasciciel.setdefault(n, b)
    krawedzie = {b: {} for b in biblioteki}
    for b in biblioteki:
        for n in potrzebuje[b] - definiuje[b]:
            w = wlasciciel.get(n)
            if w and w != b:
                krawedzie[b].setdefault(w, n)
    # Tarjan's strongly connected components, iteratively.
    indeks, niski, na_stosie, stos, grupy = {}, {}, set(), [], []
    licznik = [0]

    def odwiedz(start):
        praca = [(start, iter(krawedzie[start]))]
        indeks[start] = niski[start] = licznik[0]
        licznik[0] += 1
        stos.append(start)
        na_stosie.add(start)
        while praca:
            v, dalej = praca[-1]
            for w in dalej:
                if w not in indeks:
                    indeks[w] = niski[w] = licznik[0]
                    licznik[0] += 1
                    stos.append(w)
                    na_stosie.add(w)
                    praca.append((w, iter(krawedzie[w])))
                    break
                if w in na_stosie:
                    niski[v] = min(niski[v], indeks[w])
            else:
                praca.pop()
                if praca:
                    niski[praca[-1][0]] = min(niski[praca[-1][0]], niski[v])
                if niski[v] == indeks[v]:
                    grupa = []
                    while True:
                        w = stos.pop()
                        na_stosie.discard(w)
                        grupa.append(w)
                        if w == v:
                            break
                    if len(grupa) > 1:
                        grupy.append(sorted(grupa))

    for b in biblioteki:
        if b not in indeks:
            odwiedz(b)
    if not grupy:
        print(f"{len(biblioteki)} libraries, no cycle at link level")
        return 0
    for g in grupy:
        print("libraries calling one another:", " ".join(g))
        for a in g:
            for w, n in sorted(krawedzie[a].items()):
                if w in g:
                    nazwa = subprocess.run(["c++filt", n], capture_output=True, text=True).stdout.strip()
                    print(f"  {a} -> {w}: {nazwa}")
    return 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Fails when static libraries of the build call one another in a cycle.

Each library's undefined symbols are resolved against the symbols the other
libraries define; library A depends on B when B defines a symbol A needs.
A group of libraries that reach one another (a strongly connected component
of more than one library) is a cycle at link level even when the CMake
target graph has none, because a static library's dependencies are not
checked when it is built. Usage: cykle_bibliotek.py <.a file or folder of
.a files>..."""
import sys

import biblioteki_statyczne


def silnie_spojne(krawedzie):
    """Tarjan's strongly connected components of more than one vertex,
    iteratively (the graph of a large build would overflow recursion)."""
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

    for v in krawedzie:
        if v not in indeks:
            odwiedz(v)
    return grupy


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    biblioteki = biblioteki_statyczne.czytaj(sys.argv[1:])
    wlasciciel = biblioteki_statyczne.wlasciciele(biblioteki)
    # Each edge keeps every symbol that makes it, for the report.
    krawedzie = {b.nazwa: {} for b in biblioteki}
    for b in biblioteki:
        for n in sorted(b.potrzebuje):
            w = wlasciciel.get(n)
            if w and w != b.nazwa:
                krawedzie[b.nazwa].setdefault(w, []).append(n)
    grupy = silnie_spojne(krawedzie)
    if not grupy:
        print(f"{len(biblioteki)} libraries, no cycle at link level")
        return 0
    pierwsze = [n[0] for k in krawedzie.values() for n in k.values()]
    czytelne = biblioteki_statyczne.czytelne(pierwsze)
    for g in grupy:
        print("libraries calling one another:", " ".join(g))
        for a in g:
            for w, nazwy in sorted(krawedzie[a].items()):
                if w in g:
                    dalsze = f" (and {len(nazwy) - 1} more)" if len(nazwy) > 1 else ""
                    print(f"  {a} -> {w}: {czytelne[nazwy[0]]}{dalsze}")
    return 1


if __name__ == "__main__":
    sys.exit(main())

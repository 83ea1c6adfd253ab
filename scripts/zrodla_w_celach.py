#!/usr/bin/env python3
"""Fails when a source file of the tree is built by no target.

Every library lists its sources by name in its own CMakeLists.txt, so a
file that a merge or a move brings in and no list names would be left out
of the build without a word (and a test file's tests would never run).
Usage: zrodla_w_celach.py <source folder> <file of the built sources, one
absolute path a line>. Build folders (those holding a CMakeCache.txt) and
hidden folders are passed over."""
import os
import sys

ZRODLA = (".cpp", ".c")


def pliki_drzewa(korzen):
    for katalog, podkatalogi, pliki in os.walk(korzen):
        if katalog != korzen and "CMakeCache.txt" in pliki:
            podkatalogi[:] = []
            continue
        podkatalogi[:] = sorted(p for p in podkatalogi if not p.startswith("."))
        for p in sorted(pliki):
            if p.endswith(ZRODLA):
                yield os.path.join(katalog, p)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    korzen = os.path.realpath(sys.argv[1])
    with open(sys.argv[2], encoding="utf-8") as f:
        zbudowane = {os.path.realpath(l.strip()) for l in f if l.strip()}
    brak = [p for p in pliki_drzewa(korzen) if os.path.realpath(p) not in zbudowane]
    for p in brak:
        print(f"{os.path.relpath(p, korzen)} is built by no target")
    if brak:
        return 1
    print("every source of the tree is built by a target")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Fails when a folder holds more sources at its top than the limit.

The window libraries keep one sub-folder per subsystem, so that a reader
finds a window's files beside those of its subsystem. Each given folder and
every folder below it is counted on its own: the sources (.cpp, .c) directly
in it, not those of its sub-folders.
Usage: zrodla_w_folderach.py <limit> <folder>... Build folders (those
holding a CMakeCache.txt) and hidden folders are passed over."""
import os
import sys

ZRODLA = (".cpp", ".c")


def liczby_zrodel(korzen):
    for katalog, podkatalogi, pliki in os.walk(korzen):
        if katalog != korzen and "CMakeCache.txt" in pliki:
            podkatalogi[:] = []
            continue
        podkatalogi[:] = sorted(p for p in podkatalogi if not p.startswith("."))
        yield katalog, sum(1 for p in pliki if p.endswith(ZRODLA))


def main():
    if len(sys.argv) < 3 or not sys.argv[1].isdigit():
        print(__doc__)
        return 2
    limit = int(sys.argv[1])
    za_duzo = 0
    for folder in sys.argv[2:]:
        if not os.path.isdir(folder):
            print(f"{folder} is not a folder")
            return 2
        for katalog, n in liczby_zrodel(folder):
            if n > limit:
                print(f"{katalog} holds {n} sources at its top, more than {limit}")
                za_duzo += 1
    if za_duzo:
        return 1
    print(f"no folder holds more than {limit} sources at its top")
    return 0


if __name__ == "__main__":
    sys.exit(main())

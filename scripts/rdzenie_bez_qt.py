#!/usr/bin/env python3
"""Fails when a computing core of the build depends on Qt at link level.

Usage: rdzenie_bez_qt.py <core .a>... -- <.a file or folder of .a files>...
The cores are the libraries that compute without any window (the solver's
stages, the section properties, the RC member core, the task-file records,
the platform services). A core may need symbols of the C and C++ run-time
and of the other cores only: none of its undefined symbols may be Qt's
(qt_version_tag, which every source that includes a Qt header references,
or a function or class of Qt), and none may be defined by a library of the
build that is not a core (the window layer paints with Qt, so calling it
brings Qt in)."""
import re
import sys

import biblioteki_statyczne

# Qt's classes (QString, QImage), namespace (Qt::) and functions (qFatal,
# qHash) as they stand in demangled names; Qt's C symbols (qt_version_tag).
QT_CPP = re.compile(r"(?<![A-Za-z0-9_])(Q[A-Z][A-Za-z0-9_]*|Qt::|q[A-Z][A-Za-z0-9]*\()")
QT_C = re.compile(r"^qt_")


def symbol_qt(nazwa, czytelna):
    return bool(QT_C.match(nazwa) or QT_CPP.search(czytelna))


def main():
    if "--" not in sys.argv[1:]:
        print(__doc__)
        return 2
    i = sys.argv.index("--")
    rdzenie = biblioteki_statyczne.czytaj(sys.argv[1:i])
    pozostale = biblioteki_statyczne.czytaj(sys.argv[i + 1:])
    nazwy_rdzeni = {b.nazwa for b in rdzenie}
    wlasciciel = biblioteki_statyczne.wlasciciele(rdzenie + [b for b in pozostale if b.nazwa not in nazwy_rdzeni])
    bledy = 0
    czytelne = biblioteki_statyczne.czytelne(set().union(*(b.potrzebuje for b in rdzenie)))
    for b in rdzenie:
        for n in sorted(b.potrzebuje):
            czytelna = czytelne[n]
            w = wlasciciel.get(n)
            if symbol_qt(n, czytelna):
                print(f"{b.nazwa} needs the Qt symbol {czytelna}")
                bledy += 1
            elif w and w not in nazwy_rdzeni:
                print(f"{b.nazwa} needs {czytelna} of {w}, which is not a core")
                bledy += 1
    if bledy:
        return 1
    print(f"{len(rdzenie)} cores, no Qt symbol and no call above them")
    return 0


if __name__ == "__main__":
    sys.exit(main())

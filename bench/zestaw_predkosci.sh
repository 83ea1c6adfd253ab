#!/bin/bash
# The speed figures of the whole road in one run, each benchmark pinned to
# one core and repeated (the machine being shared, the minimum of the runs
# is the figure to compare):
#   - the 100 x 100, 200 x 200 and 400 x 400 plates and the first ten
#     natural frequencies of the 100 x 100 plate, Kalder6 against ccx
#     (bench_porownanie: CPU time and peak memory of both processes);
#   - the plates again and the plate of 1,002,252 equations and the space
#     frame tower of about 20,000 bars, stage by stage (bench_rozwiazanie:
#     elements, assembly, factorisation, solution, refinement, results);
#   - the editor's calculate of the 100, 200 and 400 plates
#     (bench_obliczenia);
#   - the results window opening the 200 x 200 plate and painting its
#     first picture, and entering its moment layer with the colour map
#     painted (bench_okno_wynikow, bench_plaskie_okna);
#   - Varnel6 started as a process on the 200 x 200 plate, its moment map
#     saved as a picture (bench_otwarcie_mapy: seven runs of its own).
#
#   bench/zestaw_predkosci.sh BUILD_DIR [RUNS] [CPU] [NAMES]
#
# RUNS defaults to 3, CPU to 0; NAMES (comma-separated: porownanie,
# rozwiazanie, obliczenia, okno_wynikow, plaskie_okna, otwarcie_mapy) runs only those, so
# that two reserved cores can share the set. Every run's output goes to
# BUILD_DIR/bench-work/zestaw/<benchmark>.<run>.txt and is printed.
set -u
BUILD=$(cd "${1:?build folder}" && pwd)
RUNS=${2:-3}
CPU=${3:-0}
NAZWY=${4:-porownanie,rozwiazanie,obliczenia,okno_wynikow,plaskie_okna,otwarcie_mapy}
WYNIKI=$BUILD/bench-work/zestaw
mkdir -p "$WYNIKI"

Uruchom() {
  local nazwa=$1
  shift
  [[ ",$NAZWY," == *",$nazwa,"* ]] || return 0
  for ((r = 1; r <= RUNS; ++r)); do
    echo "== $nazwa, run $r of $RUNS"
    taskset -c "$CPU" "$@" > "$WYNIKI/$nazwa.$r.txt" 2>&1
    cat "$WYNIKI/$nazwa.$r.txt"
  done
}

Uruchom porownanie "$BUILD/bench/bench_porownanie" --benchmark_filter='BM_Kalder6/[0-9]+/0|BM_Ccx/|Czestosci'
Uruchom rozwiazanie "$BUILD/bench/bench_rozwiazanie" --plyty=100,200,400 --milion --rama --watki=1
Uruchom obliczenia "$BUILD/bench/bench_obliczenia" --benchmark_filter='BM_Obliczenia'
Uruchom okno_wynikow "$BUILD/bench/bench_okno_wynikow" --benchmark_filter='BM_PierwszyRysunek/1'
Uruchom plaskie_okna "$BUILD/bench/bench_plaskie_okna" --benchmark_filter='BM_(WejscieMomentow|MapaMomentow)/200'
Uruchom otwarcie_mapy "$BUILD/bench/bench_otwarcie_mapy" --runs=7

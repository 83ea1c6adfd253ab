#!/bin/bash
# The speed figures of the solver and of the editor's calculate in one run,
# the exact commands behind the figures of the README:
#   porownanie   Kalder6 against ccx on the 100 x 100, 200 x 200 and
#                400 x 400 plates and the ten frequencies of the first, in
#                pairs round after round on one core (bench_porownanie: CPU,
#                system and wall time, peak; minimum and median; every
#                answer checked);
#   milion       the plate of 1,002,252 equations stage by stage on one core
#                with one thread and on eight cores with eight
#                (bench_rozwiazanie);
#   zajete       the 400 x 400 plate on two cores that two busy loops keep
#                busy, with one thread and with two (the run must not be
#                slower with two);
#   obliczenia   Tobrin6 run as a process: "Obliczenia" on the 100, 200 and
#                400 plates (bench_obliczenia_programu);
#   pamiec       what fresh memory costs this machine (bench_pamiec_swieza);
#   okno_wynikow, plaskie_okna, otwarcie_mapy
#                the results window opening the 200 x 200 plate and painting
#                its first picture, entering its moment layer with the
#                colour map painted, and Varnel6 as a process saving its
#                moment map (bench_okno_wynikow, bench_plaskie_okna,
#                bench_otwarcie_mapy, pinned to CPU).
#
#   bench/zestaw_predkosci.sh BUILD_DIR [RUNS] [CPU] [CPUS8] [NAMES]
#
# RUNS (default 5) rounds or runs of each case; CPU (default 0) the core of
# the one-core figures, CPUS8 (default 0-7) the eight cores of the
# multi-core ones, the first two of which `zajete` keeps busy; NAMES
# (comma-separated, default all) runs only those. Every output goes to
# BUILD_DIR/bench-work/zestaw/<name>.txt and is printed. ccx comes from
# the Debian package calculix-ccx (not part of the suite).
set -u
BUILD=$(cd "${1:?build folder}" && pwd)
RUNS=${2:-5}
CPU=${3:-0}
CPUS8=${4:-0-7}
NAZWY=${5:-porownanie,milion,zajete,obliczenia,pamiec,okno_wynikow,plaskie_okna,otwarcie_mapy}
WYNIKI=$BUILD/bench-work/zestaw
mkdir -p "$WYNIKI"

Chce() { [[ ",$NAZWY," == *",$1,"* ]]; }
Zapisz() {
  local nazwa=$1
  shift
  echo "== $nazwa: $*   (load: $(cut -d' ' -f1-3 /proc/loadavg))" | tee "$WYNIKI/$nazwa.txt"
  "$@" 2>&1 | tee -a "$WYNIKI/$nazwa.txt"
}

Chce porownanie && Zapisz porownanie taskset -c "$CPU" "$BUILD/bench/bench_porownanie" \
  --plyty=100,200,400 --czestosci --runs="$RUNS"
if Chce milion; then
  Zapisz milion-1 taskset -c "$CPU" "$BUILD/bench/bench_rozwiazanie" --plyty= --milion --watki=1 --pasmo= --runs="$RUNS"
  Zapisz milion-8 taskset -c "$CPUS8" "$BUILD/bench/bench_rozwiazanie" --plyty= --milion --watki=8 --pasmo= --runs="$RUNS"
fi
if Chce zajete; then
  # Two busy loops on the first two cores of CPUS8, ended by their own
  # process ids when the runs are done.
  DWA=$(taskset -c "$CPUS8" sh -c 'taskset -pc $$' | sed 's/.*: //' | tr ',' '\n' |
        awk -F- '{ if (NF == 2) for (i = $1; i <= $2; ++i) print i; else print $1 }' | head -2 | paste -sd,)
  zajecie=()
  for c in ${DWA//,/ }; do
    taskset -c "$c" sh -c 'while :; do :; done' &
    zajecie+=($!)
  done
  Zapisz zajete taskset -c "$DWA" "$BUILD/bench/bench_rozwiazanie" --plyty=400 --watki=1,2 --pasmo= --runs="$RUNS"
  kill "${zajecie[@]}"
  wait "${zajecie[@]}" 2>/dev/null
fi
Chce obliczenia && Zapisz obliczenia taskset -c "$CPU" "$BUILD/bench/bench_obliczenia_programu" \
  --plyty=100,200,400 --runs="$RUNS"
Chce pamiec && Zapisz pamiec taskset -c "$CPU" "$BUILD/bench/bench_pamiec_swieza"
Chce okno_wynikow && Zapisz okno_wynikow taskset -c "$CPU" "$BUILD/bench/bench_okno_wynikow" \
  --benchmark_filter='BM_PierwszyRysunek/1' --benchmark_repetitions="$RUNS"
Chce plaskie_okna && Zapisz plaskie_okna taskset -c "$CPU" "$BUILD/bench/bench_plaskie_okna" \
  --benchmark_filter='BM_(WejscieMomentow|MapaMomentow)/200' --benchmark_repetitions="$RUNS"
Chce otwarcie_mapy && Zapisz otwarcie_mapy taskset -c "$CPU" "$BUILD/bench/bench_otwarcie_mapy" --runs=7
exit 0

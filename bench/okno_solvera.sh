#!/bin/bash
# Kalder6 in its real window on an X server against the same run headless,
# and the CPU that idle windows take.
#
#   bench/okno_solvera.sh BUILD_DIR [RUNS] [CPU]
#
# Needs Xvfb, openbox, xdotool and /usr/bin/time (the packages the
# real-window tests use) and the 100 x 100 plate of bench_porownanie:
#   BUILD_DIR/bench/bench_porownanie --benchmark_filter='BM_Kalder6/100/0'
# leaves it, solved, in BUILD_DIR/bench-work/porownanie/kalder100_1.
#
# 1. The plate solved by a click on "Licz" in the real window: the wall
#    time from the click to the end of the program (it hands the task on
#    to a stand-in of the results program and ends), and the CPU time of
#    the whole process (its start and window included).
# 2. The same run headless, a script clicking "Licz": wall and CPU of the
#    whole process.
# 3. "Koniec" clicked while the 400 x 400 plate is being factored (the
#    worker thread "rozklad" runs): the time until the question "Przerwać
#    obliczenia?" is on the screen (needs the 400 x 400 plate of
#    bench_porownanie too; left out without it).
# 4. The CPU that Kalder6 waiting for "Licz" and Varnel6 showing the solved
#    plate take over 10 s once they have settled.
# Each run is pinned to one core (CPU, default 0); the minimum of RUNS runs
# (default 5) is printed, the machine being shared.
set -u
BUILD=$(cd "${1:?build folder}" && pwd)
RUNS=${2:-5}
CPU=${3:-0}
ZRODLO=$BUILD/bench-work/porownanie/kalder100_1
[ -f "$ZRODLO/T.OGL" ] || { echo "no plate task in $ZRODLO: run bench_porownanie first" >&2; exit 2; }
for p in Xvfb openbox xdotool /usr/bin/time; do
  command -v $p >/dev/null || { echo "missing: $p" >&2; exit 2; }
done
ROBOCZY=$(mktemp -d)
trap 'kill $OPID $XPID 2>/dev/null; rm -rf "$ROBOCZY"' EXIT
cp -r "$ZRODLO" "$ROBOCZY/t"
T=$ROBOCZY/t
export QD6_REGISTRY=$T/rejestr.ini QD6_RUNTIME_DIR=$T/run QD6_WATKI=1

DISP=:$((50 + RANDOM % 40))
Xvfb $DISP -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XPID=$!
sleep 1
DISPLAY=$DISP openbox >/dev/null 2>&1 &
OPID=$!
sleep 1

# The window titled $1 of the display, waited for.
okno() {
  local w=""
  for _ in $(seq 200); do
    w=$(DISPLAY=$DISP xdotool search --name "$1" 2>/dev/null | head -1)
    [ -n "$w" ] && break
    sleep 0.05
  done
  echo "$w"
}

minimum() { sort -g | head -1; }
maksimum() { sort -g | tail -1; }
# The process ids under $1, deepest first.
potomkowie() {
  local d
  for d in $(pgrep -P "$1"); do potomkowie "$d"; echo "$d"; done
}

# The client size of window $1: "W H".
rozmiar() {
  DISPLAY=$DISP xdotool getwindowgeometry "$1" | awk '/Geometry/ {split($2, g, "x"); print g[1], g[2]}'
}

# The form is laid out from its description, so its buttons lie where the
# font puts them: "Licz" is the first button of the bottom row (its centre
# 20 pixels above the bottom edge, 40 in), "Koniec" the last of that row,
# left of the build label's column. Its place is found once, in a window
# of its own: clicks along the bottom row from the right until one asks
# "Przerwać obliczenia?".
KONIEC_X=""
znajdz_koniec() {
  (cd "$T" && DISPLAY=$DISP QD6_UI=qt QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY= QD6_SCRIPT= \
     exec "$BUILD/bin/Kalder6" T >/dev/null 2>&1) &
  local pid=$! w sz x
  w=$(okno "Statyka liniowa")
  sleep 0.5
  sz=($(rozmiar "$w"))
  for ((x = sz[0] - 4; x > 60; x -= 6)); do
    DISPLAY=$DISP xdotool mousemove --window "$w" $x $((sz[1] - 20)) click 1
    sleep 0.15
    if DISPLAY=$DISP xdotool search --name "PYTANIE" >/dev/null 2>&1; then KONIEC_X=$x; break; fi
  done
  kill -TERM $pid
  wait $pid 2>/dev/null
  # Clicked from the right, the first hit lies at the button's right edge.
  [ -n "$KONIEC_X" ] && KONIEC_X=$((KONIEC_X - 15))
}

for _ in $(seq "$RUNS"); do
  rm -f "$T"/T.PRS "$T"/T.SWP "$T"/T.SWR "$T"/T.SUM
  (cd "$T" && DISPLAY=$DISP QD6_UI=qt QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY= QD6_SCRIPT= \
     /usr/bin/time -f "%U %S" -o "$ROBOCZY/czas" taskset -c "$CPU" "$BUILD/bin/Kalder6" T >/dev/null 2>&1) &
  PID=$!
  W=$(okno "Statyka liniowa")
  [ -n "$W" ] || { echo "no solver window" >&2; exit 1; }
  sleep 0.5
  DISPLAY=$DISP xdotool windowactivate --sync "$W"
  DISPLAY=$DISP xdotool mousemove --window "$W" 1 1
  sleep 0.2
  SZ=($(rozmiar "$W"))
  t0=$(date +%s.%N)
  DISPLAY=$DISP xdotool mousemove --window "$W" 40 $((SZ[1] - 20)) click 1
  # A click that missed "Licz" would leave the window waiting for ever:
  # after 60 s the run's processes are ended and the bench fails.
  (sleep 60; kill -0 $PID && { touch "$ROBOCZY/chybiony"; potomkowie $PID | xargs -r kill -TERM; }) 2>/dev/null &
  STRAZ=$!
  wait $PID
  t1=$(date +%s.%N)
  kill $STRAZ 2>/dev/null
  potomkowie $STRAZ | xargs -r kill 2>/dev/null
  wait $STRAZ 2>/dev/null
  [ -f "$ROBOCZY/chybiony" ] && { echo 'the click did not start the run in 60 s' >&2; exit 1; }
  [ -f "$T/T.PRS" ] || { echo "the window run left no results" >&2; exit 1; }
  echo "$t1 - $t0" | bc >>"$ROBOCZY/okno_wall"
  awk '{print $1 + $2}' "$ROBOCZY/czas" >>"$ROBOCZY/okno_cpu"
  # Headless.
  rm -f "$T"/T.PRS "$T"/T.SWP "$T"/T.SWR "$T"/T.SUM "$T"/skrypt.txt.pos
  (cd "$T" && QD6_UI=headless QT_QPA_PLATFORM=offscreen QD6_SCRIPT=$T/skrypt.txt \
     /usr/bin/time -f "%e %U %S" -o "$ROBOCZY/czas" taskset -c "$CPU" "$BUILD/bin/Kalder6" T >/dev/null 2>&1)
  [ -f "$T/T.PRS" ] || { echo "the headless run left no results" >&2; exit 1; }
  awk '{print $1}' "$ROBOCZY/czas" >>"$ROBOCZY/bez_wall"
  awk '{print $2 + $3}' "$ROBOCZY/czas" >>"$ROBOCZY/bez_cpu"
done
ow=$(minimum <"$ROBOCZY/okno_wall"); oc=$(minimum <"$ROBOCZY/okno_cpu")
bw=$(minimum <"$ROBOCZY/bez_wall"); bc_=$(minimum <"$ROBOCZY/bez_cpu")
printf '100 x 100 plate, minimum of %d runs on core %s\n' "$RUNS" "$CPU"
printf '  real window: click "Licz" to the end %.3f s wall; whole process %.3f s CPU\n' "$ow" "$oc"
printf '  headless:    whole process %.3f s wall, %.3f s CPU\n' "$bw" "$bc_"
printf '  window / headless (wall): %.2f (minimum against minimum)\n' "$(echo "$ow / $bw" | bc -l)"
# Each window run against the headless run that followed it: the spread.
paste "$ROBOCZY/okno_wall" "$ROBOCZY/bez_wall" | awk '{print $1 / $2}' >"$ROBOCZY/ilorazy"
printf '  window / headless per run: %.2f to %.2f (%s)\n' "$(minimum <"$ROBOCZY/ilorazy")" \
  "$(maksimum <"$ROBOCZY/ilorazy")" "$(awk '{printf "%s%.2f", (NR > 1 ? " " : ""), $1}' "$ROBOCZY/ilorazy")"

# "Koniec" during the factorisation of the 400 x 400 plate.
DUZA=$BUILD/bench-work/porownanie/kalder400_1
[ -f "$DUZA/T.OGL" ] && znajdz_koniec
if [ -f "$DUZA/T.OGL" ] && [ -z "$KONIEC_X" ]; then
  echo '"Koniec": the button not found'
elif [ -f "$DUZA/T.OGL" ]; then
  cp -r "$DUZA" "$ROBOCZY/d"
  D=$ROBOCZY/d
  rm -f "$D"/T.PRS "$D"/T.SWP "$D"/T.SWR "$D"/T.SUM
  (cd "$D" && DISPLAY=$DISP QD6_UI=qt QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY= QD6_SCRIPT= QD6_REGISTRY=$D/rejestr.ini \
     QD6_RUNTIME_DIR=$D/run exec taskset -c "$CPU" "$BUILD/bin/Kalder6" T >/dev/null 2>&1) &
  PID=$!
  W=$(okno "Statyka liniowa")
  sleep 0.5
  DISPLAY=$DISP xdotool windowactivate --sync "$W"
  DISPLAY=$DISP xdotool mousemove --window "$W" 1 1
  sleep 0.2
  SZ=($(rozmiar "$W"))
  DISPLAY=$DISP xdotool mousemove --window "$W" 40 $((SZ[1] - 20)) click 1
  rozklad=""
  for _ in $(seq 1200); do
    grep -qx rozklad /proc/$PID/task/*/comm 2>/dev/null && { rozklad=1; break; }
    sleep 0.05
  done
  if [ -n "$rozklad" ]; then
    t0=$(date +%s.%N)
    DISPLAY=$DISP xdotool mousemove --window "$W" "$KONIEC_X" $((SZ[1] - 20)) click 1
    P=$(okno "PYTANIE")
    t1=$(date +%s.%N)
    grep -qx rozklad /proc/$PID/task/*/comm 2>/dev/null && wciaz="the factorisation still running" || wciaz="the factorisation over"
    [ -n "$P" ] && printf '"Koniec" during the factorisation of the 400 x 400 plate: the question after %.3f s (%s)\n' \
      "$(echo "$t1 - $t0" | bc)" "$wciaz" || echo '"Koniec": no question shown'
  else
    echo '"Koniec": no factorisation seen'
  fi
  # SIGTERM: a program started in the background of a script ignores
  # SIGINT, and would wait at its question for ever.
  kill -TERM $PID
  wait $PID 2>/dev/null
fi

# Idle CPU over 10 s of a program in its window ($1 and its argument),
# once it has settled.
bezczynny() {
  (cd "$T" && DISPLAY=$DISP QD6_UI=qt QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY= QD6_SCRIPT= \
     taskset -c "$CPU" "$BUILD/bin/$1" "$2" >/dev/null 2>&1) &
  local sub=$!
  sleep 6
  local pid
  pid=$(pgrep -n -f "$BUILD/bin/$1 $2")
  local t0 t1
  t0=$(awk '{print $14 + $15}' /proc/"$pid"/stat)
  sleep 10
  t1=$(awk '{print $14 + $15}' /proc/"$pid"/stat)
  # SIGTERM, as above; the shell's report of the ended job is dropped.
  kill -TERM "$pid"
  wait $sub 2>/dev/null
  printf '  %-28s %.1f %% of a core\n' "$1 $2" "$(echo "($t1 - $t0) * 100 / $(getconf CLK_TCK) / 10" | bc -l)"
}
echo "idle windows, CPU over 10 s after 6 s to settle"
bezczynny Kalder6 T
bezczynny Varnel6 T.PRS

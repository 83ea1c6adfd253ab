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

for _ in $(seq "$RUNS"); do
  # Real window: "Licz" lies at (8, 356) 100 x 28 in the form's client area.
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
  t0=$(date +%s.%N)
  DISPLAY=$DISP xdotool mousemove --window "$W" 58 370 click 1
  wait $PID
  t1=$(date +%s.%N)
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
printf '  window / headless (wall): %.2f\n' "$(echo "$ow / $bw" | bc -l)"

# "Koniec" (at (350, 360) 80 x 22) during the factorisation of the 400 x 400
# plate.
DUZA=$BUILD/bench-work/porownanie/kalder400_1
if [ -f "$DUZA/T.OGL" ]; then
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
  DISPLAY=$DISP xdotool mousemove --window "$W" 58 370 click 1
  rozklad=""
  for _ in $(seq 1200); do
    grep -qx rozklad /proc/$PID/task/*/comm 2>/dev/null && { rozklad=1; break; }
    sleep 0.05
  done
  if [ -n "$rozklad" ]; then
    t0=$(date +%s.%N)
    DISPLAY=$DISP xdotool mousemove --window "$W" 390 371 click 1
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

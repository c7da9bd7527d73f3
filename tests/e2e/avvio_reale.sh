#!/usr/bin/env bash
# Runs inside xvfb-run: starts the program, answers the update offer No with the keyboard,
# waits for the main window, quits it with a click on "Fine", and reports what it saw.
# Usage: avvio_reale.sh <velar-vozud executable>
set -u
"$1" & pid=$!
trap 'kill $pid 2>/dev/null' EXIT

larghezza() { xdotool getwindowgeometry "$1" | awk '/Geometry/ {split($2, g, "x"); print g[1]}'; }

# The splash comes first, then the update offer (a window under 600 pixels wide: Escape
# answers No), then the main window: the first wide window once the offer is answered.
principale=""
risposto=0
for _ in $(seq 300); do
  for w in $(xdotool search --onlyvisible --pid "$pid" --name "VELAR Vozud" 2>/dev/null); do
    if [ "$(larghezza "$w")" -lt 600 ]; then
      # Without a window manager focusing may fail on a busy machine: send the key to the window then.
      { xdotool windowfocus --sync "$w" key Escape 2>/dev/null || xdotool key --window "$w" Escape 2>/dev/null; } && risposto=1
    elif [ $risposto -eq 1 ]; then
      principale=$w
    fi
  done
  [ -n "$principale" ] && break
  sleep 0.2
done
[ -n "$principale" ] || { echo "nessuna finestra principale"; exit 1; }
echo "finestra principale: $(xdotool getwindowname "$principale")"

# "Fine" in the picture menu, at (520, 4680) twips + half its size: pixel (48, 318).
xdotool mousemove --window "$principale" 48 318 click 1
for _ in $(seq 50); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.2
done
if kill -0 $pid 2>/dev/null; then echo "ancora in esecuzione dopo Fine"; exit 1; fi
wait $pid
esito=$?
echo "uscita: $esito"
exit $esito

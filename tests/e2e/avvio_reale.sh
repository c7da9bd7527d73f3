#!/usr/bin/env bash
# Runs inside xvfb-run: starts the program, answers an update offer No with the keyboard
# (none comes while the shipped placeholder address is set), waits for the main window,
# quits it with a click on "Fine", and reports what it saw.
# Usage: avvio_reale.sh <velar-vozud executable>
set -u
"$1" & pid=$!
trap 'kill $pid 2>/dev/null' EXIT

larghezza() { xdotool getwindowgeometry "$1" | awk '/Geometry/ {split($2, g, "x"); print g[1]}'; }

# The splash comes first, then any update offer (a window under 600 pixels wide: Escape
# answers No), then the main window. The splash is as wide as the main window and closes
# itself after a second: the main window is a wide one still there five seconds on.
principale=""
candidata=""
volte=0
for _ in $(seq 300); do
  larga=""
  for w in $(xdotool search --onlyvisible --pid "$pid" --name "VELAR Vozud" 2>/dev/null); do
    if [ "$(larghezza "$w")" -lt 600 ]; then
      # Without a window manager focusing may fail on a busy machine: send the key to the window then.
      { xdotool windowfocus --sync "$w" key Escape 2>/dev/null || xdotool key --window "$w" Escape 2>/dev/null; }
    else
      larga=$w
    fi
  done
  if [ -n "$larga" ] && [ "$larga" = "$candidata" ]; then volte=$((volte + 1)); else candidata=$larga; volte=0; fi
  [ -n "$candidata" ] && [ $volte -ge 25 ] && principale=$candidata && break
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

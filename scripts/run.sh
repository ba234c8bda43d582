#!/usr/bin/env bash
# Installs what is missing, builds the program (and only what it needs) and starts it:
# Dravik, or the program named as the first argument ("orbena" or "tasmo").
# It runs on this computer's own network, as any program: it sends nothing until the user
# picks an interface or a node. OB_ISOLATE=1 starts it instead in a network namespace that has
# only the loopback interface, for a run that must not touch the network.
# OB_RUN_BIN names a stand-in for the program (the suite's check of this script): nothing is
# installed or built, and it is started the same way.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PROGRAM="${1:-dravik}"
shift || true
case "$PROGRAM" in
  dravik|orbena|tasmo) ;;
  *) echo "Unknown program \"$PROGRAM\": use dravik, orbena or tasmo." >&2; exit 2 ;;
esac
# Say it before minutes of building, not after.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display. Run it under Xvfb:  xvfb-run -a -s '-screen 0 1280x800x24' bash scripts/run.sh $PROGRAM" >&2
  exit 1
fi
if [ -n "${OB_RUN_BIN:-}" ]; then
  BIN="$OB_RUN_BIN"
else
  bash "$ROOT/scripts/deps.sh"
  BUILD="$(bash "$ROOT/scripts/build.sh" "$PROGRAM" | tail -n 1)"
  BIN="$BUILD/$PROGRAM/$PROGRAM"
  # Dravik starts the remote by its program file's name, "Tasmo Linux".
  if [ "$PROGRAM" = tasmo ]; then BIN="$BUILD/tasmo/Tasmo Linux"; fi
fi
WHERE="display ${DISPLAY:-}${WAYLAND_DISPLAY:+, Wayland $WAYLAND_DISPLAY}"
if [ "${OB_ISOLATE:-0}" = 1 ]; then
  if [ "$(id -u)" -eq 0 ]; then NS=(unshare -n); else NS=(unshare -rn); fi
  echo "Starting $BIN ($WHERE) in a network namespace that has only the loopback interface (OB_ISOLATE=1)."
  echo "To stop it: close its window, or press Ctrl+C here."
  exec "${NS[@]}" bash -c 'ip link set lo up && exec "$@"' _ "$BIN" "$@"
fi
echo "Starting $BIN ($WHERE) on this computer's network."
echo "To stop it: close its window, or press Ctrl+C here."
exec "$BIN" "$@"

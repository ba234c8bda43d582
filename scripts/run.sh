#!/usr/bin/env bash
# Installs what is missing, builds, and starts Dravik in a network namespace with only the
# loopback interface (pass another program name, "orbena" or "tasmo", as the first argument).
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
bash "$ROOT/scripts/deps.sh"
BUILD="$(bash "$ROOT/scripts/build.sh" | tail -n 1)"
BIN="$BUILD/$PROGRAM/$PROGRAM"
# Dravik starts the remote by its program file's name, "Tasmo Linux".
if [ "$PROGRAM" = tasmo ]; then BIN="$BUILD/tasmo/Tasmo Linux"; fi
if [ "$(id -u)" -eq 0 ]; then NS=(unshare -n); else NS=(unshare -rn); fi
echo "Starting $BIN (display $DISPLAY${WAYLAND_DISPLAY:+, Wayland $WAYLAND_DISPLAY}) in a network namespace that has only the loopback interface."
echo "To stop it: close its window, or press Ctrl+C here."
exec "${NS[@]}" bash -c 'ip link set lo up && exec "$@"' _ "$BIN" "$@"

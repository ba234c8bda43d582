#!/usr/bin/env bash
# Installs what is missing, builds, and starts Dravik in a network namespace with only the
# loopback interface (pass another program name, "orbena" or "tasmo", as the first argument).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/deps.sh"
BUILD="$(bash "$ROOT/scripts/build.sh" | tail -n 1)"
PROGRAM="${1:-dravik}"
shift || true
BIN="$BUILD/$PROGRAM/$PROGRAM"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display. Run it under Xvfb:  xvfb-run -a -s '-screen 0 1280x800x24' bash scripts/run.sh $PROGRAM" >&2
  exit 1
fi
if [ "$(id -u)" -eq 0 ]; then NS=(unshare -n); else NS=(unshare -rn); fi
exec "${NS[@]}" bash -c 'ip link set lo up && exec "$@"' _ "$BIN" "$@"

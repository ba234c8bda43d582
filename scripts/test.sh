#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite inside a fresh network
# namespace with only the loopback interface, so no test can reach another host.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/deps.sh"
BUILD="$(bash "$ROOT/scripts/build.sh" | tail -n 1)"
if [ "$(id -u)" -eq 0 ]; then NS=(unshare -n); else NS=(unshare -rn); fi
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
export TSAN_OPTIONS="suppressions=$ROOT/tests/tsan.supp${TSAN_OPTIONS:+ $TSAN_OPTIONS}"
exec "${NS[@]}" bash -c 'ip link set lo up && cd "$1" && ctest --output-on-failure --timeout 120 -j "$(nproc)" "${@:2}"' _ "$BUILD" "$@"

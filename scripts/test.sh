#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite inside a fresh network
# namespace with only the loopback interface, so no test can reach another host.
#   bash scripts/test.sh                        the whole suite (CTest, one entry per shard)
#   bash scripts/test.sh --gtest_filter='A.*'   only the tests named, in every test binary
# Other arguments go to ctest.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/deps.sh"
BUILD="$(bash "$ROOT/scripts/build.sh" | tail -n 1)"
if [ "$(id -u)" -eq 0 ]; then NS=(unshare -n); else NS=(unshare -rn); fi
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
# The leak checker matches its suppressions against whole stacks; Qt is built without frame
# pointers, so the fast unwinder would stop at the first Qt frame.
export ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export TSAN_OPTIONS="suppressions=$ROOT/tests/tsan.supp${TSAN_OPTIONS:+ $TSAN_OPTIONS}"
# Tests bind fixed loopback ports below 55000; keeping the kernel's automatic ports above
# them means a socket of one test process can never take a port another test waits on.
NET_UP='ip link set lo up && { echo "55000 60999" > /proc/sys/net/ipv4/ip_local_port_range || true; }'
case "${1:-}" in
  --gtest*)
    exec "${NS[@]}" bash -c "$NET_UP"' && cd "$1" && shift && status=0 &&
      for t in tests/enginetests tests/windowtests tests/tasmotests; do
        "$t" --gtest_brief=1 "$@" || status=1
      done; exit $status' _ "$BUILD" "$@" ;;
esac
exec "${NS[@]}" bash -c "$NET_UP"' && cd "$1" && ctest --output-on-failure --timeout 300 -j "$(nproc)" "${@:2}"' _ "$BUILD" "$@"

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
if [ "$(id -u)" -eq 0 ]; then NS=(unshare -mn); else NS=(unshare -rmn); fi
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
# The leak checker matches its suppressions against whole stacks; Qt is built without frame
# pointers, so the fast unwinder would stop at the first Qt frame.
export ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# The undefined-behaviour checker's reports fail the test that made them, as the address
# checker's do.
export UBSAN_OPTIONS="suppressions=$ROOT/tests/ubsan.supp:print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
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
# A save reaches the disk before it replaces a file, and on a busy disk every sync waits for
# milliseconds: half the engine tests' time went in them while other builds wrote. The whole
# suite's temporary files go to a memory file system of its own, seen only inside the run's
# namespace and gone with it (a folder of its own on the disk where none can be mounted).
# A run of named tests (above) keeps the usual temporary folder, so the pictures tests save stay.
OB_TEST_TMP="$(mktemp -d "${TMPDIR:-/tmp}/obtests.XXXXXX")"
export OB_TEST_TMP
trap 'rm -rf "$OB_TEST_TMP"' EXIT
TMP_UP='{ mount -t tmpfs -o mode=0700 obtests "$OB_TEST_TMP" 2>/dev/null || true; } && export TMPDIR="$OB_TEST_TMP"'
# One test process more than there are cores: while one waits (a thread to stop, a peer to
# answer) another runs. On two cores the cores stood idle 13-15 s of a run with as many
# processes as cores, 2 s with one more.
"${NS[@]}" bash -c "$NET_UP && $TMP_UP"' && cd "$1" && ctest --output-on-failure --timeout 300 -j "$(($(nproc) + 1))" "${@:2}"' _ "$BUILD" "$@"

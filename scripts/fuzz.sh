#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/, makes their seeds with the project's
# own writers, and runs one target inside a network namespace with only loopback:
#   bash scripts/fuzz.sh <target> [seconds [libFuzzer flags...]]
#                          target: document project profile triggers artnet frame settings
#                          orbena dravik_orbena tasmo sa_readback (default 60 s); e.g.
#                          -dict=FILE after the seconds
# Findings (crash-*, leak-*, timeout-* past 10 s, oom-*) land in build-fuzz/findings/<target>/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TARGET="${1:?usage: scripts/fuzz.sh <target> [seconds]}"
SECONDS_TO_RUN="${2:-60}"
bash "$ROOT/scripts/deps.sh"
# clang and its fuzzer runtime (Debian packs the runtime apart) are this script's alone: the
# ordinary build and CI build the targets as plain programs with gcc.
if ! printf 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' \
     | clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  apt-get install -y -qq clang libclang-rt-dev >/dev/null
fi
BUILD="$ROOT/build-fuzz"
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/dmxsuite-ccache}"
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOB_FUZZ=ON -DOB_BUILD_TESTS=OFF -DOB_BUILD_BENCHMARKS=OFF >&2
cmake --build "$BUILD" -j "${OB_JOBS:-$(nproc)}" --target "fuzz_$TARGET" make_seeds >&2
# Undefined behaviour stops the run as a finding instead of scrolling past in the log.
export ASAN_OPTIONS="detect_leaks=0" UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export QT_QPA_PLATFORM=offscreen
SEEDS="$BUILD/seeds"
"$BUILD/tests/fuzz/make_seeds" "$SEEDS"   # takes a second; keeps the seeds in step with the writers
mkdir -p "$BUILD/corpus/$TARGET" "$BUILD/findings/$TARGET"
if [ "$(id -u)" -eq 0 ]; then NS=(unshare -n); else NS=(unshare -rn); fi
exec "${NS[@]}" bash -c 'ip link set lo up && exec "$@"' _ "$BUILD/tests/fuzz/fuzz_$TARGET" \
  -max_total_time="$SECONDS_TO_RUN" -rss_limit_mb=4096 -timeout=10 -artifact_prefix="$BUILD/findings/$TARGET/" \
  "${@:3}" "$BUILD/corpus/$TARGET" "$SEEDS/$TARGET"

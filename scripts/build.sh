#!/usr/bin/env bash
# Configures and builds the project into build/ (build-asan/ with OB_SANITIZE=1,
# build-tsan/ with OB_TSAN=1). ccache keeps its cache outside the clone so clones share it.
# OB_JOBS sets the number of parallel compile jobs (default: the number of cores).
# Arguments name the targets to build (default: everything, tests and benchmarks included).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/dmxsuite-ccache}"
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
# Precompiled headers are included with -include and their defines and time macros do not
# change what a unit compiles to: without this ccache would never hit a unit that uses one.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
BUILD="$ROOT/build"
EXTRA=()
if [ "${OB_SANITIZE:-0}" = 1 ]; then BUILD="$ROOT/build-asan"; EXTRA+=(-DOB_SANITIZE=ON); fi
# Test discovery runs the test binaries during the build.
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
# The leak checker matches its suppressions against whole stacks; Qt is built without frame
# pointers, so the fast unwinder would stop at the first Qt frame.
export ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
if [ "${OB_TSAN:-0}" = 1 ]; then BUILD="$ROOT/build-tsan"; EXTRA+=(-DOB_TSAN=ON); fi
{
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${EXTRA[@]}"
  # Qt's moc step can miss a header that arrived with a merge or a checkout: when sources
  # came or went since the last build, make it look again (only then: it costs seconds).
  LIST="$(cd "$ROOT" && find common dravik orbena tasmo tests benchmarks \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort | cksum)"
  if [ "$LIST" != "$(cat "$BUILD/.ob-sources" 2>/dev/null)" ]; then
    find "$BUILD" -path '*_autogen/timestamp' -delete 2>/dev/null || true
  fi
  TARGETS=()
  for t in "$@"; do TARGETS+=(--target "$t"); done
  cmake --build "$BUILD" -j "${OB_JOBS:-$(nproc)}" "${TARGETS[@]}"
  echo "$LIST" > "$BUILD/.ob-sources"
} >&2
echo "$BUILD"

#!/usr/bin/env bash
# Times the Dravik program itself from its launch to the first show of its main window
# (offscreen, in a network namespace with only the loopback interface, the start wizard
# asking nothing), for one or more builds side by side: each round starts every build once,
# in turn, so that they share the machine's load; the median of each is printed.
#   bash benchmarks/program_first_show.sh [rounds] BIN...
#   OB_CALLGRIND=1 bash benchmarks/program_first_show.sh 1 BIN...   # instructions instead
# BIN is a build's dravik program (build/dravik/dravik); builds of older commits work too,
# as nothing inside the program is asked. A small preloaded library watches the events: it
# closes each message box as it shows (boxes_ms: how long they were up) and ends the process
# at the main window's first show. The settings file beside each program is replaced for
# the run and put back after. Beside the time it prints the main thread's own processor time
# and page faults up to that show. OB_GRAB_DIR=folder saves each build's window as it first shows
# (<folder>/<n>.png, n = the build's place on the command line) to compare pictures.
set -euo pipefail
ROUNDS="${1:-9}"
shift || true
[ "$#" -gt 0 ] || { echo "usage: $0 [rounds] BIN..." >&2; exit 2; }
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cat > "$WORK/shim.cpp" <<'EOF'
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>
static double Now() { timespec t{}; clock_gettime(CLOCK_REALTIME, &t); return t.tv_sec * 1e3 + t.tv_nsec / 1e6; }
static double g_launch = 0, g_boxes = 0, g_boxShown = 0;
struct CWatch : QObject {
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(o)) {
            g_boxShown = Now();
            QTimer::singleShot(0, box, [box] { box->done(0); g_boxes += Now() - g_boxShown; });
        } else if (qobject_cast<QMainWindow*>(o)) {
            // The main thread's own processor time and page faults: on a loaded machine they
            // tell its work apart from its waiting.
            timespec cpu{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
            rusage use{};
            getrusage(RUSAGE_THREAD, &use);
            fprintf(stderr, "FIRSTSHOW %.1f %.1f %.1f %ld\n", Now() - g_launch, g_boxes,
                    cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6, use.ru_minflt);
            fflush(stderr);
            if (const char* grab = getenv("OB_GRAB_FILE"); grab && *grab)
                static_cast<QWidget*>(o)->grab().save(QString::fromLocal8Bit(grab));
            _exit(0);
        }
        return false;
    }
};
static void Install() { qApp->installEventFilter(new CWatch); }
__attribute__((constructor)) static void Init() {
    const char* launch = getenv("OB_LAUNCH_NS");
    g_launch = launch ? atof(launch) / 1e6 : Now();
    qAddPreRoutine(Install);
}
EOF
# shellcheck disable=SC2046
g++ -O1 -shared -fPIC -o "$WORK/libshim.so" "$WORK/shim.cpp" $(pkg-config --cflags --libs Qt5Widgets)
if [ "$(id -u)" -eq 0 ]; then NS=(unshare -n); else NS=(unshare -rn); fi
export QT_QPA_PLATFORM=offscreen

# One start of $1; prints "launch_ms boxes_ms" (under callgrind: the main thread's and all
# threads' instructions).
run_once() {
  local bin="$1" grab="${2:-}" dir ini
  dir="$(dirname "$bin")"
  ini="$dir/Dravik.ini"
  [ -e "$ini" ] && cp -p "$ini" "$WORK/saved.ini"
  printf 'NbUniverses=4\nWizard=0|0|0|0|0\n' > "$ini"
  if [ "${OB_CALLGRIND:-0}" = 1 ]; then
    # The main thread's count (the one that makes and shows the window), then all threads'.
    rm -f "$WORK"/cg.out*
    "${NS[@]}" bash -c 'ip link set lo up && LD_PRELOAD="$1" exec valgrind --tool=callgrind \
        --separate-threads=yes --callgrind-out-file="$3" "$2"' _ "$WORK/libshim.so" "$bin" "$WORK/cg.out" \
        > /dev/null 2>&1
    awk '/^summary:/ {if (FILENAME ~ /-01$/) main = $2; all += $2} END {print main, all}' "$WORK"/cg.out-*
  else
    OB_GRAB_FILE="$grab" OB_LAUNCH_NS="$(date +%s%N)" "${NS[@]}" bash -c 'ip link set lo up && LD_PRELOAD="$1" exec "$2"' \
        _ "$WORK/libshim.so" "$bin" 2>&1 | awk '/^FIRSTSHOW/ {print $2, $4, $5, $3}'
  fi
  if [ -e "$WORK/saved.ini" ]; then mv "$WORK/saved.ini" "$ini"; else rm -f "$ini"; fi
}

declare -A all rest cpu faults
for _ in $(seq "$ROUNDS"); do
  n=0
  for bin in "$@"; do
    n=$((n + 1))
    out="$(run_once "$bin" ${OB_GRAB_DIR:+"$OB_GRAB_DIR/$n.png"} | head -1)"
    all["$bin"]+="${out%% *} "
    if [ "${OB_CALLGRIND:-0}" = 1 ]; then
      rest["$bin"]+="${out#* } "
    else
      read -r _ c f b <<< "$out"
      cpu["$bin"]+="$c "
      faults["$bin"]+="$f "
      rest["$bin"]+="$b "
    fi
  done
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "rounds: $ROUNDS  load: $(cut -d' ' -f1-3 /proc/loadavg)"
for bin in "$@"; do
  # shellcheck disable=SC2086
  if [ "${OB_CALLGRIND:-0}" = 1 ]; then
    echo "$bin: instructions, main thread: median $(median ${all[$bin]}); all threads: median $(median ${rest[$bin]})"
  else
    echo "$bin: launch to first show, ms: median $(median ${all[$bin]}) (all: ${all[$bin]}); main thread's processor time, ms: median $(median ${cpu[$bin]}); its page faults: median $(median ${faults[$bin]}); boxes up, ms: ${rest[$bin]}"
  fi
done

#!/usr/bin/env bash
# Dravik's memory with a project open, for one or more builds side by side: each build's
# program starts with the project, shows its main window, plays for a few seconds and is
# measured twice, at the first show and at the end. Each round starts every build once, in
# turn, so that they share the machine's state; the medians are printed.
#   bash benchmarks/program_memory.sh [rounds] BIN...
# BIN is a build's dravik program (build/dravik/dravik); builds of older commits work too,
# as nothing inside the program is asked. Every build opens the same file:
#   OB_PROJECT     the project (default: this tree's resources/Examples/Example.xk3, the
#                  example show the program offers)
#   OB_PLAY_KEY    the key pressed once the window has shown (default 1: the example's first
#                  scene); empty: none
#   OB_PLAY_MS     how long it plays before the second measure (default 3000)
#   OB_DISPLAY     offscreen (default) or xvfb: an X server of its own in the namespace, as
#                  a user's desktop draws (the window's buffers and the drawing libraries)
#   OB_SMALL_PAGES 1 (default): the process takes no transparent huge pages, so that the
#                  resident size is what it touched; 0: as the kernel's settings give
#   OB_MAPS        1: the resident size by mapping as well (the program's own file, the main
#                  heap, other anonymous memory: threads' heaps and stacks; the rest)
# Sizes are KiB: rss and hwm (the peak) from /proc, anon/file its two parts, heap the bytes
# the allocator holds in use (all threads' heaps). It runs offscreen (or on its own X server)
# in a network namespace with only the loopback interface, the start wizard asking nothing;
# message boxes are closed as they show. The settings file beside each program is replaced
# for the run and put back after.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ROUNDS="${1:-5}"
shift || true
[ "$#" -gt 0 ] || { echo "usage: $0 [rounds] BIN..." >&2; exit 2; }
PROJECT="$(realpath "${OB_PROJECT:-$ROOT/resources/Examples/Example.xk3}")"
[ -f "$PROJECT" ] || { echo "no project: $PROJECT" >&2; exit 2; }
DISPLAY_KIND="${OB_DISPLAY:-offscreen}"
if [ "$DISPLAY_KIND" = xvfb ] && ! command -v Xvfb > /dev/null; then
  echo "OB_DISPLAY=xvfb needs Xvfb" >&2; exit 2
fi
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cat > "$WORK/shim.cpp" <<'EOF'
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <malloc.h>
#include <sys/prctl.h>
#include <unistd.h>
static bool g_shown = false;
static long StatusKb(const char* key)
{
    long value = 0;
    if (FILE* f = fopen("/proc/self/status", "r")) {
        char line[256];
        const size_t n = strlen(key);
        while (fgets(line, sizeof line, f))
            if (!strncmp(line, key, n) && line[n] == ':')
                value = atol(line + n + 1);
        fclose(f);
    }
    return value;
}
static int Threads()
{
    int count = 0;
    if (DIR* d = opendir("/proc/self/task")) {
        while (dirent* e = readdir(d))
            count += e->d_name[0] != '.';
        closedir(d);
    }
    return count;
}
// Resident KiB of the program's own file, the main heap, nameless mappings and the rest.
static void Maps(long sums[4])
{
    char exe[PATH_MAX] = {0};
    if (readlink("/proc/self/exe", exe, sizeof exe - 1) < 0)
        exe[0] = 0;
    FILE* f = fopen("/proc/self/smaps", "r");
    if (!f)
        return;
    char line[PATH_MAX + 128];
    int kind = 3;
    while (fgets(line, sizeof line, f)) {
        unsigned long from, to;
        char path[PATH_MAX + 1] = {0};
        // A mapping's first line: "from-to perms offset device inode [path]".
        if (sscanf(line, "%lx-%lx %*s %*s %*s %*s %4096[^\n]", &from, &to, path) >= 2) {
            kind = !strcmp(path, exe) ? 0 : !strcmp(path, "[heap]") ? 1 : path[0] == 0 ? 2 : 3;
        } else if (!strncmp(line, "Rss:", 4)) {
            sums[kind] += atol(line + 4);
        }
    }
    fclose(f);
}
static void Report(const char* when)
{
    const struct mallinfo2 m = mallinfo2();
    fprintf(stderr, "OBMEM %s %ld %ld %ld %ld %zu %d %d\n", when, StatusKb("VmRSS"), StatusKb("VmHWM"),
            StatusKb("RssAnon"), StatusKb("RssFile"), (m.uordblks + m.hblkhd) / 1024,
            QApplication::allWidgets().size(), Threads());
    if (getenv("OB_MAPS") && *getenv("OB_MAPS") == '1') {
        long sums[4] = {0, 0, 0, 0};
        Maps(sums);
        fprintf(stderr, "OBMAPS %s %ld %ld %ld %ld\n", when, sums[0], sums[1], sums[2], sums[3]);
    }
    fflush(stderr);
}
static void Play(QWidget* window)
{
    Report("shown");
    const char* key = getenv("OB_PLAY_KEY");
    if (key && *key) {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        // Digits and letters: Qt's key codes are the upper-case characters.
        const int code = toupper(static_cast<unsigned char>(*key));
        const QString text = QString::fromLatin1(key, 1);
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QApplication::sendEvent(to, &press);
        QApplication::sendEvent(to, &release);
    }
    const char* ms = getenv("OB_PLAY_MS");
    QTimer::singleShot(ms && *ms ? atoi(ms) : 3000, [] {
        Report("played");
        _exit(0);
    });
}
struct CWatch : QObject {
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(o)) {
            QTimer::singleShot(0, box, [box] { box->done(0); });
        } else if (auto* window = qobject_cast<QMainWindow*>(o); window && !g_shown) {
            g_shown = true;
            // Once the show event has been handled: what showing it built is counted.
            QTimer::singleShot(0, window, [window] { Play(window); });
        }
        return false;
    }
};
static void Install() { qApp->installEventFilter(new CWatch); }
__attribute__((constructor)) static void Init()
{
    if (const char* small = getenv("OB_SMALL_PAGES"); !small || *small != '0')
        prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
    qAddPreRoutine(Install);
}
EOF
# shellcheck disable=SC2046
g++ -O1 -shared -fPIC -o "$WORK/libshim.so" "$WORK/shim.cpp" $(pkg-config --cflags --libs Qt5Widgets)
if [ "$(id -u)" -eq 0 ]; then NS=(unshare -n); else NS=(unshare -rn); fi

# One run of $1; prints its OBMEM (and OBMAPS) lines.
run_once() {
  local bin="$1" dir ini
  dir="$(dirname "$bin")"
  ini="$dir/Dravik.ini"
  [ -e "$ini" ] && cp -p "$ini" "$WORK/saved.ini"
  printf 'NbUniverses=4\nWizard=0|0|0|0|0\n' > "$ini"
  # The X server, when asked for, lives in the namespace: its socket is reachable from
  # there alone, and it goes with the run.
  # shellcheck disable=SC2016  # (expanded by the inner shell)
  timeout 120 "${NS[@]}" bash -c '
    ip link set lo up
    if [ "$3" = xvfb ]; then
      n=$((100 + RANDOM % 800))
      Xvfb ":$n" -nolisten tcp -screen 0 1920x1080x24 > /dev/null 2>&1 &
      x=$!
      for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
      DISPLAY=":$n" QT_QPA_PLATFORM=xcb LD_PRELOAD="$4" "$1" "$2" 2>&1
      kill "$x"; wait "$x" 2> /dev/null || true
    else
      QT_QPA_PLATFORM=offscreen LD_PRELOAD="$4" exec "$1" "$2" 2>&1
    fi' _ "$bin" "$PROJECT" "$DISPLAY_KIND" "$WORK/libshim.so" | grep -E '^OB(MEM|MAPS) ' || true
  if [ -e "$WORK/saved.ini" ]; then mv "$WORK/saved.ini" "$ini"; else rm -f "$ini"; fi
}

export OB_PLAY_KEY="${OB_PLAY_KEY-1}"
declare -A lines
for _ in $(seq "$ROUNDS"); do
  for bin in "$@"; do
    lines["$bin"]+="$(run_once "$bin")"$'\n'
  done
done
echo "rounds: $ROUNDS  display: $DISPLAY_KIND  small pages: ${OB_SMALL_PAGES:-1}  project: $PROJECT  load: $(cut -d' ' -f1-3 /proc/loadavg)"
for bin in "$@"; do
  echo "$bin:"
  printf '%s' "${lines[$bin]}" | awk '
    function median(key,   n, i, j, t, a) {
      n = split(vals[key], a, " ")
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
      return n ? a[int((n + 1) / 2)] : "-"
    }
    $1 == "OBMEM" { for (i = 3; i <= 9; i++) vals[$2 "," i] = vals[$2 "," i] " " $i; runs[$2]++ }
    $1 == "OBMAPS" { for (i = 3; i <= 6; i++) maps[$2 "," i] = 1; for (i = 3; i <= 6; i++) vals["m" $2 "," i] = vals["m" $2 "," i] " " $i }
    END {
      for (w = 1; w <= 2; w++) {
        when = w == 1 ? "shown" : "played"
        if (!runs[when]) { print "  " when ": no run reached it"; continue }
        printf "  %-7s rss %s  hwm %s  anon %s  file %s  heap %s  widgets %s  threads %s  (KiB, medians of %d)\n", when,
          median(when ",3"), median(when ",4"), median(when ",5"), median(when ",6"), median(when ",7"),
          median(when ",8"), median(when ",9"), runs[when]
        if (maps[when ",3"])
          printf "          program %s  heap %s  other anonymous %s  rest %s\n", median("m" when ",3"),
            median("m" when ",4"), median("m" when ",5"), median("m" when ",6")
      }
    }'
done

#!/usr/bin/env bash
# scripts/run.sh starts the program on this computer's network, and with OB_ISOLATE=1 in a
# network namespace of its own whose only interface is the loopback. A stand-in program
# (OB_RUN_BIN: nothing is installed or built) reports where it ran.
#   test_run_script.sh <source folder> <scratch folder>
set -euo pipefail
ROOT="$1"
STANDIN="$(mktemp "$2/run-standin.XXXXXX")"
trap 'rm -f "$STANDIN"' EXIT
cat > "$STANDIN" <<'STANDIN_EOF'
#!/usr/bin/env bash
echo "namespace $(readlink /proc/self/ns/net)"
echo "interfaces $(ip -o link show | awk -F': ' '{print $2}' | sed 's/@.*//' | sort | tr '\n' ' ')"
echo "arguments $*"
STANDIN_EOF
chmod +x "$STANDIN"
fail() { echo "FAILED: $1"; echo "$2"; exit 1; }
own="namespace $(readlink /proc/self/ns/net)"

plain="$(DISPLAY=:0 OB_RUN_BIN="$STANDIN" bash "$ROOT/scripts/run.sh" dravik -x 2>&1)"
grep -qxF "$own" <<<"$plain" || fail "without OB_ISOLATE no namespace is made" "$plain"
grep -qxF "arguments -x" <<<"$plain" || fail "the program's arguments are passed on" "$plain"

isolated="$(DISPLAY=:0 OB_ISOLATE=1 OB_RUN_BIN="$STANDIN" bash "$ROOT/scripts/run.sh" 2>&1)"
grep -q "^namespace " <<<"$isolated" || fail "OB_ISOLATE=1 starts the program" "$isolated"
! grep -qxF "$own" <<<"$isolated" || fail "OB_ISOLATE=1 makes a namespace of its own" "$isolated"
grep -qxF "interfaces lo " <<<"$isolated" || fail "the namespace has only the loopback interface" "$isolated"

unknown="$(DISPLAY=:0 OB_RUN_BIN="$STANDIN" bash "$ROOT/scripts/run.sh" nothing 2>&1)" && fail "an unknown program is refused" "$unknown"
echo "run.sh: ok"

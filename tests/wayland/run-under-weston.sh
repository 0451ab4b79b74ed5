#!/bin/sh
# Runs a program as a native Wayland client of a compositor of its own, with no X server: Debian's
# weston on its headless backend, with one output of the given size (WIDTHxHEIGHT), its socket of
# its own name in a private runtime folder (mode 0700). Exits with the program's status, or with 77
# (skipped) when weston is missing or cannot start at all, after saying why.
set -eu

if [ $# -lt 2 ]; then
    echo "usage: $0 WIDTHxHEIGHT PROGRAM [ARGUMENT...]" >&2
    exit 2
fi
size=$1
shift
width=${size%x*}
height=${size#*x}
skip=77
if ! command -v weston >/dev/null 2>&1; then
    echo "$0: skipped: weston is missing (install the package weston)"
    exit $skip
fi

work=$(mktemp -d)
weston_pid=
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

runtime="$work/runtime"
mkdir -m 700 "$runtime"
socket="wayland-lipotrak-$$"
# The desktop shell without its panel: the output's whole area is the work area, as Qt takes it.
cat >"$work/weston.ini" <<INI
[core]
idle-time=0
[shell]
panel-position=none
locking=false
INI
unset DISPLAY WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$runtime"
weston --config="$work/weston.ini" --backend=headless-backend.so --socket="$socket" \
    --width="$width" --height="$height" >"$work/weston.log" 2>&1 &
weston_pid=$!
# The shell client is up once weston announces it; the socket exists from weston's start.
tries=0
until [ -S "$runtime/$socket" ] && grep -q "launching '.*weston-desktop-shell'" "$work/weston.log"; do
    tries=$((tries + 1))
    if ! kill -0 "$weston_pid" 2>/dev/null || [ $tries -gt 200 ]; then
        echo "$0: skipped: weston could not start:"
        cat "$work/weston.log"
        exit $skip
    fi
    sleep 0.1
done

export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
# Under the address sanitizer, the leaks that Qt's Wayland client and Mesa keep until the end are
# told apart (tests/support/leak-suppressions.txt) only on stacks unwound the slow way: those
# libraries are built without frame pointers.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi
status=0
"$@" || status=$?
exit $status

#!/bin/sh
# Runs a program on a display of its own: a new Xvfb screen of the given size (WIDTHxHEIGHT) with
# openbox managing its windows, as on a user's desktop. The display number is the first free one,
# chosen by Xvfb. Exits with the program's status.
set -eu

if [ $# -lt 2 ]; then
    echo "usage: $0 WIDTHxHEIGHT PROGRAM [ARGUMENT...]" >&2
    exit 2
fi
size=$1
shift
for tool in Xvfb openbox; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$0: $tool is missing (install the packages xvfb and openbox)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
xvfb_pid=
openbox_pid=
cleanup() {
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Xvfb writes the display number it took once it accepts connections; openbox runs its start-up
# command once it manages windows.
mkfifo "$work/display" "$work/managing"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display=$(timeout 20 head -n 1 "$work/display" || true)
if [ -z "$display" ]; then
    echo "$0: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"

openbox --sm-disable --startup "sh -c 'echo >$work/managing'" >"$work/openbox.log" 2>&1 &
openbox_pid=$!
if ! timeout 20 head -n 1 "$work/managing" >/dev/null; then
    echo "$0: openbox did not start" >&2
    cat "$work/openbox.log" >&2
    exit 1
fi

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit $status

#!/usr/bin/env python3
"""A day file handed from a second start of the program to the first, as the desktop does it:
hand_over_day.py PROGRAM DAY SETTINGS

A first `PROGRAM -e` opens no day and ends once it has painted one; a second `PROGRAM DAY` finds it
listening and hands it the day. The second must end at once (had it opened the day itself, it would
run on), the first must end by itself after painting the day. Both run on the platform of the
environment, in a fresh folder with the settings file SETTINGS.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

TIMEOUT_SECONDS = 60
POLL_SECONDS = 0.05


class HandOverFailed(Exception):
    pass


def ProgramEnvironment(work, settings, **variables):
    """The environment of a start of the program in WORK: its own settings, runtime folder (where it
    listens for open requests) and data folder, and no desktop database tools, which would go on
    writing into the data folder after the program's end."""
    environment = {key: value for key, value in os.environ.items() if key != 'LIPOTRAK_NO_REGISTER'}
    runtime = os.path.join(work, 'runtime')
    no_tools = os.path.join(work, 'no-tools')
    for folder in (runtime, no_tools):
        os.makedirs(folder, mode=0o700, exist_ok=True)
    environment.update(XDG_RUNTIME_DIR=runtime, XDG_DATA_HOME=os.path.join(work, 'data'), TALLY_INI=os.path.join(work, 'TALLY.INI'),
                       PATH=no_tools)
    shutil.copy(settings, environment['TALLY_INI'])
    environment.update(variables)
    return environment


def StartAndHandOver(program, day, work, environment):
    """Hands DAY from a second start of PROGRAM to a first one, both run in WORK."""
    first = subprocess.Popen([program, '-e'], cwd=work, stderr=subprocess.PIPE, text=True,
                             env=dict(environment, LIPOTRAK_EXIT_AFTER_FIRST_PAINT='1'))
    try:
        socket = os.path.join(environment['XDG_RUNTIME_DIR'], f'{os.path.basename(program)}-system-{os.getuid()}')
        deadline = time.monotonic() + TIMEOUT_SECONDS
        while not os.path.exists(socket) and first.poll() is None and time.monotonic() < deadline:
            time.sleep(POLL_SECONDS)
        try:
            second = subprocess.run([program, day], cwd=work, env=environment, capture_output=True, text=True,
                                    timeout=TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            raise HandOverFailed('the second start did not hand its day over but opened it itself')
        if second.returncode != 0:
            raise HandOverFailed(f'the second start ended with {second.returncode}:\n{second.stderr}')
        try:
            _, errors = first.communicate(timeout=TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            raise HandOverFailed('the first start did not paint the day handed to it')
    finally:
        first.kill()
        first.wait()
    if first.returncode != 0:
        raise HandOverFailed(f'the first start ended with {first.returncode}:\n{errors}')


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    program, day, settings = sys.argv[1:]
    # The compositor's socket by its full path, as the programs get a runtime folder of their own.
    display = os.environ.get('WAYLAND_DISPLAY')
    if display and not os.path.isabs(display):
        os.environ['WAYLAND_DISPLAY'] = os.path.join(os.environ['XDG_RUNTIME_DIR'], display)
    with tempfile.TemporaryDirectory() as work:
        try:
            StartAndHandOver(os.path.abspath(program), os.path.abspath(day), work,
                             ProgramEnvironment(work, settings))
        except HandOverFailed as failure:
            print(f'{sys.argv[0]}: {failure}', file=sys.stderr)
            return 1
    print(f'{os.path.basename(day)} handed over to the running program on {os.environ.get("QT_QPA_PLATFORM")}')
    return 0


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/env python3
"""The program as a screen reader meets it: screen_reader_reads_day.py TALLY TALLY_REPORT DAY SETTINGS

On an X server of its own (Xvfb) with a D-Bus session bus and the AT-SPI registry of their own, the
program opens the day with the settings file; the script then walks the program's accessibility
tree as a screen reader does, finds the analysis pane's table and reads its Energy row in the Day
column, which must say what tally-report says of the day. It presses "I Eat" through AT-SPI and
reads the day's energy again, grown by the selected food's. Exits 77 (skipped), saying why, only
when the session bus cannot start.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
TIMEOUT_SECONDS = 30
POLL_SECONDS = 0.1
AT_SPI_BUS_LAUNCHER = '/usr/libexec/at-spi-bus-launcher'
PANE_TABLE = 'Nutrient analysis'


class Skipped(Exception):
    pass


class CheckFailed(Exception):
    pass


def StartWithDisplayNumber(command, log):
    """Starts a server that writes the name it took (a display number, a bus address) on the pipe
    it is given, and returns the process and that name, empty when it wrote none."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen([part.replace('FD', str(write_end)) for part in command], pass_fds=(write_end,),
                               stdout=subprocess.DEVNULL, stderr=log)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        return process, pipe.readline().strip()


def WaitFor(condition, what):
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(POLL_SECONDS)
    raise CheckFailed(f'{what} within {TIMEOUT_SECONDS} s')


def Walk(accessible):
    """The accessible and all below it, breadth first, as a screen reader's review goes."""
    pending = [accessible]
    while pending:
        current = pending.pop(0)
        yield current
        pending.extend(child for child in current if child is not None)


def FindInProgram(pyatspi, program_name, predicate):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == program_name:
            for accessible in Walk(application):
                if predicate(accessible):
                    return accessible
    return None


def ReadRow(table, row_heading):
    """The texts of the row with the heading by the columns' headings, as a screen reader reads a row."""
    cells = table.queryTable()
    for row in range(cells.nRows):
        if cells.getRowHeader(row).name == row_heading:
            return {cells.getColumnHeader(column).name: cells.getAccessibleAt(row, column).name
                    for column in range(cells.nColumns)}
    raise CheckFailed(f'no row "{row_heading}" in the table "{table.name}"')


def ExpectedDay(tally_report, day):
    """The day's energy and its first entry's, as tally-report reads the file."""
    report = json.loads(subprocess.run([tally_report, '--json', day], capture_output=True, text=True,
                                       check=True).stdout)[0]
    return report['total'][1], report['meals'][0]['entries'][0]


def ReadScreen(program, tally_report, day, settings, work):
    logs = open(os.path.join(work, 'servers.log'), 'w')
    processes = []
    try:
        server, display = StartWithDisplayNumber(
            ['Xvfb', '-displayfd', 'FD', '-screen', '0', '1024x768x24', '-nolisten', 'tcp'], logs)
        processes.append(server)
        if not display:
            raise CheckFailed('Xvfb did not start')
        if not shutil.which('dbus-daemon'):
            raise Skipped('dbus-daemon is missing: no session bus for AT-SPI')
        bus, address = StartWithDisplayNumber(['dbus-daemon', '--session', '--nofork', '--print-address=FD'], logs)
        processes.append(bus)
        if not address:
            raise Skipped('the D-Bus session bus did not start')
        environment = dict(os.environ, DISPLAY=':' + display, DBUS_SESSION_BUS_ADDRESS=address,
                           XDG_RUNTIME_DIR=os.path.join(work, 'runtime'), XDG_DATA_HOME=os.path.join(work, 'data'),
                           XDG_CONFIG_HOME=os.path.join(work, 'config'), HOME=work)
        environment.pop('AT_SPI_BUS_ADDRESS', None)
        os.makedirs(environment['XDG_RUNTIME_DIR'], mode=0o700)
        # The accessibility bus and the registry, started at once as a desktop session starts them.
        processes.append(subprocess.Popen([AT_SPI_BUS_LAUNCHER, '--launch-immediately'], env=environment,
                                          stdout=logs, stderr=logs))
        os.environ.update(environment)
        import pyatspi  # connects to the accessibility bus through the session bus set above
        from gi.repository import GLib

        # The program tells a screen reader of the cells that read otherwise, as of any changed name:
        # a reader that keeps what it read learns of the new figures. Listening before the program
        # starts, the script is among the listeners the program asks the registry for as it starts.
        renamed = []
        pyatspi.Registry.registerEventListener(lambda event: renamed.append(event.source.name),
                                               'object:property-change:accessible-name')

        tally_ini = os.path.join(work, 'TALLY.INI')
        shutil.copy(settings, tally_ini)
        opened = os.path.join(work, os.path.basename(day))
        shutil.copy(day, opened)
        processes.append(subprocess.Popen(
            [program, opened], cwd=work, stdout=logs, stderr=logs,
            env=dict(environment, TALLY_INI=tally_ini, QT_QPA_PLATFORM='xcb', QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1',
                     LIPOTRAK_NO_REGISTER='1')))
        program_name = os.path.basename(program)

        pane = WaitFor(lambda: FindInProgram(pyatspi, program_name,
                                             lambda a: a.getRole() == pyatspi.ROLE_TABLE and a.name == PANE_TABLE),
                       f'no table "{PANE_TABLE}" in the accessibility tree of {program_name}')
        day_energy, first_entry = ExpectedDay(tally_report, opened)
        energy = ReadRow(pane, 'Energy')
        print('Energy, Day, {} {}, {}'.format(energy['Day'], energy['Unit'], energy['% RDA']))
        if energy['Day'] != str(day_energy):
            raise CheckFailed(f'the day\'s energy reads "{energy["Day"]}", tally-report gives {day_energy}')

        foods = FindInProgram(pyatspi, program_name,
                              lambda a: a.getRole() == pyatspi.ROLE_LIST and a.name == 'Foods to choose from')
        selected = [line.name for line in foods if line.getState().contains(pyatspi.STATE_SELECTED)]
        if selected != [first_entry['food']]:
            raise CheckFailed(f'the food list reads {selected} selected, not {first_entry["food"]}')
        eat = FindInProgram(pyatspi, program_name,
                            lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == 'I Eat')
        eat.queryAction().doAction(0)
        grown = str(day_energy + first_entry['nutrients'][1])
        def ToldOfGrownEnergy():
            GLib.MainContext.default().iteration(False)
            return grown in renamed

        WaitFor(ToldOfGrownEnergy, f'no cell was told to read {grown} after I Eat of {selected[0]}')
        if ReadRow(pane, "Energy")["Day"] != grown:
            raise CheckFailed(f'the day\'s energy did not read {grown} after I Eat of {selected[0]}')
        print(f'after I Eat of {selected[0]}: Energy, Day, {grown}')
    finally:
        for process in reversed(processes):
            process.kill()
            process.wait()
        logs.close()


def main():
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    program, tally_report, day, settings = (os.path.abspath(argument) for argument in sys.argv[1:])
    with tempfile.TemporaryDirectory(prefix='lipotrak-screen-reader-') as work:
        try:
            ReadScreen(program, tally_report, day, settings, work)
        except Skipped as reason:
            print(f'skipped: {reason}')
            sys.exit(SKIPPED)
        except CheckFailed as failure:
            with open(os.path.join(work, 'servers.log')) as log:
                sys.stderr.write(log.read())
            sys.exit(f'{sys.argv[0]}: {failure}')


if __name__ == '__main__':
    main()

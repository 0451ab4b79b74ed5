#!/usr/bin/env python3
"""Checks of the Debian package that `make package` builds, one per command:

  build        builds the package from the build folder into WORK and unpacks it into WORK/root
  files        the package holds every file of the installation and nothing else, with its
               dependencies from dpkg-shlibdeps
  lintian      lintian finds no error and no warning but those listed below
  desktop      the desktop entry, the AppStream metadata and the MIME package pass their validators
  programs     the unpacked programs run, tell their version and find their modules
  man          each manual page renders without a warning
  registration the unpacked program leaves the user's data folder alone where the package's own
               desktop entry and MIME type are installed, and registers day files where they are not

Every command after build reads WORK; ctest runs build first.
"""
import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import hand_over_day  # noqa: E402

PACKAGE = 'lipotrak-counter'
DESKTOP_ID = 'io.github.lipotrak.Counter'
ICON = 'lipotrak-counter'
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
PROGRAMS = ('tally', 'tally-report', 'tally-menu')
MODULES = ('liblipotrak-mip.so', 'liblipotrak-open-requests.so', 'liblipotrak-printing.so', 'liblipotrak-summary.so')
DAY_MIME_TYPE = 'application/x-dwdmy'
EXPECTED_FILES = sorted(
    [f'usr/bin/{program}' for program in PROGRAMS]
    + [f'usr/lib/{PACKAGE}/{module}' for module in MODULES]
    + [f'usr/share/man/man1/{program}.1.gz' for program in PROGRAMS]
    + [f'usr/share/icons/hicolor/{size}x{size}/apps/{ICON}.png' for size in ICON_SIZES]
    + [
        f'usr/share/icons/hicolor/scalable/apps/{ICON}.svg',
        f'usr/share/applications/{DESKTOP_ID}.desktop',
        f'usr/share/metainfo/{DESKTOP_ID}.metainfo.xml',
        'usr/share/mime/packages/lipotrak-dwdmy.xml',
        f'usr/share/{PACKAGE}/tally.html',
        f'usr/share/doc/{PACKAGE}/copyright',
        f'usr/share/doc/{PACKAGE}/changelog.gz',
    ])
# The Qt libraries the programs and modules link and the planner's solver, which dpkg-shlibdeps must
# have found.
EXPECTED_DEPENDENCIES = ('libc6', 'libqt6core6', 'libqt6gui6', 'libqt6widgets6', 'libqt6charts6',
                         'libqt6network6', 'libqt6printsupport6', 'coinor-libcbc3')
# The lintian warnings the package keeps, with the reason:
# - maintscript-calls-ldconfig: CPack's DEB generator writes a postinst and postrm that run
#   ldconfig for any shared object below /usr/lib/*/. The modules in /usr/lib/lipotrak-counter are
#   the program's own, loaded by their full path, so the call changes nothing; it does no harm.
ACCEPTED_LINTIAN_WARNINGS = ('maintscript-calls-ldconfig',)
TIMEOUT_SECONDS = 60


class CheckFailed(Exception):
    pass


def Run(command, **options):
    """Runs the command, returns its result; its output is text."""
    options.setdefault('timeout', TIMEOUT_SECONDS)
    return subprocess.run(command, capture_output=True, text=True, **options)


def RunChecked(command, **options):
    result = Run(command, **options)
    if result.returncode != 0:
        raise CheckFailed(f'{" ".join(command)} ended with {result.returncode}:\n{result.stdout}{result.stderr}')
    return result


def PackageFile(work):
    packages = glob.glob(os.path.join(work, '*.deb'))
    if len(packages) != 1:
        raise CheckFailed(f'expected one package in {work}, found {packages}')
    return packages[0]


def UnpackedRoot(work):
    return os.path.join(work, 'root')


def Build(args):
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    RunChecked(['cpack', '--config', args.cpack_config, '-B', args.work], timeout=300)
    RunChecked(['dpkg-deb', '-x', PackageFile(args.work), UnpackedRoot(args.work)])
    print(f'built and unpacked {PackageFile(args.work)}')


def CheckFiles(args):
    root = UnpackedRoot(args.work)
    found = sorted(os.path.relpath(os.path.join(folder, name), root)
                   for folder, _, names in os.walk(root) for name in names)
    missing = sorted(set(EXPECTED_FILES) - set(found))
    unexpected = sorted(set(found) - set(EXPECTED_FILES))
    if missing or unexpected:
        raise CheckFailed(f'missing from the package: {missing}\nnot expected in it: {unexpected}')
    depends = RunChecked(['dpkg-deb', '--field', PackageFile(args.work), 'Depends']).stdout
    names = {dependency.split()[0] for dependency in depends.replace('|', ',').split(',') if dependency.strip()}
    lacking = [name for name in EXPECTED_DEPENDENCIES if name not in names]
    if lacking:
        raise CheckFailed(f'Depends lacks {lacking}: {depends}')
    print(f'{len(found)} files; Depends: {depends.strip()}')


def CheckLintian(args):
    result = Run(['lintian', '--fail-on', 'error,warning', '--suppress-tags', ','.join(ACCEPTED_LINTIAN_WARNINGS),
                  PackageFile(args.work)], timeout=300)
    print(result.stdout, end='')
    if result.returncode != 0:
        raise CheckFailed(f'lintian ended with {result.returncode}:\n{result.stderr}')
    print(f'lintian: no errors, no warnings but {", ".join(ACCEPTED_LINTIAN_WARNINGS)}')


def CheckDesktopFiles(args):
    share = os.path.join(UnpackedRoot(args.work), 'usr', 'share')
    RunChecked(['desktop-file-validate', os.path.join(share, 'applications', f'{DESKTOP_ID}.desktop')])
    print(RunChecked(['appstreamcli', 'validate', '--no-net',
                      os.path.join(share, 'metainfo', f'{DESKTOP_ID}.metainfo.xml')]).stdout, end='')
    # The MIME package is read as shared-mime-info reads it: the database it makes knows the type.
    with tempfile.TemporaryDirectory() as folder:
        mime = os.path.join(folder, 'mime')
        shutil.copytree(os.path.join(share, 'mime'), mime)
        RunChecked(['update-mime-database', mime])
        with open(os.path.join(mime, 'globs2')) as globs:
            if f'{DAY_MIME_TYPE}:*.dmy' not in globs.read():
                raise CheckFailed(f'the MIME database made from the package does not give *.dmy {DAY_MIME_TYPE}')
    print('desktop entry, AppStream metadata and MIME package are valid')


def UnpackedProgram(work, program):
    return os.path.join(UnpackedRoot(work), 'usr', 'bin', program)


def UnpackedEnvironment(package_work, work, settings, system_data=None):
    """The environment of an unpacked program started in WORK (hand_over_day.ProgramEnvironment), on
    the offscreen platform, with the package's data folder as the system's unless SYSTEM_DATA names
    another."""
    return hand_over_day.ProgramEnvironment(
        work, settings, QT_QPA_PLATFORM='offscreen',
        XDG_DATA_DIRS=system_data or os.path.join(UnpackedRoot(package_work), 'usr', 'share'))


def CheckPrograms(args):
    with tempfile.TemporaryDirectory(dir=args.work) as work:
        environment = UnpackedEnvironment(args.work, work, args.settings)
        for program in PROGRAMS:
            line = RunChecked([UnpackedProgram(args.work, program), '--version'], env=environment).stdout
            if not line.startswith(f'{program} (Lipotrak Counter) '):
                raise CheckFailed(f'{program} --version printed {line!r}')
            print(line, end='')
        # A start with a day file loads the open-request module; printing loads the printing module.
        result = RunChecked([UnpackedProgram(args.work, 'tally'), args.day], cwd=work,
                            env=dict(environment, LIPOTRAK_EXIT_AFTER_FIRST_PAINT='1'))
        if 'could not be loaded' in result.stderr:
            raise CheckFailed(f'tally did not load its module:\n{result.stderr}')
        pdf = os.path.join(work, 'day.pdf')
        RunChecked([UnpackedProgram(args.work, 'tally-report'), '--pdf', pdf, args.day], cwd=work, env=environment)
        if not open(pdf, 'rb').read(5) == b'%PDF-':
            raise CheckFailed('tally-report --pdf wrote no PDF')
        menu = RunChecked([UnpackedProgram(args.work, 'tally-menu'), '--seed', '7', os.path.join(work, 'menu')],
                          env=environment)
        if not os.path.exists(os.path.join(work, 'menu.dmy')):
            raise CheckFailed(f'tally-menu wrote no day:\n{menu.stdout}')
        # A balanced day loads the solver's module from the installation.
        RunChecked([UnpackedProgram(args.work, 'tally-menu'), '--balanced', '--seed', '7',
                    os.path.join(work, 'balanced')], env=environment)
        if not os.path.exists(os.path.join(work, 'balanced.dmy')):
            raise CheckFailed('tally-menu --balanced wrote no day')
        binaries = [UnpackedProgram(args.work, program) for program in PROGRAMS] + [
            os.path.join(UnpackedRoot(args.work), 'usr', 'lib', PACKAGE, module) for module in MODULES]
        unresolved = [line for binary in binaries
                      for line in RunChecked(['ldd', binary]).stdout.splitlines() if 'not found' in line]
        if unresolved:
            raise CheckFailed(f'libraries not found: {unresolved}')
    print('the unpacked programs run and find their modules')


def CheckManPages(args):
    pages = sorted(glob.glob(os.path.join(UnpackedRoot(args.work), 'usr', 'share', 'man', 'man1', '*.1.gz')))
    if len(pages) != len(PROGRAMS):
        raise CheckFailed(f'expected {len(PROGRAMS)} manual pages, found {pages}')
    for page in pages:
        program = os.path.basename(page)[:-len('.1.gz')]
        result = RunChecked(['man', '--warnings', '-l', page],
                            env=dict(os.environ, MANWIDTH='80', MANPAGER='cat', LC_ALL='C.UTF-8'))
        if result.stderr:
            raise CheckFailed(f'man warns about {page}:\n{result.stderr}')
        if f'{program} - ' not in result.stdout or 'SYNOPSIS' not in result.stdout:
            raise CheckFailed(f'{page} renders without its name line or synopsis:\n{result.stdout[:400]}')
        print(f'{program}(1): {len(result.stdout.splitlines())} lines')


def UserDataLeftByHandOver(package_work, work, day, settings, system_data):
    """Hands the day from a second start of the unpacked program to a first one (hand_over_day.py),
    and returns the files the first left in its user data folder. It registers with the desktop in
    the step in which it begins to listen for open requests, so it has registered before it paints
    the day handed to it and ends."""
    environment = UnpackedEnvironment(package_work, work, settings, system_data)
    hand_over_day.StartAndHandOver(UnpackedProgram(package_work, 'tally'), day, work, environment)
    data = environment['XDG_DATA_HOME']
    return sorted(os.path.relpath(os.path.join(folder, name), data)
                  for folder, _, names in os.walk(data) for name in names)


def CheckRegistration(args):
    with tempfile.TemporaryDirectory(dir=args.work) as work:
        package_data = os.path.join(UnpackedRoot(args.work), 'usr', 'share')
        left = UserDataLeftByHandOver(args.work, work, args.day, args.settings, package_data)
        if left:
            raise CheckFailed(f'with the package installed, tally wrote into the user data folder: {left}')
    with tempfile.TemporaryDirectory(dir=args.work) as work:
        no_data = os.path.join(work, 'no-system-data')
        os.makedirs(no_data)
        written = UserDataLeftByHandOver(args.work, work, args.day, args.settings, no_data)
        if 'applications/lipotrak-counter.desktop' not in written:
            raise CheckFailed(f'without the package installed, tally did not register day files: {written}')
    print('the package keeps the user data folder free; without it tally registers day files')


COMMANDS = {'build': Build, 'files': CheckFiles, 'lintian': CheckLintian, 'desktop': CheckDesktopFiles,
            'programs': CheckPrograms, 'man': CheckManPages, 'registration': CheckRegistration}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('command', choices=COMMANDS)
    parser.add_argument('--work', required=True, help='the folder of the built and unpacked package')
    parser.add_argument('--cpack-config', help='CPackConfig.cmake of the build folder (build)')
    parser.add_argument('--day', help='a day file (programs, registration)')
    parser.add_argument('--settings', help='a settings file with the person data set (programs, registration)')
    args = parser.parse_args()
    try:
        COMMANDS[args.command](args)
    except (CheckFailed, hand_over_day.HandOverFailed, subprocess.TimeoutExpired) as failure:
        print(f'{args.command}: {failure}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())

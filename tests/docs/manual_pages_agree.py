#!/usr/bin/env python3
"""Checks that a program's manual page, its README part and its usage text name the same options:
manual_pages_agree.py PAGE.scd README.md "README PART" [PROGRAM]

The README part is the section under a heading of that name, or the paragraph that begins with it
in bold ("**The command line.**").

Every option of the usage (PROGRAM --help, when given) is in the manual page, and the README
section names the options of the manual page, but for --version and --help, which the README
names once for all programs.
"""
import re
import subprocess
import sys

OPTION = re.compile(r'(?<![\w-])--?[a-z][a-z-]*')
GENERAL_OPTIONS = {'--version', '--help', '-h'}


def Options(text):
    return set(OPTION.findall(text))


def ReadmePart(readme, name):
    section = rf'^##+ {re.escape(name)}\n(.*?)(?=^##+ |\Z)'
    paragraph = rf'^\*\*{re.escape(name)}\*\*(.*?)(?=\n\n|\Z)'
    match = re.search(section, readme, re.M | re.S) or re.search(paragraph, readme, re.M | re.S)
    if match is None:
        raise SystemExit(f'README has no section or paragraph "{name}"')
    return match.group(1)


def main():
    if len(sys.argv) not in (4, 5):
        raise SystemExit(__doc__)
    page_path, readme_path, part = sys.argv[1:4]
    page = Options(open(page_path, encoding='utf-8').read())
    readme = Options(ReadmePart(open(readme_path, encoding='utf-8').read(), part))
    failures = []
    if len(sys.argv) == 5:
        usage = Options(subprocess.run([sys.argv[4], '--help'], capture_output=True, text=True, check=True).stdout)
        if usage - page:
            failures.append(f'the usage names {sorted(usage - page)}, the manual page does not')
    if readme != page - GENERAL_OPTIONS:
        failures.append(f'only the manual page names {sorted(page - GENERAL_OPTIONS - readme)}, '
                        f'only the README part "{part}" names {sorted(readme - page)}')
    for failure in failures:
        print(f'{page_path}: {failure}', file=sys.stderr)
    print(f'{page_path}: {", ".join(sorted(page))}')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/env python3
"""Checks that a manual page says what the program's --help says.

The page is rendered by groff as man shows it, not read back through the generator, so a
fault in the generator shows up here. Every line of the program's --help, and of each
command's --help, must appear in the rendered page (spacing aside), the page must
describe exactly the commands the help lists, and its header must carry --version.

    ManPageTest.py PROGRAM PAGE GROFF      (PAGE may be gzipped, as installed)
"""

import gzip
import os
import re
import subprocess
import sys

# groff draws some ASCII as typographic glyphs; the help is plain ASCII there.
GLYPHS = str.maketrans({"\u2018": "'", "\u2019": "'", "\u201c": '"', "\u201d": '"', "\u2010": "-", "\u2212": "-"})


def run(*command):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    return subprocess.run(command, capture_output=True, text=True, env=env, check=True).stdout


def collapse(text):
    return " ".join(text.translate(GLYPHS).split())


def render(page_path, groff):
    opener = gzip.open if page_path.endswith(".gz") else open
    with opener(page_path, "rb") as page:
        source = page.read()
    # One very long line and no hyphenation, so no sentence is broken apart.
    result = subprocess.run([groff, "-man", "-Tutf8", "-P-cbou", "-rLL=2000n", "-rHY=0"],
                            input=source, capture_output=True, check=True)
    return result.stdout.decode("utf-8")


def help_lines(help_text):
    for line in help_text.splitlines():
        line = line.removeprefix("usage: ")
        if line.strip():
            yield line


def listed_commands(help_text):
    lines = help_text.splitlines()
    if "Commands:" not in lines:
        return []
    names = []
    for line in lines[lines.index("Commands:") + 1:]:
        if not line.startswith("  "):
            break
        names.append(line.split()[0])
    return names


def main():
    program, page_path, groff = sys.argv[1:4]
    name = os.path.basename(program)
    rendered = render(page_path, groff)
    page_text = collapse(rendered)
    faults = []

    main_help = run(program, "--help")
    helps = {"--help": main_help}
    commands = listed_commands(main_help)
    for command in commands:
        helps[f"{command} --help"] = run(program, command, "--help")
    for source, text in helps.items():
        for line in help_lines(text):
            if collapse(line) not in page_text:
                faults.append(f"line of '{name} {source}' missing from the page: {line.strip()}")

    described = re.findall(rf"^ {{3}}{re.escape(name)} (\S+)", rendered, re.MULTILINE)
    if described != commands:
        faults.append(f"the page describes the commands {described}, --help lists {commands}")

    version = run(program, "--version").splitlines()[0]
    header_and_footer = rendered.strip().splitlines()[0] + rendered.strip().splitlines()[-1]
    if collapse(version) not in collapse(header_and_footer):
        faults.append(f"the page's footer does not name '{version}'")

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes a program's manual page from its own --help and --version, so the two cannot drift.

The help's first line ("usage: ...") becomes the synopsis and the rest the description.
When the help lists commands under "Commands:", each command's own --help becomes a
subsection of COMMANDS. Hand-written sections (FILES, ENVIRONMENT, SEE ALSO) are appended
from --extra. The date is SOURCE_DATE_EPOCH's, so a package build is reproducible.

    make_manpage.py --program build/src/cli/veltramx-cli --summary "..." --extra x.roff --out x.1
"""

import argparse
import datetime
import os
import re
import subprocess
import sys

TERM_AND_TEXT = re.compile(r"^\s+(\S.*?)\s{2,}(\S.*)$")


def run(program, *args):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    result = subprocess.run([program, *args], capture_output=True, text=True, env=env, check=False)
    if result.returncode != 0:
        sys.exit(f"{program} {' '.join(args)} failed ({result.returncode}): {result.stderr.strip()}")
    return result.stdout


def escape(text):
    """Roff text: backslashes and hyphens escaped, anything beyond ASCII as a named glyph."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    text = "".join(c if ord(c) < 128 else f"\\[u{ord(c):04X}]" for c in text)
    return "\\&" + text if text[:1] in (".", "'") else text


def paragraphs(lines):
    block = []
    for line in lines:
        if line.strip():
            block.append(line.rstrip())
        elif block:
            yield block
            block = []
    if block:
        yield block


def render_block(block):
    """One paragraph of help: plain lines are filled text, "term  text" lines a tagged list,
    other indented lines (examples, sample output) are kept as they are."""
    out = [".PP"]
    literal = False
    for line in block:
        indented = line.startswith(" ")
        entry = TERM_AND_TEXT.match(line) if indented else None
        if literal and (not indented or entry):
            out += [".fi", ".RE"]
            literal = False
        if entry:
            out += [".TP", ".B " + escape(entry.group(1)), escape(entry.group(2))]
        elif indented:
            if not literal:
                out += [".RS 4", ".nf"]
                literal = True
            out.append(escape(line.strip()))
        else:
            out.append(escape(line))
    if literal:
        out += [".fi", ".RE"]
    return out


def synopsis(usage):
    program, _, arguments = usage.partition(" ")
    return [".B " + escape(program)] + ([escape(arguments)] if arguments else [])


def split_usage(help_text, program):
    lines = help_text.splitlines()
    if not lines or not lines[0].startswith("usage: "):
        sys.exit(f"{program} --help does not start with 'usage: '")
    return lines[0][len("usage: "):], lines[1:]


def command_names(lines):
    names, inside = [], False
    for line in lines:
        if line == "Commands:":
            inside = True
        elif inside and TERM_AND_TEXT.match(line):
            names.append(TERM_AND_TEXT.match(line).group(1))
        elif inside:
            break
    return names


def manual_page(program, name, summary, extra):
    version_line = run(program, "--version").splitlines()[0]
    usage, body = split_usage(run(program, "--help"), program)
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", datetime.datetime.now().timestamp()))
    date = datetime.datetime.fromtimestamp(epoch, datetime.timezone.utc).strftime("%Y-%m-%d")

    page = [
        f".\\\" Made from the output of '{name} --help' by make_manpage.py; do not edit.",
        f'.TH {name.upper()} 1 "{date}" "{escape(version_line)}" "User Commands"',
        ".SH NAME",
        f"{escape(name)} \\- {escape(summary)}",
        ".SH SYNOPSIS",
        *synopsis(usage),
        ".SH DESCRIPTION",
    ]
    for block in paragraphs(body):
        page += render_block(block)

    commands = command_names(body)
    if commands:
        page.append(".SH COMMANDS")
    for command in commands:
        command_usage, command_body = split_usage(run(program, command, "--help"), f"{name} {command}")
        page.append('.SS "' + escape(command_usage).replace('"', "\\(dq") + '"')
        for block in paragraphs(command_body):
            page += render_block(block)
    return "\n".join(page) + "\n" + extra


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the program to run")
    parser.add_argument("--summary", required=True, help="the one-line description for NAME")
    parser.add_argument("--extra", help="roff text appended to the page")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    extra = open(args.extra, encoding="utf-8").read() if args.extra else ""
    page = manual_page(args.program, os.path.basename(args.program), args.summary, extra)
    with open(args.out, "w", encoding="utf-8") as out:
        out.write(page)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The manual page and the command-line tool's --help name the same commands
and options, the options of each command's own --help included. Run as:
manual_page_test.py CLI PAGE. Each name found on one side
only is printed, so that a command added to the tool without its page (or the
other way round) shows what is missing."""

import re
import subprocess
import sys

# An option stands alone: not the hyphen in chronoscribe-cli or 0001-01-01.
OPTION = re.compile(r"(?<![\w-])(--[a-z][a-z-]*|-[a-z0-9@])(?![\w-])")
COMMAND_LINE = re.compile(r"^  (--?[a-z][a-z-]*|[a-z]+)\b")


def help_names(text):
    """Commands are the lines indented by two spaces that are followed by a
    description, on the same line after a gap or on the next lines indented
    further; every other two-space line continues a description."""
    lines = text.splitlines()
    commands = set()
    for i, line in enumerate(lines):
        match = COMMAND_LINE.match(line)
        if not match:
            continue
        following = lines[i + 1] if i + 1 < len(lines) else ""
        if re.search(r"\S {2,}\S", line[2:]) or following.startswith("   "):
            commands.add(match.group(1))
    return commands, set(OPTION.findall(text)) - commands


def plain(roff):
    text = roff.replace("\\-", "-").replace("\\(dq", '"')
    return re.sub(r"\\f[BIRP]", "", text)


def page_names(roff):
    """Commands are the tagged paragraphs of the COMMANDS section (the first
    word of each tag); options are every option named anywhere."""
    commands = set()
    section = None
    lines = plain(roff).splitlines()
    for i, line in enumerate(lines):
        if line.startswith(".SH"):
            section = line[3:].strip().strip('"')
        elif section == "COMMANDS" and line == ".TP" and i + 1 < len(lines):
            tag = re.sub(r"^\.[BI]R?\s+", "", lines[i + 1]).split()
            if tag:
                commands.add(tag[0])
    options = set()
    for line in lines:
        if not line.startswith((".TH", ".SH")):
            options.update(OPTION.findall(line))
    return commands, options - commands


def main():
    cli, page = sys.argv[1], sys.argv[2]
    usage = subprocess.run([cli, "--help"], capture_output=True, text=True, check=True).stdout
    with open(page, encoding="utf-8") as f:
        roff = f.read()
    help_commands, help_options = help_names(usage)
    problems = []
    for command in sorted(name for name in help_commands if not name.startswith("-")):
        own = subprocess.run([cli, command, "--help"], capture_output=True, text=True)
        if own.returncode != 0 or not own.stdout.startswith(f"usage: chronoscribe-cli {command}"):
            problems.append(f"{command} --help exits with {own.returncode}: {own.stdout[:80]!r}")
        help_options |= set(OPTION.findall(own.stdout)) - help_commands
    page_commands, page_options = page_names(roff)
    for kind, in_help, in_page in (
        ("command", help_commands, page_commands),
        ("option", help_options, page_options),
    ):
        problems += [f"{kind} {name} is in --help but not in the manual page" for name in sorted(in_help - in_page)]
        problems += [f"{kind} {name} is in the manual page but not in --help" for name in sorted(in_page - in_help)]
    if not help_commands:
        problems.append("no command found in --help")
    # The page must also render without groff's warnings (a misspelt macro,
    # an escape groff does not know).
    lint = subprocess.run(["groff", "-man", "-Tutf8", "-ww", "-z", page], capture_output=True, text=True)
    if lint.returncode != 0 or lint.stderr.strip():
        problems.append("groff: " + lint.stderr.strip())
    for problem in problems:
        print(problem)
    print(f"--help: commands {sorted(help_commands)}, options {sorted(help_options)}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

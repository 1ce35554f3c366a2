#!/usr/bin/env python3
"""The manual pages of both programs. The command-line tool's page and its
--help name the same commands and options, the options of each command's own
--help included; each name found on one side only is printed, so that a
command added to the tool without its page (or the other way round) shows
what is missing. The desktop application's page names no option but
--version: it takes every other argument for a photo. Both pages have the
sections a reader looks for, the tool's page every exit status it has, and
both render without groff's warnings.
Run as: manual_page_test.py CLI CLI_PAGE APP_PAGE"""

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


SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "ENVIRONMENT", "FILES", "EXIT STATUS", "EXAMPLES", "SEE ALSO"]
# 3: an interrupted save is not resolved; 4: recover left a running save alone.
CLI_EXIT_STATUSES = ["0", "1", "2", "3", "4"]


def sections(roff):
    """The sections in order, each with its lines."""
    found = {}
    current = None
    for line in plain(roff).splitlines():
        if line.startswith(".SH"):
            current = line[3:].strip().strip('"')
            found[current] = []
        elif current:
            found[current].append(line)
    return found


def exit_statuses(lines):
    """The tags of the EXIT STATUS section's paragraphs."""
    return [re.sub(r"^\.[BI]R?\s+", "", lines[i + 1]).strip() for i, line in enumerate(lines[:-1]) if line == ".TP"]


def page_problems(page, roff):
    problems = []
    present = sections(roff)
    missing = [name for name in SECTIONS if name not in present]
    if missing:
        problems.append(f"{page}: no section {', '.join(missing)}")
    # The page must also render without groff's warnings (a misspelt macro,
    # an escape groff does not know).
    lint = subprocess.run(["groff", "-man", "-Tutf8", "-ww", "-z", page], capture_output=True, text=True)
    if lint.returncode != 0 or lint.stderr.strip():
        problems.append(f"groff: {page}: " + lint.stderr.strip())
    return problems, present


def main():
    cli, page, app_page = sys.argv[1], sys.argv[2], sys.argv[3]
    usage = subprocess.run([cli, "--help"], capture_output=True, text=True, check=True).stdout
    with open(page, encoding="utf-8") as f:
        roff = f.read()
    with open(app_page, encoding="utf-8") as f:
        app_roff = f.read()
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
    cli_problems, cli_sections = page_problems(page, roff)
    problems += cli_problems
    statuses = exit_statuses(cli_sections.get("EXIT STATUS", []))
    if statuses != CLI_EXIT_STATUSES:
        problems.append(f"{page}: exit statuses {statuses}, the tool has {CLI_EXIT_STATUSES}")
    app_problems, _ = page_problems(app_page, app_roff)
    problems += app_problems
    app_options = set()
    for line in plain(app_roff).splitlines():
        if not line.startswith((".TH", ".SH")):
            app_options.update(OPTION.findall(line))
    if app_options != {"--version"}:
        problems.append(f"{app_page}: names the options {sorted(app_options)}; the application takes --version only")
    for problem in problems:
        print(problem)
    print(f"--help: commands {sorted(help_commands)}, options {sorted(help_options)}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The shell completions offer what chronoscribe-cli takes, as its own help
says it: every command, each command's options, the values an option names,
paths where a command takes them. Run as: completion_test.py CLI FOLDER,
FOLDER holding the scripts as they are installed (chronoscribe-cli for bash,
_chronoscribe-cli for zsh, chronoscribe-cli.fish). Each shell is asked as it
asks itself: bash through bash-completion, zsh through its completion widget
in a pseudo-terminal, fish through complete -C. Every difference is printed."""

import os
import re
import shlex
import subprocess
import sys
import tempfile

OPTION = re.compile(r"(?<![\w-])(--[a-z][a-z-]*|-[a-z0-9@])(?![\w-])")
BASH_COMPLETION = "/usr/share/bash-completion/bash_completion"

# zsh DIR LINE: the matches zsh adds when Tab is pressed at the end of LINE,
# one a line. The markers are written in two pieces so that the echo of the
# commands typed is not taken for them.
ZSH_CAPTURE = r"""
zmodload zsh/zpty
zpty z zsh -f -i
zpty -w z "PS1=''; fpath=($1 \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w z 'compadd() { local -a __h; builtin compadd -O __h "$@"; _hits+=($__h); builtin compadd "$@"; }'
zpty -w z '_capture() { print -rl -- "<<""m>>"${^_hits} ">>""end"; compstate[insert]=; compstate[list]=; }'
zpty -w z 'widget() { _hits=(); comppostfuncs=(_capture); _main_complete; }; zle -C cap complete-word widget; bindkey "^I" cap'
zpty -w z "$2"$'\t'
local out= line
for i in {1..100}; do
  while zpty -r -t z line; do out+=$line; done
  [[ $out == *'>>end'* ]] && break
  sleep 0.1
done
zpty -d z
for line in ${(f)${out//$'\r'/}}; do
  [[ $line == *'<<m>>'* ]] && print -r -- ${line##*<<m>>}
done
"""


def run(arguments, cwd=None):
    return subprocess.run(arguments, capture_output=True, text=True, cwd=cwd, timeout=60)


def bash_words(line):
    """COMP_WORDS as bash makes them: split at blanks, and "=" and ":" words of their own."""
    words = []
    for blank_word in line.split(" "):
        words += re.findall(r"[=:]|[^=:]+", blank_word) or [""]
    return words


def bash_offers(folder, line, cwd):
    words = bash_words(line)
    program = "\n".join([
        f"source {BASH_COMPLETION}",
        f"source {shlex.quote(os.path.join(folder, 'chronoscribe-cli'))}",
        f"COMP_LINE={shlex.quote(line)}; COMP_POINT=${{#COMP_LINE}}",
        "COMP_WORDS=(" + " ".join(shlex.quote(w) for w in words) + f"); COMP_CWORD={len(words) - 1}",
        "_chronoscribe_cli chronoscribe-cli",
        "printf '%s\\n' \"${COMPREPLY[@]}\"",
    ])
    return set(run(["bash", "--norc", "--noprofile", "-c", program], cwd).stdout.split("\n")) - {""}


def zsh_offers(folder, line, cwd, capture):
    return set(run(["zsh", "-f", capture, folder, line], cwd).stdout.split("\n")) - {""}


def fish_offers(folder, line, cwd):
    script = os.path.join(folder, "chronoscribe-cli.fish")
    out = run(["fish", "--no-config", "-c", f"source {shlex.quote(script)}; complete -C {shlex.quote(line)}"], cwd)
    return {entry.split("\t")[0] for entry in out.stdout.split("\n")} - {""}


def commands_of(cli):
    """The commands the list of all commands names, each with its own help."""
    names = re.findall(r"^  ([a-z]+) ", run([cli, "--help"]).stdout, re.M)
    return [name for name in dict.fromkeys(names) if run([cli, name, "--help"]).returncode == 0]


def options_of(cli, command):
    """Each option of a command's help: its names, and the values its help line names
    (now|keep|original, original,digitized,edited; none for PHOTO or ZONE)."""
    options = {}
    for line in run([cli, command, "--help"]).stdout.splitlines():
        if not line.startswith("  -"):
            continue
        term = re.split(r" {2,}", line[2:])[0]
        names = OPTION.findall(term)
        value = term.split(" ")[-1] if " " in term.replace(", ", ",") else ""
        values = set(re.split(r"[|,]", value)) if value and value != value.upper() else set()
        options[names[-1]] = (names, values)
    return options


def main():
    cli, folder = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    problems = []
    commands = commands_of(cli)
    if len(commands) < 5:
        problems.append(f"too few commands in --help: {commands}")
    with tempfile.TemporaryDirectory() as cwd:
        open(os.path.join(cwd, "photo.jpg"), "w").close()
        capture = os.path.join(cwd, "capture.zsh")
        with open(capture, "w") as f:
            f.write(ZSH_CAPTURE)
        shells = {
            "bash": lambda line: bash_offers(folder, line, cwd),
            "zsh": lambda line: zsh_offers(folder, line, cwd, capture),
            "fish": lambda line: fish_offers(folder, line, cwd),
        }

        def expect(shell, line, wanted, exact=True):
            got = shells[shell](line)
            if (got != wanted) if exact else not wanted <= got:
                problems.append(f"{shell}: '{line}' offers {sorted(got)}, not {sorted(wanted)}")

        def expect_none(shell, line, unwanted):
            got = shells[shell](line)
            if got & unwanted:
                problems.append(f"{shell}: '{line}' offers {sorted(got & unwanted)}")

        for shell in shells:
            expect(shell, "chronoscribe-cli ", set(commands) | {"help"}, exact=False)
            expect(shell, "chronoscribe-cli help ", set(commands), exact=False)
            for command in commands:
                options = options_of(cli, command)
                long_names = set(options)
                expect(shell, f"chronoscribe-cli {command} --", long_names)
                for name, (names, values) in options.items():
                    if values:
                        expect(shell, f"chronoscribe-cli {command} {name} ", values)
                usage = re.split(r"\n  \S", run([cli, command, "--help"]).stdout)[0]
                takes_paths = re.search(r"\b(PATH|FILE)\b", usage) is not None
                (expect if takes_paths else expect_none)(shell, f"chronoscribe-cli {command} ph", {"photo.jpg"})
            expect(shell, "chronoscribe-cli sync --reference ph", {"photo.jpg"})
            expect(shell, "chronoscribe-cli dates -@ ph", {"photo.jpg"})
            expect(shell, "chronoscribe-cli dates --ext jp", {"jpg", "jpeg", "jpe"})
        for shell in ("bash", "fish"):
            every = {n for names, _ in options_of(cli, "shift").values() for n in names}
            expect(shell, "chronoscribe-cli shift -", every)
        # The value in the same argument, and the items of a list.
        expect("bash", "chronoscribe-cli shift --mtime=k", {"keep"})
        expect("fish", "chronoscribe-cli shift --mtime=k", {"--mtime=keep"})
        expect("bash", "chronoscribe-cli shift --targets original,d", {"original,digitized"})
        expect("bash", "chronoscribe-cli dates --ext=jpg,cr", {"jpg,cr2", "jpg,cr3"})
        expect("zsh", "chronoscribe-cli shift --targets original,d", {"digitized"})
        # After "--" every argument is a path.
        for shell in ("bash", "zsh"):
            expect_none(shell, "chronoscribe-cli dates -- --", {"--all", "--help"})
    for problem in problems:
        print(problem)
    print(f"commands {commands}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

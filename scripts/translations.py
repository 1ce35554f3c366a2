#!/usr/bin/env python3
"""Refreshes or checks the translation sources in src/resources.

    scripts/translations.py [--lupdate PATH]          refresh the .ts files from the code
    scripts/translations.py --check [--lupdate PATH]  fail when the code looks up a text
                                                      the .ts files do not hold, or they
                                                      hold texts the code no longer uses;
                                                      list, per language, the texts left
                                                      untranslated

Qt's lupdate collects every text the code looks up: tr(), QT_TR_NOOP,
QCoreApplication::translate, QT_TRANSLATE_NOOP, and LocalizedFormat, whose
key names a message and whose English format travels with the key as its
disambiguation. A text new to the English .ts file gets its English text as
its translation: the format given with the key when there is one, else the key
itself, which is English already. Translations written by hand are kept.

Every other language file (chronoscribe_<language>.ts) is refreshed with the
English one. A text new to it stays untranslated, unless the file already
held a translation of the same English text and disambiguation in another
context (a text that moved to another class keeps its translation). A text is
untranslated while its translation is empty or unfinished, or is the English
text itself: a word that is the same in the language (RGB, Portrait) says so
in a translator comment. The check lists the untranslated texts of every
language and fails for them only in the languages of COMPLETE, whose
translators have finished; a translation whose %1 or %n places differ from
the English text's fails in any language.
"""

import argparse
import difflib
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = os.path.join(ROOT, "src")
RESOURCES = os.path.join(ROOT, "src", "resources")
DEFAULT_LUPDATE = "/usr/lib/qt6/bin/lupdate"
ENGLISH_TS = "chronoscribe_en.ts"
# Languages whose every text is translated: a text left untranslated fails the check.
COMPLETE = {"de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "zh_CN"}

MESSAGE = re.compile(r"(?P<indent>[ \t]*)<message(?P<attributes>[^>]*)>(?P<body>.*?)</message>", re.S)
UNFINISHED = re.compile(r'<translation type="unfinished"></translation>')
PLACE = re.compile(r"%(?:[1-9]|n)")
EMPTY_NUMERUS = re.compile(r'<translation type="unfinished">(\s*<numerusform></numerusform>)+\s*</translation>')


def element(body, name):
    found = re.search(r"<%s>(.*?)</%s>" % (name, name), body, re.S)
    return found.group(1) if found else None


def english(body):
    """The English text of a message, escaped as the .ts file holds it."""
    comment = element(body, "comment")
    return comment if comment is not None else element(body, "source")


def fill(match):
    attributes, body = match.group("attributes"), match.group("body")
    text = english(body)
    if 'numerus="yes"' in attributes:
        indent = re.search(r"\n([ \t]*)<translation", body)
        pad = indent.group(1) if indent else "        "
        forms = "".join("\n%s    <numerusform>%s</numerusform>" % (pad, text) for _ in range(2))
        body = EMPTY_NUMERUS.sub(lambda _: "<translation>%s\n%s</translation>" % (forms, pad), body)
    else:
        body = UNFINISHED.sub(lambda _: "<translation>%s</translation>" % text, body)
    return "%s<message%s>%s</message>" % (match.group("indent"), attributes, body)


def language(ts_file):
    with open(ts_file, encoding="utf-8") as f:
        found = re.search(r'<TS[^>]*\slanguage="([^"]*)"', f.read())
    return found.group(1) if found else ""


FINISHED = re.compile(r"<translation>(.*?)</translation>", re.S)
ANY_TRANSLATION = re.compile(r"<translation[^>]*>.*?</translation>", re.S)


def finished_translations(text):
    """(context, source, comment) -> (translator comment, translation) of every finished message,
    as the file holds them."""
    held = {}
    for context in re.finditer(r"<context>(.*?)</context>", text, re.S):
        name = element(context.group(1), "name")
        for match in MESSAGE.finditer(context.group(1)):
            body = match.group("body")
            found = FINISHED.search(body)
            if found:
                held[(name, element(body, "source"), element(body, "comment"))] = (
                    element(body, "translatorcomment"), found.group(1))
    return held


def carried(moved):
    """A fill for the unfinished messages that take the translation of a text that moved."""
    def carry(match):
        attributes, body = match.group("attributes"), match.group("body")
        if FINISHED.search(body):
            return match.group(0)
        found = moved.get((element(body, "source"), element(body, "comment")))
        if found is None:
            return match.group(0)
        note, translation = found
        pad = re.search(r"\n([ \t]*)<translation", body)
        written = "<translation>%s</translation>" % translation
        if note is not None and element(body, "translatorcomment") is None:
            written = "<translatorcomment>%s</translatorcomment>\n%s%s" % (note, pad.group(1) if pad else "", written)
        body = ANY_TRANSLATION.sub(lambda _: written, body)
        return "%s<message%s>%s</message>" % (match.group("indent"), attributes, body)
    return carry


def refresh(lupdate, ts_file, sources):
    with open(ts_file, encoding="utf-8") as f:
        held = finished_translations(f.read())
    command = [
        lupdate, "-silent", "-locations", "none", "-no-obsolete", "-source-language", "en",
        "-tr-function-alias", "translate+=LocalizedFormat",
        "-extensions", "cpp,h", sources, "-ts", ts_file,
    ]
    run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit("lupdate failed:\n" + run.stdout + run.stderr)
    # The English table is filled in; other languages wait for their
    # translators, but keep what they wrote for a text that moved.
    with open(ts_file, encoding="utf-8") as f:
        text = f.read()
    if language(ts_file).startswith("en"):
        text = MESSAGE.sub(fill, text)
    else:
        # A text gone from one context and new in another moved with its
        # class: it keeps what its translator wrote.
        kept = finished_translations(text)
        moved = {(source, comment): translation for (context, source, comment), translation in held.items()
                 if (context, source, comment) not in kept}
        text = MESSAGE.sub(carried(moved), text)
    with open(ts_file, "w", encoding="utf-8") as f:
        f.write(text)
    # lupdate's warnings name texts it could not collect (a key that is no literal).
    return [line for line in run.stderr.splitlines() if line.strip()]


def messages(ts_file):
    """(context, key, disambiguation) of every message, in file order."""
    with open(ts_file, encoding="utf-8") as f:
        text = f.read()
    keys = []
    for context in re.finditer(r"<context>(.*?)</context>", text, re.S):
        name = html.unescape(element(context.group(1), "name") or "")
        for message in MESSAGE.finditer(context.group(1)):
            body = message.group("body")
            keys.append((name, html.unescape(element(body, "source") or ""),
                         html.unescape(element(body, "comment") or "")))
    return keys


def translations(ts_file):
    """(context, source, comment) -> (translation forms, finished, translator comment) of every message."""
    with open(ts_file, encoding="utf-8") as f:
        text = f.read()
    table = {}
    for context in re.finditer(r"<context>(.*?)</context>", text, re.S):
        name = html.unescape(element(context.group(1), "name") or "")
        for message in MESSAGE.finditer(context.group(1)):
            body = message.group("body")
            found = re.search(r"<translation(?P<type>[^>]*)>(?P<text>.*?)</translation>", body, re.S)
            inner = found.group("text") if found else ""
            forms = re.findall(r"<numerusform>(.*?)</numerusform>", inner, re.S) or [inner]
            key = (name, html.unescape(element(body, "source") or ""), html.unescape(element(body, "comment") or ""))
            table[key] = ([html.unescape(f) for f in forms],
                          bool(found) and "unfinished" not in found.group("type") and all(forms),
                          element(body, "translatorcomment"))
    return table


def untranslated(ts_file, english):
    """Problems of a language file's translations: (texts left untranslated, misplaced arguments)."""
    missing, misplaced = [], []
    for key, (forms, finished, note) in translations(ts_file).items():
        context, source, comment = key
        own = english.get(key, ([comment or source], True, None))[0]
        name = "%s / %r%s" % (context, source, " (%r)" % comment if comment else "")
        if not finished or (note is None and all(f in own for f in forms)):
            missing.append(name)
            continue
        wanted = set(PLACE.findall(own[-1])) - {"%n"}
        for form in forms:
            if set(PLACE.findall(form)) - {"%n"} != wanted:
                misplaced.append("%s: %r keeps other places than %r" % (name, form, own[-1]))
    return missing, misplaced


def report_language(ts_file, english, complete_languages):
    lang = language(ts_file)
    missing, misplaced = untranslated(ts_file, english)
    complete = lang in complete_languages or lang.split("_")[0] in complete_languages
    if missing:
        print("%s: %d text(s) untranslated%s:" % (lang, len(missing), "" if complete else " (not yet complete)"))
        for name in missing:
            print("    " + name)
    for line in misplaced:
        print("%s: %s" % (lang, line))
    return not misplaced and not (complete and missing)


def check(lupdate, ts_file, sources):
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, os.path.basename(ts_file))
        shutil.copyfile(ts_file, fresh)
        warnings = refresh(lupdate, fresh, sources)
        held, wanted = set(messages(ts_file)), set(messages(fresh))
        problems = ["looked up but missing: %s / %r%s" % (c, k, " (%r)" % d if d else "")
                    for c, k, d in sorted(wanted - held)]
        problems += ["held but no longer looked up: %s / %r" % (c, k) for c, k, _ in sorted(held - wanted)]
        problems += ["lupdate: " + w for w in warnings]
        with open(ts_file, encoding="utf-8") as a, open(fresh, encoding="utf-8") as b:
            before, after = a.readlines(), b.readlines()
        if before != after:
            problems.append("what a refresh would change (an English translation missing, or texts moved):")
            problems += [line.rstrip("\n") for line in difflib.unified_diff(before, after, ts_file, "refreshed", n=2)]
    for line in problems:
        print(line)
    return not problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--lupdate", default=DEFAULT_LUPDATE)
    # Another tree and its finished languages, for the script's own tests.
    parser.add_argument("--sources", default=SOURCES, help=argparse.SUPPRESS)
    parser.add_argument("--resources", default=RESOURCES, help=argparse.SUPPRESS)
    parser.add_argument("--complete", default=",".join(sorted(COMPLETE)), help=argparse.SUPPRESS)
    arguments = parser.parse_args()
    resources = arguments.resources
    ts_files = sorted(os.path.join(resources, f) for f in os.listdir(resources) if f.endswith(".ts"))
    english_ts = os.path.join(resources, ENGLISH_TS)
    if arguments.check:
        complete = set(filter(None, arguments.complete.split(",")))
        sound = [check(arguments.lupdate, ts, arguments.sources) for ts in ts_files]
        english = translations(english_ts)
        sound += [report_language(ts, english, complete) for ts in ts_files if ts != english_ts]
        if not all(sound):
            print("run scripts/translations.py to refresh the translation sources, then write the "
                  "translations of new key names and the missing translations by hand")
            return 1
        return 0
    for ts in ts_files:
        for warning in refresh(arguments.lupdate, ts, arguments.sources):
            print(warning)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The rules of scripts/translations.py on a small tree of its own: which
languages fail the check for untranslated texts, what counts as untranslated,
misplaced arguments, and translations kept for texts that move to another
context. Run as: translations_test.py LUPDATE"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                      "scripts", "translations.py")
LUPDATE = None

CODE = """#include <QCoreApplication>
void texts(int n)
{
    QCoreApplication::translate("%s", "Apply");
    QCoreApplication::translate("%s", "%%1 photos");
    QCoreApplication::translate("%s", "%%n photo(s)", nullptr, n);
    QCoreApplication::translate("%s", "RGB");
}
"""

GOOD = {
    "Apply": "<translation>Anwenden</translation>",
    "%1 photos": "<translation>%1 Fotos</translation>",
    "%n photo(s)": "<translation><numerusform>%n Foto</numerusform><numerusform>%n Fotos</numerusform></translation>",
    "RGB": "<translatorcomment>Same in German.</translatorcomment><translation>RGB</translation>",
}


class TranslationRulesTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.sources = os.path.join(self.root, "src")
        self.resources = os.path.join(self.sources, "resources")
        os.makedirs(self.resources)
        self.write_code("Panel")
        for lang in ("en", "de"):
            with open(self.ts(lang), "w", encoding="utf-8") as f:
                f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                        '<TS version="2.1" language="%s" sourcelanguage="en">\n</TS>\n' % lang)
        self.run_script()
        self.translate({"%n photo(s)": "<translation><numerusform>%n photo</numerusform>"
                                       "<numerusform>%n photos</numerusform></translation>"}, "en")

    def tearDown(self):
        shutil.rmtree(self.root)

    def ts(self, lang):
        return os.path.join(self.resources, "chronoscribe_%s.ts" % lang)

    def write_code(self, context):
        with open(os.path.join(self.sources, "Panel.cpp"), "w", encoding="utf-8") as f:
            f.write(CODE % ((context,) * 4))

    def run_script(self, *options):
        run = subprocess.run([sys.executable, SCRIPT, "--lupdate", LUPDATE, "--sources", self.sources,
                              "--resources", self.resources] + list(options), capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr

    def translate(self, translations, lang="de"):
        """Writes translations into a language file as a translator would, then refreshes it."""
        with open(self.ts(lang), encoding="utf-8") as f:
            text = f.read()
        for source, translation in translations.items():
            pattern = r"(<source>%s</source>\s*)(?:<translatorcomment>.*?</translatorcomment>\s*)?<translation.*?</translation>"
            text, count = re.subn(pattern % re.escape(source), lambda m: m.group(1) + translation, text, flags=re.S)
            self.assertEqual(count, 1, source)
        with open(self.ts(lang), "w", encoding="utf-8") as f:
            f.write(text)
        code, output = self.run_script()
        self.assertEqual(code, 0, output)

    def test_untranslated_texts_fail_only_complete_languages(self):
        cases = [
            ("every text translated", {}, "de", 0, None),
            ("a text unfinished", {"Apply": "<translation type=\"unfinished\"></translation>"}, "de", 1, "'Apply'"),
            ("a text unfinished, language not complete",
             {"Apply": "<translation type=\"unfinished\"></translation>"}, "", 0, "(not yet complete)"),
            ("a translation filled in but marked unfinished",
             {"Apply": "<translation type=\"unfinished\">Anwenden</translation>"}, "de", 1, "'Apply'"),
            ("a text left in English", {"Apply": "<translation>Apply</translation>"}, "de", 1, "'Apply'"),
            ("a word the same in both without a note", {"RGB": "<translation>RGB</translation>"}, "de", 1, "'RGB'"),
            ("plural forms left in English",
             {"%n photo(s)": "<translation><numerusform>%n photo</numerusform>"
                             "<numerusform>%n photos</numerusform></translation>"}, "de", 1, "'%n photo(s)'"),
            ("an argument lost, language not complete", {"%1 photos": "<translation>Fotos</translation>"}, "", 1,
             "keeps other places"),
            ("an argument added", {"Apply": "<translation>%2 anwenden</translation>"}, "de", 1, "keeps other places"),
        ]
        for why, changes, complete, status, said in cases:
            with self.subTest(why):
                self.translate(dict(GOOD, **changes))
                code, output = self.run_script("--check", "--complete", complete)
                self.assertEqual(code, status, output)
                if said:
                    self.assertIn(said, output)

    def test_a_text_moved_to_another_context_keeps_its_translation(self):
        self.translate(GOOD)
        self.write_code("ChangePanel")
        code, output = self.run_script()
        self.assertEqual(code, 0, output)
        with open(self.ts("de"), encoding="utf-8") as f:
            text = f.read()
        self.assertIn("<name>ChangePanel</name>", text)
        self.assertNotIn("<name>Panel</name>", text)
        self.assertIn("<translation>Anwenden</translation>", text)
        code, output = self.run_script("--check", "--complete", "de")
        self.assertEqual(code, 0, output)

    def test_a_new_text_is_not_filled_from_one_that_stays(self):
        self.translate(GOOD)
        with open(os.path.join(self.sources, "Other.cpp"), "w", encoding="utf-8") as f:
            f.write('#include <QCoreApplication>\nvoid other() { QCoreApplication::translate("Other", "Apply"); }\n')
        code, output = self.run_script("--check", "--complete", "de")
        self.assertEqual(code, 1, output)
        self.run_script()
        code, output = self.run_script("--check", "--complete", "de")
        self.assertEqual(code, 1, output)
        self.assertIn("Other / 'Apply'", output)


if __name__ == "__main__":
    LUPDATE = sys.argv.pop(1)
    unittest.main()

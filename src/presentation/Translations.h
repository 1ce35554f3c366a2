#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

namespace chronoscribe {

// The program's translation tables, built from the Qt Linguist sources of
// src/resources into its resources under :/i18n. Tag titles and value words
// live in the context "IFD"; the English text is the key, and a key without
// translation shows as itself.
namespace Translations {
// Installs, once for the application, the English table (which gives the
// formats and the short words whose keys are not meant to be read) and,
// over it, the tables of the languages the environment asks for, so that a
// text missing from the first is looked up in the next and English comes
// last. Later calls do nothing. Needs a QCoreApplication.
void install();

// The table names (as in chronoscribe_<name>.qm) to look in, first choice
// first, read as gettext reads the environment: the locale of messages is
// LC_ALL, else LC_MESSAGES, else LANG; under the C locale nothing is
// translated, otherwise LANGUAGE (a colon-separated list) wins over it.
// "de_DE.UTF-8@euro" is looked for as de_DE, then de.
QStringList requestedLanguages(const std::function<QByteArray(const char*)>& variable);

// The names to look in, given the tables there are: a language asked for
// without its region and without a table of its own ("pt", also the last
// resort of "pt_PT") is read from the first regional table of it (pt_BR),
// the nearest there is to it, before English.
QStringList withRegionalTables(const QStringList& names, const QStringList& tables);

// The tables install() puts over the English one, first choice first: the
// languages the environment asks for, up to English, each read from the
// table that stands for it. Whatever else follows the program's language
// (the user guide) takes the first of these it has.
QStringList chosenLanguages();

// The text in English and in every language the program has a table
// for, whatever the user asked for: for reading back what the program
// wrote under another language.
QStringList everyTranslation(const char* context, const char* sourceText);

// The locale of the language the program's texts are in, once install() has
// run: that of the first table it installed over English, else English's.
// Counts in the texts are written as it writes numbers ("1.000 Fotos").
QLocale locale();

// The translation of a key of the context "IFD", or the key itself.
QString localizedIFDString(const QString& key);

} // namespace Translations

} // namespace chronoscribe

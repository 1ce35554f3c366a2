#pragma once

#include <QLocale>
#include <QString>

namespace chronoscribe {

// The program's translation tables, built from the Qt Linguist sources of
// src/resources into its resources under :/i18n. Tag titles and value words
// live in the context "IFD"; the English text is the key, and a key without
// translation shows as itself.
class Translations {
public:
    // Installs, once for the application, the English table (which gives the
    // formats and the short words whose keys are not meant to be read) and,
    // over it, the table of the locale's language when there is one. Later
    // calls do nothing. Needs a QCoreApplication.
    static void install(const QLocale& locale = QLocale::system());

    // The translation of a key of the context "IFD", or the key itself.
    static QString localizedIFDString(const QString& key);
};

} // namespace chronoscribe

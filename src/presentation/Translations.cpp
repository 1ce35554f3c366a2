#include "presentation/Translations.h"

#include "presentation/TranslationTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <mutex>

namespace chronoscribe {

namespace {
const QString directory = QStringLiteral(":/i18n");
const QString prefix = QStringLiteral("chronoscribe_");

// "de_DE.UTF-8@euro" -> de_DE, de: the codeset says nothing about the
// language, and a region without a table of its own falls back to the
// language's.
void addNames(QStringList& names, const QByteArray& entry)
{
    QString name = QString::fromLatin1(entry).trimmed();
    for (const QChar end : {QLatin1Char('@'), QLatin1Char('.')}) {
        const qsizetype at = name.indexOf(end);
        if (at >= 0)
            name.truncate(at);
    }
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return;
    QStringList candidates{name};
    const qsizetype region = name.indexOf(QLatin1Char('_'));
    if (region > 0)
        candidates << name.left(region);
    for (const QString& candidate : candidates) {
        if (!names.contains(candidate))
            names << candidate;
    }
}

QByteArray environmentVariable(const char* name)
{
    return qgetenv(name);
}

// The tables to ask, first choice first: for each language asked for, the
// program's own and Qt's (standard buttons, key names, where the system's Qt
// translations install them); English, which holds every text, last.
QStringList tablePaths()
{
    const QStringList names = Translations::chosenLanguages();
    const QString qtTables = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QStringList paths;
    for (const QString& name : names) {
        paths << directory + QLatin1Char('/') + prefix + name + QStringLiteral(".qm");
        paths << qtTables + QStringLiteral("/qtbase_") + name + QStringLiteral(".qm");
    }
    paths << directory + QLatin1Char('/') + prefix + QStringLiteral("en.qm");
    return paths;
}
}

QStringList Translations::requestedLanguages(const std::function<QByteArray(const char*)>& variable)
{
    QByteArray locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty())
            break;
    }
    // gettext leaves every text untranslated in the C locale, whatever
    // LANGUAGE says: a user who chose C asked for the program's own texts.
    if (locale.isEmpty() || locale == "C" || locale == "POSIX")
        return {};
    QStringList names;
    const QByteArray languages = variable("LANGUAGE");
    const QList<QByteArray> entries = languages.isEmpty() ? QList<QByteArray>{locale} : languages.split(':');
    for (const QByteArray& entry : entries)
        addNames(names, entry);
    return names;
}

QStringList Translations::withRegionalTables(const QStringList& names, const QStringList& tables)
{
    QStringList found;
    for (const QString& name : names) {
        QString table = name;
        // Chinese regions name their script: zh_CN is Simplified, zh_TW and
        // zh_HK Traditional, so no regional table stands in for "zh".
        const bool regionNamesScript = name == QLatin1String("zh");
        if (!name.contains(QLatin1Char('_')) && !tables.contains(name) && !regionNamesScript) {
            for (const QString& regional : tables) {
                if (regional.startsWith(name + QLatin1Char('_'))) {
                    table = regional;
                    break;
                }
            }
        }
        if (!found.contains(table))
            found << table;
    }
    return found;
}

QStringList Translations::chosenLanguages()
{
    QStringList names = requestedLanguages(environmentVariable);
    // English holds every text: what is asked for after it is never reached.
    const qsizetype englishAt = names.indexOf(QStringLiteral("en"));
    if (englishAt >= 0)
        names.resize(englishAt);
    QStringList tables;
    for (const QString& file : QDir(directory).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files))
        tables << file.mid(prefix.size()).chopped(3);
    return withRegionalTables(names, tables);
}

void Translations::install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto* app = QCoreApplication::instance();
        if (!app)
            return;
        QCoreApplication::installTranslator(new TranslationTables(tablePaths, app));
    });
}

QLocale Translations::locale()
{
    // The first language with a table of the program's own: the one its
    // texts are shown in. Asked once; the tables themselves load lazily.
    static const QString language = [] {
        for (const QString& name : chosenLanguages()) {
            if (QFileInfo::exists(directory + QLatin1Char('/') + prefix + name + QStringLiteral(".qm")))
                return name;
        }
        return QStringLiteral("en");
    }();
    return QLocale(language);
}

QStringList Translations::everyTranslation(const char* context, const char* sourceText)
{
    QStringList texts{QString::fromUtf8(sourceText)};
    const QStringList tables = QDir(directory).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& name : tables) {
        QTranslator table;
        if (!table.load(name, directory))
            continue;
        const QString text = table.translate(context, sourceText);
        if (!text.isEmpty() && !texts.contains(text))
            texts << text;
    }
    return texts;
}

QString Translations::localizedIFDString(const QString& key)
{
    if (key.isEmpty())
        return key;
    return QCoreApplication::translate("IFD", key.toUtf8().constData());
}

} // namespace chronoscribe

#include "Translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <mutex>

namespace chronoscribe {

namespace {
const QString directory = QStringLiteral(":/i18n");
const QString prefix = QStringLiteral("chronoscribe_");
}

void Translations::install(const QLocale& locale)
{
    static std::once_flag once;
    std::call_once(once, [&locale] {
        auto* app = QCoreApplication::instance();
        if (!app)
            return;
        // Translators installed later are asked first.
        auto* english = new QTranslator(app);
        if (english->load(prefix + QStringLiteral("en"), directory))
            QCoreApplication::installTranslator(english);
        auto* own = new QTranslator(app);
        if (own->load(locale, QStringLiteral("chronoscribe"), QStringLiteral("_"), directory)
            && own->filePath() != english->filePath())
            QCoreApplication::installTranslator(own);
        else
            delete own;
    });
}

QString Translations::localizedIFDString(const QString& key)
{
    if (key.isEmpty())
        return key;
    return QCoreApplication::translate("IFD", key.toUtf8().constData());
}

} // namespace chronoscribe

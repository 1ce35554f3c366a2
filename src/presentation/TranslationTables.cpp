#include "presentation/TranslationTables.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

namespace chronoscribe {

TranslationTables::TranslationTables(std::function<QStringList()> paths, QObject* parent)
    : QTranslator(parent), m_paths(std::move(paths))
{
}

TranslationTables::~TranslationTables() = default;

// Texts are translated from reading threads too: the first of them loads.
// It does so within QCoreApplication::translate, under the application's
// lock of its translators, which a QTranslator's destructor takes: every
// table made here lives as long as this one, loaded or not.
void TranslationTables::load() const
{
    std::call_once(m_once, [this] {
        QThread* owner = thread();
        for (const QString& path : m_paths()) {
            if (!QFileInfo::exists(path))
                continue;
            auto table = std::make_unique<QTranslator>();
            table->load(path);
            // Made by whichever thread asked first, kept with this one.
            table->moveToThread(owner);
            m_tables.push_back(std::move(table));
        }
        m_loaded = true;
    });
}

QString TranslationTables::translate(const char* context, const char* sourceText, const char* disambiguation,
                                     int n) const
{
    load();
    for (const auto& table : m_tables) {
        if (table->isEmpty())
            continue;
        QString text = table->translate(context, sourceText, disambiguation, n);
        if (!text.isNull())
            return text;
    }
    return {};
}

bool TranslationTables::loaded() const
{
    return m_loaded;
}

} // namespace chronoscribe

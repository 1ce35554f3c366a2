#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace chronoscribe {

// The program's tables and Qt's, in the order they are asked, first choice
// first, loaded when a text is first translated: most runs of the
// command-line tool translate nothing, and loading the tables (decompressing
// them from the resources, finding Qt's on disk) was most of its start-up.
// Installed as one translator; a table that is missing or fails to load is
// left out.
class TranslationTables : public QTranslator {
public:
    // paths first choice first; each is loaded with QTranslator::load.
    explicit TranslationTables(std::function<QStringList()> paths, QObject* parent = nullptr);
    ~TranslationTables() override;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    // Never empty to the application: what it holds is only known once loaded.
    bool isEmpty() const override { return false; }

    // Whether the tables were loaded, for the tests that keep them lazy.
    bool loaded() const;

private:
    void load() const;

    std::function<QStringList()> m_paths;
    mutable std::once_flag m_once;
    mutable std::vector<std::unique_ptr<QTranslator>> m_tables;
    mutable bool m_loaded = false;
};

} // namespace chronoscribe

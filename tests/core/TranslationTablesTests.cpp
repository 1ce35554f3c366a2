#include "presentation/TranslationTables.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace chronoscribe;

namespace {

// The tables load when a text is first asked for, once however many threads
// ask at the same time, and the first table that knows a text gives it.
TEST(TranslationTables, LoadOnTheFirstTextAndAskTheFirstChoiceFirst)
{
    int loads = 0;
    TranslationTables tables([&loads] {
        ++loads;
        return QStringList{":/i18n/chronoscribe_de.qm", "/no/such/qtbase_de.qm", ":/i18n/chronoscribe_en.qm"};
    });
    EXPECT_FALSE(tables.loaded());
    EXPECT_EQ(loads, 0);

    std::vector<std::thread> threads;
    std::vector<QString> texts(8);
    for (size_t i = 0; i < texts.size(); ++i)
        threads.emplace_back([&, i] { texts[i] = tables.translate("IFD", "Exposure Time"); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_TRUE(tables.loaded());
    EXPECT_EQ(loads, 1);
    for (const QString& text : texts)
        EXPECT_EQ(text, QStringLiteral("Belichtungszeit"));
    // A text no table holds stays null, so that the application asks on.
    EXPECT_TRUE(tables.translate("IFD", "no such text in any table").isNull());
}

}

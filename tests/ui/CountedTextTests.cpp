/*
 * Checks that messages containing or depending on a number take the right plural form in the
 * languages tested. Each row of one table gives a language, a text, a count and the sentence
 * expected. For each row a LanguageTable installs that language's translations for one turn of the
 * loop, and text() builds the sentence meanwhile, partly through the application's own helpers and
 * partly by naming the translation context and source text itself. Translations are looked up
 * during the call, so the table has to be installed before text() runs and stay until it returns.
 */
#include "UITestSupport.h"

#include "library/PhotoItem.h"
#include "presentation/LocalizedFormat.h"
#include "saving/SaveFailureTexts.h"
#include "ui/application/Document.h"
#include "ui/daycalculator/DayCalculatorWindow.h"

#include <QCoreApplication>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace chronoscribe;

namespace {
// A language's table over the English one, as the application stacks them;
// none for English itself.
class LanguageTable {
public:
    // Installs the table only if it loaded, so that the destructor removes just what was added. A
    // failed load is not reported here; callers find out through isLoaded().
    explicit LanguageTable(const char* language)
    {
        if (QLatin1String(language) == QLatin1String("en"))
            return;
        // The language code completes the resource name: "pt_BR" gives :/i18n/chronoscribe_pt_BR.
        m_loaded = m_table.load(QStringLiteral(":/i18n/chronoscribe_") + QLatin1String(language));
        if (m_loaded)
            QCoreApplication::installTranslator(&m_table);
    }
    // Takes the table out again, so the next language does not lie on top of this one and cannot
    // borrow its texts.
    ~LanguageTable()
    {
        if (m_loaded)
            QCoreApplication::removeTranslator(&m_table);
    }
    // English counts as loaded although m_loaded stays false for it, which tells it apart from a
    // language whose table is missing.
    bool isLoaded(const char* language) const { return m_loaded || QLatin1String(language) == QLatin1String("en"); }

private:
    // Qt keeps only a pointer to an installed translator, so the table has to live as long as it
    // is installed. As a member it outlasts the destructor's body, where it is removed.
    QTranslator m_table;
    bool m_loaded = false;
};

// Names the texts under test. A new entry needs its own case in text(), or it yields an empty
// string.
enum class Counted {
    Saving,
    Loading,
    Opening,
    WindowTitle,
    SkippedDates,
    Unsaved,
    Failures,
    Days,
    ClockError
};

// One row of the table, filled by position, so the order of the fields matters. The expected text
// is read as UTF-8.
struct CountedCase {
    const char* language;
    Counted text;
    int count;
    const char* expected;
};

class CountedTextTest : public UITest {
protected:
    // The texts as the windows and alerts build them; those that only ever
    // count two or more still read right for one in every language.
    QString text(Counted which, int count)
    {
        // There is no default, so a compiler can warn about an entry without a case.
        switch (which) {
        case Counted::Saving:
            // The count does two things: it selects the plural form and replaces %n in it.
            return QCoreApplication::translate("chronoscribe::SaveController", "Saving %n photo(s)...", nullptr, count);
        case Counted::Loading:
            // The count is passed twice because this text shows it as %1: the first selects the
            // form, and arg() then puts the number in.
            return LocalizedFormat("chronoscribe::LoadProgressDialog", "Loading files", "Loading %1 file(s)...", count)
                .arg(count);
        case Counted::Opening:
            return LocalizedFormat("chronoscribe::DocumentController", "You are opening multiple files.",
                                   "You are opening %n file(s).", count);
        case Counted::WindowTitle:
            // The count is in place before the name is added: for 2 the format becomes "%1 (2
            // photos)", and arg() makes it "a.jpg (2 photos)".
            return LocalizedFormat("chronoscribe::MultiPhotoWindow", "LocalST_ImagesWindowTitle", "%1 (%n photo(s))",
                                   count)
                .arg(QStringLiteral("a.jpg"));
        case Counted::SkippedDates:
            // The sentence shows no number, so the count only chooses between the forms: "This
            // date is" for 1, "These dates are" for 2 and 21.
            return QCoreApplication::translate("chronoscribe::MultiPhotoWindow",
                                               "These dates are no valid dates and were left as they are.", nullptr,
                                               count);
        case Counted::Unsaved:
            return unsavedTitle(count);
        case Counted::Failures:
            return failuresText(count);
        case Counted::Days:
            // The cast would turn a negative count into a huge one; the table holds none below 0.
            return DayCalculatorWindow::daysText(quint64(count));
        case Counted::ClockError:
            // The count appears twice in the sentence, as %n and as %3. The first arg() fills %1
            // and %2, which leaves %3 for the second; 21 gives "from 21 of its 21 photos".
            return QCoreApplication::translate("chronoscribe::GpsSyncDialog",
                                               "%1: clock error %2 (from %3 of its %n photo(s))", nullptr, count)
                .arg(QStringLiteral("X"), QStringLiteral("+0:00:05"))
                .arg(count);
        }
        return {};
    }

    static QString unsavedTitle(int count)
    {
        QString title;
        // Only the title is wanted, so null is passed for the other text. The path matters for a
        // count of 1, where the title names a.jpg.
        Document::unsavedChangesTexts(unsigned(count), QStringLiteral("/photos/a.jpg"), &title, nullptr);
        return title;
    }
    QString failuresText(int count)
    {
        // The photo is written and loaded on first use and then shared by the later rows, which
        // all run in the same fixture object.
        if (!m_photo)
            m_photo = PhotoItem::fromPath(writeTestPhoto(dir(), "a.jpg", "2020:01:01 10:00:00"));
        QList<SaveFailure> failures;
        // The same photo stands in the list count times. That is enough here, because the message
        // names the file for one failure and gives only the number for more.
        for (int i = 0; i < count; ++i)
            failures.push_back({m_photo, QStringLiteral("reason")});
        return SaveFailureTexts::messageText(failures);
    }

    // Empty until failuresText() is first called; the failures built there share it.
    std::shared_ptr<PhotoItem> m_photo;
};

TEST_F(CountedTextTest, ReadWithThePluralFormOfTheLanguage)
{
    // The counts are chosen where the languages part. 0 goes with one in French ("0 jour") but
    // with many in German ("0 Tage"). 21 takes the form for one in Russian ("21 файл") and the
    // form for many in Polish ("21 zdjęć"), while 22 and 24 fall back to the form for 2 to 4 in
    // Polish. The Russian loading text needs another case of the noun, so its 21 reads "21 файла".
    const CountedCase cases[] = {
        {"en", Counted::Saving, 0, "Saving 0 photos..."},
        {"en", Counted::Saving, 1, "Saving 1 photo..."},
        {"en", Counted::Saving, 2, "Saving 2 photos..."},
        {"en", Counted::Saving, 21, "Saving 21 photos..."},
        {"en", Counted::Loading, 0, "Loading 0 files..."},
        {"en", Counted::Loading, 1, "Loading 1 file..."},
        {"en", Counted::Loading, 2, "Loading 2 files..."},
        {"en", Counted::Loading, 21, "Loading 21 files..."},
        {"en", Counted::Opening, 0, "You are opening 0 files."},
        {"en", Counted::Opening, 1, "You are opening 1 file."},
        {"en", Counted::Opening, 2, "You are opening 2 files."},
        {"en", Counted::Opening, 21, "You are opening 21 files."},
        {"en", Counted::WindowTitle, 0, "a.jpg (0 photos)"},
        {"en", Counted::WindowTitle, 1, "a.jpg (1 photo)"},
        {"en", Counted::WindowTitle, 2, "a.jpg (2 photos)"},
        {"en", Counted::WindowTitle, 21, "a.jpg (21 photos)"},
        {"en", Counted::SkippedDates, 1, "This date is no valid date and was left as it is."},
        {"en", Counted::SkippedDates, 2, "These dates are no valid dates and were left as they are."},
        {"en", Counted::SkippedDates, 21, "These dates are no valid dates and were left as they are."},
        // One edited photo is named instead of counted.
        {"en", Counted::Unsaved, 1, "Do you want to save the changes made to \u201Ca.jpg\u201D?"},
        {"en", Counted::Unsaved, 2,
         "There are 2 photos with unsaved changes. Do you want to save them before closing?"},
        {"en", Counted::Unsaved, 21,
         "There are 21 photos with unsaved changes. Do you want to save them before closing?"},
        {"en", Counted::Failures, 1, "\u201Ca.jpg\u201D could not be saved."},
        {"en", Counted::Failures, 2, "2 files could not be saved."},
        {"en", Counted::Failures, 21, "21 files could not be saved."},
        {"en", Counted::Days, 0, "0 days"},
        {"en", Counted::Days, 1, "1 day"},
        {"en", Counted::Days, 2, "2 days"},
        {"en", Counted::Days, 21, "21 days"},
        {"en", Counted::ClockError, 1, "X: clock error +0:00:05 (from 1 of its 1 photo)"},
        {"en", Counted::ClockError, 21, "X: clock error +0:00:05 (from 21 of its 21 photos)"},
        {"de", Counted::Saving, 1, "1 Foto wird gespeichert \u2026"},
        {"de", Counted::Saving, 2, "2 Fotos werden gespeichert \u2026"},
        {"de", Counted::Saving, 0, "0 Fotos werden gespeichert \u2026"},
        {"de", Counted::Opening, 1, "Sie \u00F6ffnen 1 Datei."},
        {"de", Counted::Opening, 21, "Sie \u00F6ffnen 21 Dateien."},
        {"de", Counted::WindowTitle, 2, "a.jpg (2 Fotos)"},
        {"de", Counted::Days, 1, "1 Tag"},
        {"de", Counted::Days, 0, "0 Tage"},
        // French counts 0 as one.
        {"fr", Counted::Saving, 0, "Enregistrement de 0 photo\u2026"},
        {"fr", Counted::Saving, 1, "Enregistrement de 1 photo\u2026"},
        {"fr", Counted::Saving, 2, "Enregistrement de 2 photos\u2026"},
        {"fr", Counted::Loading, 0, "Chargement de 0 fichier\u2026"},
        {"fr", Counted::Loading, 21, "Chargement de 21 fichiers\u2026"},
        {"fr", Counted::Days, 0, "0 jour"},
        {"fr", Counted::Days, 1, "1 jour"},
        {"fr", Counted::Days, 2, "2 jours"},
        {"fr", Counted::Failures, 2, "2 fichiers n\u2019ont pas pu \u00EAtre enregistr\u00E9s."},
        {"es", Counted::Opening, 1, "Va a abrir 1 archivo."},
        {"es", Counted::Opening, 2, "Va a abrir 2 archivos."},
        {"ja", Counted::Saving, 1, "1 \u679A\u306E\u5199\u771F\u3092\u4FDD\u5B58\u3057\u3066\u3044\u307E\u3059..."},
        {"ja", Counted::WindowTitle, 21, "a.jpg\uFF08\u5199\u771F 21 \u679A\uFF09"},
        // Polish and Russian have a form for one, one for 2 to 4 (not 12 to 14)
        // and one for the rest; Chinese has a single form.
        {"pl", Counted::Opening, 1, "Otwierasz 1 plik."},
        {"pl", Counted::Opening, 3, "Otwierasz 3 pliki."},
        {"pl", Counted::Opening, 5, "Otwierasz 5 plików."},
        {"pl", Counted::Opening, 12, "Otwierasz 12 plików."},
        {"pl", Counted::Opening, 22, "Otwierasz 22 pliki."},
        {"pl", Counted::Opening, 0, "Otwierasz 0 plików."},
        {"pl", Counted::WindowTitle, 1, "a.jpg (1 zdjęcie)"},
        {"pl", Counted::WindowTitle, 24, "a.jpg (24 zdjęcia)"},
        {"pl", Counted::WindowTitle, 21, "a.jpg (21 zdjęć)"},
        {"pl", Counted::Days, 1, "1 dzień"},
        {"pl", Counted::Days, 2, "2 dni"},
        {"pl", Counted::Failures, 2, "Nie można zapisać 2 plików."},
        {"ru", Counted::Opening, 1, "Вы открываете 1 файл."},
        {"ru", Counted::Opening, 2, "Вы открываете 2 файла."},
        {"ru", Counted::Opening, 5, "Вы открываете 5 файлов."},
        {"ru", Counted::Opening, 11, "Вы открываете 11 файлов."},
        {"ru", Counted::Opening, 21, "Вы открываете 21 файл."},
        {"ru", Counted::Opening, 0, "Вы открываете 0 файлов."},
        {"ru", Counted::Days, 1, "1 день"},
        {"ru", Counted::Days, 3, "3 дня"},
        {"ru", Counted::Days, 14, "14 дней"},
        {"ru", Counted::Days, 22, "22 дня"},
        {"ru", Counted::Loading, 21, "Загрузка 21 файла..."},
        {"ru", Counted::Loading, 2, "Загрузка 2 файлов..."},
        {"zh_CN", Counted::Opening, 1, "您正在打开 1 个文件。"},
        {"zh_CN", Counted::Opening, 21, "您正在打开 21 个文件。"},
        {"zh_CN", Counted::WindowTitle, 2, "a.jpg（2 张照片）"},
        {"zh_CN", Counted::Days, 1, "1 天"},
        {"it", Counted::Days, 0, "0 giorni"},
        {"it", Counted::Days, 1, "1 giorno"},
        {"it", Counted::Days, 2, "2 giorni"},
        {"it", Counted::SkippedDates, 1, "Questa data non è valida ed è stata lasciata com’è."},
        {"it", Counted::Unsaved, 2, "Ci sono 2 foto con modifiche non salvate. Vuoi salvarle prima di chiudere?"},
        {"nl", Counted::Saving, 0, "0 foto’s opslaan…"},
        {"nl", Counted::Saving, 1, "1 foto opslaan…"},
        {"nl", Counted::Opening, 21, "U opent 21 bestanden."},
        {"nl", Counted::WindowTitle, 1, "a.jpg (1 foto)"},
        {"nl", Counted::Failures, 2, "2 bestanden konden niet worden opgeslagen."},
        // Brazilian Portuguese counts 0 as one.
        {"pt_BR", Counted::Saving, 0, "Salvando 0 foto…"},
        {"pt_BR", Counted::Saving, 1, "Salvando 1 foto…"},
        {"pt_BR", Counted::Saving, 2, "Salvando 2 fotos…"},
        {"pt_BR", Counted::Loading, 21, "Carregando 21 arquivos…"},
        {"pt_BR", Counted::Days, 0, "0 dia"},
        {"pt_BR", Counted::ClockError, 21, "X: erro do relógio +0:00:05 (de 21 de suas 21 fotos)"},
    };
    for (const CountedCase& c : cases) {
        // All rows share one EXPECT line, so this adds the language, the count and the expected
        // text to a failure's message.
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count) + ": " + c.expected);
        // Made anew for each row and destroyed at the end of the turn, so at most one language
        // lies over the English table at a time.
        LanguageTable table(c.language);
        // Separates a missing table from a wrong translation: without it the row would fail on a
        // text in the wrong language. Being fatal, it also ends the remaining rows.
        ASSERT_TRUE(table.isLoaded(c.language));
        EXPECT_EQ(text(c.text, c.count), QString::fromUtf8(c.expected));
    }
}
}

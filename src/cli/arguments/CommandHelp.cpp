#include "cli/arguments/CommandHelp.h"

#include "cli/arguments/CommandTable.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace chronoscribe {

namespace {
const QString program = QStringLiteral("chronoscribe-cli");
// Where descriptions begin, as in the list of commands.
constexpr qsizetype column = 18;

// Characters a terminal shows two columns wide: the ideographs, kana and
// Hangul of the East Asian scripts, and the full-width forms.
bool isWide(char16_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) || (c >= 0xAC00 && c <= 0xD7A3)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
        || (c >= 0xFFE0 && c <= 0xFFE6);
}

qsizetype columns(const QString& text)
{
    qsizetype count = 0;
    for (const QChar c : text)
        count += isWide(c.unicode()) ? 2 : 1;
    return count;
}

// A line may also break between two characters of a script written without
// spaces, but not before its closing punctuation nor after an opening one.
bool breaksBetween(QChar before, QChar after)
{
    if (!isWide(before.unicode()) && !isWide(after.unicode()))
        return false;
    switch (after.category()) {
    case QChar::Punctuation_Close:
    case QChar::Punctuation_Other:
    case QChar::Punctuation_FinalQuote:
    case QChar::Letter_Modifier:
        return false;
    default:
        break;
    }
    return before.category() != QChar::Punctuation_Open && before.category() != QChar::Punctuation_InitialQuote;
}

struct Piece {
    QString text;
    bool spaced; // a space stands before it, unless it begins a line
};

std::vector<Piece> piecesOf(const QStringList& words)
{
    std::vector<Piece> pieces;
    for (const QString& word : words) {
        pieces.push_back({QString(), true});
        for (const QChar c : word) {
            QString& current = pieces.back().text;
            if (!current.isEmpty() && breaksBetween(current.back(), c))
                pieces.push_back({QString(), false});
            pieces.back().text += c;
        }
    }
    return pieces;
}

// The words joined into lines of at most the width, the first after `first`
// and the others after `indent` spaces; a word longer than a line keeps a line of its own.
QString wrapped(const QStringList& words, const QString& first, qsizetype indent)
{
    QString text = first;
    qsizetype used = columns(first);
    bool lineEmpty = true;
    for (const Piece& piece : piecesOf(words)) {
        const qsizetype needed = (piece.spaced && !lineEmpty ? 1 : 0) + columns(piece.text);
        if (!lineEmpty && used + needed > CommandHelp::width) {
            text += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            used = indent;
            lineEmpty = true;
        }
        if (piece.spaced && !lineEmpty) {
            text += QLatin1Char(' ');
            ++used;
        }
        text += piece.text;
        used += columns(piece.text);
        lineEmpty = false;
    }
    return text + QLatin1Char('\n');
}

QString paragraph(const char* text, qsizetype indent)
{
    return wrapped(CommandTable::translated(text).split(QLatin1Char(' '), Qt::SkipEmptyParts),
                   QString(indent, QLatin1Char(' ')), indent);
}

// A term and its description: on one line when the term leaves room, else
// the description under it.
QString described(const QString& term, const char* description)
{
    const QString head = QStringLiteral("  ") + term;
    const QStringList words = CommandTable::translated(description).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (head.size() < column - 1)
        return wrapped(words, head.leftJustified(column, QLatin1Char(' ')), column);
    return head + QLatin1Char('\n') + wrapped(words, QString(column, QLatin1Char(' ')), column);
}

QString optionText(const OptionSpec& option)
{
    const QString name = QLatin1String(option.shortName ? option.shortName : option.name);
    return option.value ? name + QLatin1Char(' ') + QLatin1String(option.value) : name;
}

// The pieces of a usage line, each kept whole: "[--targets original,digitized,edited]".
QStringList synopsisWords(const CommandSpec& command, const CommandForm& form)
{
    QStringList words{QLatin1String(command.name)};
    for (const CommandForm::Option& named : form.options) {
        const QString text = optionText(CommandTable::option(named.name, command.name));
        switch (named.shown) {
        case CommandForm::Shown::Required:
            words << text;
            break;
        case CommandForm::Shown::Optional:
            words << QLatin1Char('[') + text + QLatin1Char(']');
            break;
        case CommandForm::Shown::Alternative:
            words.last().insert(words.last().size() - 1, QLatin1Char('|') + text);
            break;
        }
    }
    // The arguments break at their spaces, but never inside quotes.
    const QString arguments = QLatin1String(form.arguments);
    const QStringList pieces = arguments.split(QLatin1Char('"'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i % 2 == 1)
            words << QLatin1Char('"') + pieces[i] + QLatin1Char('"');
        else
            words << pieces[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return words;
}

QString formLine(const CommandSpec& command, size_t form, const QString& first, qsizetype indent)
{
    return wrapped(synopsisWords(command, command.forms[form]), first, indent);
}

// "usage: " in the run's language.
QString usageWord()
{
    return CommandTable::translated(QT_TRANSLATE_NOOP("CommandLine", "usage:")) + QLatin1Char(' ');
}
}

QString CommandHelp::usage(const CommandSpec& command)
{
    QString text;
    const QString usage = usageWord();
    for (size_t form = 0; form < command.forms.size(); ++form) {
        const QString first = form == 0 ? usage : QString(columns(usage), QLatin1Char(' '));
        text += formLine(command, form, first + program + QLatin1Char(' '), 8);
    }
    return text;
}

QString CommandHelp::help(const CommandSpec& command)
{
    QString text = usage(command);
    for (const CommandForm& form : command.forms)
        text += paragraph(form.summary, 2);
    text += QLatin1Char('\n');
    for (const OptionSpec* option : CommandTable::optionsOf(command)) {
        QString term = QLatin1String(option->name);
        if (option->shortName)
            term = QLatin1String(option->shortName) + QStringLiteral(", ") + term;
        if (option->value)
            term += QLatin1Char(' ') + QLatin1String(option->value);
        text += described(term, option->help);
    }
    for (const char* note : command.notes)
        text += QLatin1Char('\n') + paragraph(note, 2);
    return text;
}

QString CommandHelp::overview()
{
    QString text = usageWord() + QStringLiteral("chronoscribe-cli COMMAND ...\n");
    for (const CommandSpec& command : CommandTable::commands()) {
        for (size_t form = 0; form < command.forms.size(); ++form) {
            const QString line = formLine(command, form, QStringLiteral("  "), 8);
            const QStringList words =
                CommandTable::translated(command.forms[form].summary).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const bool oneLine = !line.trimmed().contains(QLatin1Char('\n')) && line.size() - 1 < column - 1;
            if (oneLine)
                text += wrapped(words, line.chopped(1).leftJustified(column, QLatin1Char(' ')), column);
            else
                text += line + wrapped(words, QString(column, QLatin1Char(' ')), column);
        }
    }
    for (const char* note : CommandTable::notes())
        text += paragraph(note, 2);
    text += described(QStringLiteral("--help, -h"), QT_TRANSLATE_NOOP("CommandLine", "print this list"));
    text += described(QStringLiteral("COMMAND --help"),
                      QT_TRANSLATE_NOOP("CommandLine", "print the usage and the options of one command"));
    text += described(QStringLiteral("--version"), QT_TRANSLATE_NOOP("CommandLine", "print the version"));
    return text;
}

} // namespace chronoscribe

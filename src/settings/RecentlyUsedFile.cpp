/*
 * Keeps this application's entries in the desktop's shared list of recently used files, an XBEL
 * file that other applications write too. Reading parses the file and lists the paths of our own
 * bookmarks, newest first. Adding and clearing go through change(), which locks the folder, parses
 * the file, asks for a list of edits, and replaces the file whole. The edits are text replacements
 * at offsets found by XbelText, not a rewrite from a parsed tree, so text outside the edited spans
 * stays as it was. Entries are ordered by their times, which add() therefore keeps distinct and
 * rising.
 */
#include "settings/RecentlyUsedFile.h"

#include "settings/XbelText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chronoscribe {

namespace {

// A bookmark file larger than this is no list of recent files: it is left alone.
constexpr qint64 maxFileBytes = 64 * 1024 * 1024;
// The longest a save of the list waits for another process before it gives up and reports failure.
constexpr int lockWaitMilliseconds = 3000;

// Replaces the characters from start up to but not including end with text. Equal start and end
// make an insertion, an empty text a removal. Offsets count in XbelText::text as it was parsed,
// before any other edit.
struct Edit {
    qsizetype start;
    qsizetype end;
    QString text;
};
using Edits = std::vector<Edit>;

// Held while the file is read, changed and replaced, so that two of our
// processes never both write what they read before the other's change. The
// folder is locked rather than the file, which the rename replaces.
class FolderLock {
public:
    explicit FolderLock(const QString& folder)
        : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        // Tries at once, then every 20 ms until 3000 ms have been waited. Only EWOULDBLOCK, a lock
        // held elsewhere, is worth waiting for; any other error ends the loop with m_held false.
        for (int waited = 0; m_fd >= 0 && !m_held; waited += 20) {
            m_held = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
            if (!m_held && (errno != EWOULDBLOCK || waited >= lockWaitMilliseconds))
                break;
            if (!m_held)
                QThread::msleep(20);
        }
    }
    ~FolderLock()
    {
        // Closing the descriptor also releases the lock.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return m_held; }

private:
    // Negative when the folder could not be opened; the lock is then never held.
    int m_fd;
    bool m_held = false;
};

struct Contents {
    // Tells replaceWhole whether there are rights to keep or a new file to make private.
    bool exists = false;
    std::optional<XbelText> located; // nothing: the file is there but unreadable or damaged
};

const QString& emptyFile()
{
    // The root declares both prefixes, and its end tag gives the first bookmark a place to be
    // inserted before.
    static const QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<xbel version=\"1.0\"\n"
        "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
        "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
        ">\n"
        "</xbel>\n");
    return text;
}

Contents read(const QString& path)
{
    const QString name = QString::fromLatin1(RecentlyUsedFile::applicationName);
    QFile file(path);
    // A missing file is read as an empty list, so that add() can treat it like any other; nothing
    // is created on disk here.
    if (!file.exists())
        return {false, XbelText::parse(emptyFile().toUtf8(), name)};
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes)
        return {true, std::nullopt};
    return {true, XbelText::parse(file.read(maxFileBytes + 1), name)};
}

QString escaped(const QString& value)
{
    // toHtmlEscaped handles the angle brackets, the ampersand and the double quote, but not the
    // apostrophe.
    QString out = value.toHtmlEscaped();
    return out.replace(QLatin1Char('\''), QLatin1String("&apos;"));
}

QString timeText(const QDateTime& time)
{
    return time.toString(Qt::ISODateWithMs);
}

QString pathOf(const QString& href)
{
    // An href that is not strictly valid or names something other than a local file gives an empty
    // string, which paths() skips.
    const QUrl url = QUrl::fromEncoded(href.toUtf8(), QUrl::StrictMode);
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

QDateTime usedAt(const XbelText::Bookmark& entry)
{
    // Our own application's time comes first, because another application using the same file
    // moves the bookmark's modified time too.
    if (entry.ownModified.isValid())
        return entry.ownModified;
    return QDateTime::fromString(entry.attributes.value(QLatin1String("modified")).toString(), Qt::ISODateWithMs);
}

// This application's bookmarks, newest first; of two at the same time, the
// later in the file.
std::vector<const XbelText::Bookmark*> ownEntries(const XbelText& located)
{
    // The pointers lead into located.bookmarks and are good only as long as located lives
    // unchanged.
    std::vector<const XbelText::Bookmark*> own;
    for (const XbelText::Bookmark& entry : located.bookmarks) {
        if (entry.ownApplication.start >= 0 && entry.ownApplication.end >= 0)
            own.push_back(&entry);
    }
    // The stable sort keeps the order of equal times, so reversing first puts the later one in the
    // file ahead.
    std::reverse(own.begin(), own.end());
    std::stable_sort(own.begin(), own.end(), [](auto* a, auto* b) { return usedAt(*a) > usedAt(*b); });
    return own;
}

// Writes whole to a new file renamed over the old one; a new file is the
// user's alone, an old one keeps its rights.
bool replaceWhole(const QString& path, const QByteArray& bytes, bool existed)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set before any bytes are written, so that the contents are at no moment readable by others.
    if (!existed)
        ::fchmod(file.handle(), 0600);
    // The bytes must be on the disk before commit() renames the file, or a crash could leave the
    // new name with incomplete contents. After cancelWriting(), commit() only discards the
    // temporary file and the old list remains.
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

// The span widened to the whole lines it fills, so that a removal leaves no
// empty line behind.
Edit removal(const QString& text, XbelText::Span span)
{
    // For a span of 14 to 40 indented by four blanks after a line break at 9, with another break
    // at 40, start moves back to 10 and the removal covers 10 to 41. When other text shares the
    // line, only the span itself goes.
    qsizetype start = span.start;
    while (start > 0 && (text[start - 1] == QLatin1Char(' ') || text[start - 1] == QLatin1Char('\t')))
        --start;
    const bool lineStart = start == 0 || text[start - 1] == QLatin1Char('\n');
    const bool lineEnd = span.end < text.size() && text[span.end] == QLatin1Char('\n');
    if (lineStart && lineEnd)
        return {start, span.end + 1, {}};
    return {span.start, span.end, {}};
}

Edit withoutOwnApplication(const XbelText& located, const XbelText::Bookmark& entry)
{
    // A bookmark that other applications use as well loses only our element; one that is ours
    // alone goes entirely.
    return removal(located.text, entry.applications > 1 ? entry.ownApplication : entry.whole);
}

// Builds the texts and edits for marking a file as used. It keeps only a reference to the parsed
// file, which must outlive it.
class Changes {
public:
    explicit Changes(const XbelText& located) : m_located(located) {}

    QString declarations() const
    {
        // Needed when the root lacks the prefixes: the outermost element of each inserted text
        // then declares them itself, and the elements nested in it inherit them. That is what the
        // outermost parameters below decide.
        if (m_located.rootDeclaresPrefixes)
            return {};
        return QStringLiteral(" xmlns:bookmark=\"%1\" xmlns:mime=\"%2\"")
            .arg(QLatin1String(XbelText::bookmarkNamespace), QLatin1String(XbelText::mimeNamespace));
    }

    QString application(const QString& time, int count, bool outermost) const
    {
        // The %u stays in the result, since arg() replaces only a percent sign followed by a
        // digit.
        return QStringLiteral("<bookmark:application%1 name=\"%2\" exec=\"&apos;chronoscribe %u&apos;\" "
                              "modified=\"%3\" count=\"%4\"/>")
            .arg(outermost ? declarations() : QString(), QLatin1String(RecentlyUsedFile::applicationName), time)
            .arg(count);
    }

    QString metadata(const QString& path, const QString& time, bool outermost) const
    {
        const QString mime = QMimeDatabase().mimeTypeForFile(path).name();
        // The values go in with a single arg() call, which does not search inserted text for
        // further placeholders. The application is not outermost, as the metadata or something
        // around it has the declarations.
        return QStringLiteral("<metadata owner=\"http://freedesktop.org\"%1>\n"
                              "        <mime:mime-type type=\"%2\"/>\n"
                              "        <bookmark:applications>\n"
                              "          %3\n"
                              "        </bookmark:applications>\n"
                              "      </metadata>")
            .arg(outermost ? declarations() : QString(), escaped(mime), application(time, 1, false));
    }

    QString startTag(const XbelText::Bookmark& entry, const QString& time) const
    {
        // Rebuilds the tag from its attributes in their order, with modified and visited set to
        // the new time and added when absent. Values are escaped again because the attributes hold
        // them decoded.
        QString tag = QStringLiteral("<bookmark");
        bool visited = false, modified = false;
        for (const QXmlStreamAttribute& attribute : entry.attributes) {
            QString value = attribute.value().toString();
            const auto name = attribute.qualifiedName();
            if (name == QLatin1String("modified") || name == QLatin1String("visited")) {
                (name == QLatin1String("modified") ? modified : visited) = true;
                value = time;
            }
            tag += QStringLiteral(" %1=\"%2\"").arg(name.toString(), escaped(value));
        }
        if (!modified)
            tag += QStringLiteral(" modified=\"%1\"").arg(time);
        if (!visited)
            tag += QStringLiteral(" visited=\"%1\"").arg(time);
        return tag + QLatin1Char('>');
    }

    QString bookmark(const QString& path, const QString& time) const
    {
        const QString href = QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded());
        // One arg() call matters here: the encoded href may contain sequences such as %20, which a
        // chained call would take for placeholders.
        return QStringLiteral("  <bookmark href=\"%1\" added=\"%2\" modified=\"%2\" visited=\"%2\"%3>\n"
                              "    <info>\n"
                              "      %4\n"
                              "    </info>\n"
                              "  </bookmark>\n")
            .arg(escaped(href), time, declarations(), metadata(path, time, false));
    }

    // The edits that mark an existing bookmark used now, by this application.
    Edits used(const XbelText::Bookmark& entry, const QString& path, const QString& time) const
    {
        // A self-closing element has no end tag, so the end tag's position falls on the end of the
        // whole.
        const bool selfClosing = entry.endTagStart == entry.whole.end;
        if (selfClosing || entry.infoEnd < 0) {
            // startTag() writes only attributes, so a tag with namespace declarations is not
            // rebuilt. The empty result tells add() to insert a new bookmark instead.
            if (entry.declaresNamespaces)
                return {};
            const QString info =
                QStringLiteral("\n    <info>\n      %1\n    </info>\n  ").arg(metadata(path, time, true));
            if (selfClosing)
                return {
                    {entry.whole.start, entry.whole.end, startTag(entry, time) + info + QStringLiteral("</bookmark>")}};
            // The info goes in just before the end tag, after whatever children the bookmark
            // already has.
            return {{entry.startTag.start, entry.startTag.end, startTag(entry, time)},
                    {entry.endTagStart, entry.endTagStart, info}};
        }
        Edits edits;
        if (!entry.declaresNamespaces)
            edits.push_back({entry.startTag.start, entry.startTag.end, startTag(entry, time)});
        // Takes the deepest level that already exists: our own application is replaced with its
        // count raised by one, say 4 to 5; else an application is added to the list, a list to the
        // metadata, or metadata to the info. infoEnd is known to be set here, as its absence was
        // handled above.
        if (entry.ownApplication.start >= 0)
            edits.push_back(
                {entry.ownApplication.start, entry.ownApplication.end, application(time, entry.ownCount + 1, true)});
        else if (entry.applicationsEnd >= 0)
            edits.push_back({entry.applicationsEnd, entry.applicationsEnd,
                             QStringLiteral("  %1\n        ").arg(application(time, 1, true))});
        else if (entry.metadataEnd >= 0)
            edits.push_back(
                {entry.metadataEnd, entry.metadataEnd,
                 QStringLiteral("  <bookmark:applications%1>\n          %2\n        </bookmark:applications>\n      ")
                     .arg(declarations(), application(time, 1, false))});
        else
            edits.push_back(
                {entry.infoEnd, entry.infoEnd, QStringLiteral("  %1\n    ").arg(metadata(path, time, true))});
        return edits;
    }

private:
    const XbelText& m_located;
};

QString applied(const XbelText& located, Edits edits)
{
    // Works from the end of the text to its start, so that a replacement never shifts the offsets
    // still to come: after the edit at 100, the one at 40 still fits.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.start > b.start; });
    QString text = located.text;
    for (const Edit& edit : edits)
        text.replace(edit.start, edit.end - edit.start, edit.text);
    return text;
}

} // namespace

RecentlyUsedFile::RecentlyUsedFile() : RecentlyUsedFile(defaultPath())
{
}

RecentlyUsedFile::RecentlyUsedFile(QString path) : m_path(std::move(path))
{
}

QString RecentlyUsedFile::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/recently-used.xbel");
}

QStringList RecentlyUsedFile::paths(int max) const
{
    const Contents contents = read(m_path);
    QStringList found;
    if (!contents.located)
        return found;
    // Several bookmarks may lead to the same path; the newest one decides its place. An unreadable
    // or damaged file has already given an empty list.
    for (const XbelText::Bookmark* entry : ownEntries(*contents.located)) {
        const QString path = pathOf(entry->href);
        if (found.size() >= max)
            break;
        if (!path.isEmpty() && !found.contains(path))
            found.append(path);
    }
    return found;
}

namespace {
// Reads, changes and replaces the file under the lock; nothing is written
// when the file does not parse or the change leaves it as it was.
bool change(const QString& path, const std::function<Edits(const XbelText&)>& edit)
{
    const QString folder = QFileInfo(path).path();
    // The folder must exist before it can be locked.
    if (!QDir().mkpath(folder))
        return false;
    const FolderLock lock(folder);
    if (!lock.held())
        return false;
    // Read only once the lock is held, or a change made while waiting would be overwritten.
    const Contents contents = read(path);
    if (!contents.located)
        return false;
    const Edits edits = edit(*contents.located);
    // Nothing to change counts as success, so clearing a list without our entries writes no file.
    if (edits.empty())
        return true;
    return replaceWhole(path, applied(*contents.located, edits).toUtf8(), contents.exists);
}
}

bool RecentlyUsedFile::add(const QStringList& paths, int keep)
{
    // The paths come oldest first, so the last ones are kept: of 12 paths with keep at 10, the
    // first two are dropped.
    const QStringList added = paths.mid(std::max<qsizetype>(0, paths.size() - keep));
    return change(m_path, [&](const XbelText& located) {
        const Changes changes(located);
        Edits edits;
        QString inserted;
        QStringList marked;
        // Our entries are told apart by their times, to the millisecond: a
        // path marked now is newer than every entry before it, however fast
        // the marks follow each other.
        QDateTime first = QDateTime::currentDateTimeUtc();
        const auto own = ownEntries(located);
        // Covers a clock set back or a quick second call: with our newest entry at .005 and the
        // clock at .003, the new marks start at .006.
        if (!own.empty() && usedAt(*own.front()) >= first)
            first = usedAt(*own.front()).addMSecs(1);
        for (qsizetype i = 0; i < added.size(); ++i) {
            // Each path is one millisecond later than the one before it, which makes the last path
            // the newest.
            const QString time = timeText(first.addMSecs(i));
            const auto existing = std::find_if(located.bookmarks.begin(), located.bookmarks.end(),
                                               [&](const XbelText::Bookmark& b) { return pathOf(b.href) == added[i]; });
            Edits used = existing == located.bookmarks.end() ? Edits{} : changes.used(*existing, added[i], time);
            // New bookmarks are gathered into one text, inserted by a single edit at the end of
            // the root.
            if (existing == located.bookmarks.end() || used.empty())
                inserted += changes.bookmark(added[i], time);
            edits.insert(edits.end(), used.begin(), used.end());
            marked.append(added[i]);
        }
        // The paths marked now count first, then the old entries from the newest on. With keep at
        // 10 and 3 paths marked, 7 other entries stay and the rest lose our application.
        qsizetype kept = marked.size();
        for (const XbelText::Bookmark* entry : own) {
            if (marked.contains(pathOf(entry->href)))
                continue;
            if (kept < keep)
                ++kept;
            else
                edits.push_back(withoutOwnApplication(located, *entry));
        }
        // Starts the inserted bookmarks on a line of their own when the root's end tag follows
        // other text directly. This edit is always added, so add() rewrites the file even when it
        // inserts no bookmark.
        const bool lineStart = located.rootEnd > 0 && located.text[located.rootEnd - 1] == QLatin1Char('\n');
        edits.push_back({located.rootEnd, located.rootEnd, (lineStart ? QString() : QStringLiteral("\n")) + inserted});
        return edits;
    });
}

bool RecentlyUsedFile::clear()
{
    return change(m_path, [](const XbelText& located) {
        Edits edits;
        // Each removal covers a different bookmark, so the edits can be collected against the same
        // parsed text.
        for (const XbelText::Bookmark* entry : ownEntries(located))
            edits.push_back(withoutOwnApplication(located, *entry));
        return edits;
    });
}

} // namespace chronoscribe

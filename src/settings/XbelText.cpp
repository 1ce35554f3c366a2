/*
 * Decodes a bookmark file and records the character offsets at which its parts begin and end,
 * without altering the text. parse turns the bytes into text and hands it to a Locator, which
 * makes one pass over the XML tokens and fills in the same XbelText. Start and end tags are told
 * apart by nesting depth plus a chain of flags saying which enclosing element the walk is in. A
 * decoding error, an XML error or a foreign root yields nothing at all, never a partial result.
 */
#include "settings/XbelText.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

namespace chronoscribe {

namespace {

// A missing or unreadable attribute gives an invalid QDateTime, not an error.
QDateTime timeOf(const QXmlStreamAttributes& attributes)
{
    return QDateTime::fromString(attributes.value(QLatin1String("modified")).toString(), Qt::ISODateWithMs);
}

// Walks the tokens noting where the elements that a change touches start and end.
class Locator {
public:
    // The text must be set before this runs and stay unchanged during the walk, because the
    // reader's offsets are used as indexes into it.
    Locator(XbelText& located, const QString& applicationName)
        : m_located(located), m_reader(located.text), m_applicationName(applicationName)
    {
    }

    // False for malformed XML, for a root that is refused, or when the root's end was never
    // reached; the positions noted so far are then incomplete.
    bool run()
    {
        int depth = 0;
        bool afterStartTag = false;
        while (!m_reader.atEnd()) {
            const auto token = m_reader.readNext();
            // This is the offset just past the token, so the tag's own '>' stands at end - 1.
            const qsizetype end = m_reader.characterOffset();
            // The reader may have read past a token's start already; no '<'
            // can stand inside a tag, so a tag starts at the last one.
            const qsizetype tagStart = m_located.text.lastIndexOf(QLatin1Char('<'), end - 1);
            // A start is handled before depth grows and an end after it shrinks, so both see the
            // same depth for one element: 0 for the root, 1 for its children.
            if (token == QXmlStreamReader::StartElement) {
                if (!startElement(depth, tagStart))
                    return false;
                ++depth;
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
                // The end of <empty/> has no characters of its own.
                endElement(depth, afterStartTag && m_located.text[end - 2] == QLatin1Char('/') ? end : tagStart);
            }
            afterStartTag = token == QXmlStreamReader::StartElement;
        }
        return !m_reader.hasError() && m_located.rootEnd >= 0;
    }

private:
    // Compares the namespace itself, so a file that binds it to a prefix other than "bookmark" is
    // still understood.
    bool isBookmarkNamespace() const { return m_reader.namespaceUri() == QLatin1String(XbelText::bookmarkNamespace); }

    bool startElement(int depth, qsizetype start)
    {
        const auto name = m_reader.name();
        const QXmlStreamAttributes attributes = m_reader.attributes();
        if (depth == 0) {
            if (name != QLatin1String("xbel") || !m_reader.namespaceUri().isEmpty())
                return false;
            // Both prefixes must be bound to exactly the expected namespaces; one bound to
            // something else counts as not declared.
            bool bookmark = false, mime = false;
            for (const QXmlStreamNamespaceDeclaration& d : m_reader.namespaceDeclarations()) {
                bookmark |= d.prefix() == QLatin1String("bookmark")
                    && d.namespaceUri() == QLatin1String(XbelText::bookmarkNamespace);
                mime |= d.prefix() == QLatin1String("mime")
                    && d.namespaceUri() == QLatin1String(XbelText::mimeNamespace);
            }
            m_located.rootDeclaresPrefixes = bookmark && mime;
        } else if (depth == 1 && name == QLatin1String("bookmark") && m_reader.namespaceUri().isEmpty()) {
            // Only bookmarks directly under the root get here. The entry is stored at once, half
            // filled, and its children complete it through bookmarks.back().
            XbelText::Bookmark entry;
            entry.whole.start = start;
            entry.startTag = {start, m_reader.characterOffset()};
            entry.attributes = attributes;
            entry.declaresNamespaces = !m_reader.namespaceDeclarations().isEmpty();
            entry.href = attributes.value(QLatin1String("href")).toString();
            m_located.bookmarks.push_back(entry);
            m_inBookmark = true;
        } else if (m_inBookmark && depth == 5 && isBookmarkNamespace() && name == QLatin1String("application")
                   && m_inApplications) {
            XbelText::Bookmark& entry = m_located.bookmarks.back();
            // Counts every program's application element, this one's included, so a count of 1
            // with ownApplication set means that no other program is named.
            ++entry.applications;
            // The first element with this name wins; a repeated one is counted but its position is
            // not kept. A missing or unreadable count reads as 0.
            if (attributes.value(QLatin1String("name")) == m_applicationName && entry.ownApplication.start < 0) {
                entry.ownApplication.start = start;
                entry.ownCount = attributes.value(QLatin1String("count")).toInt();
                entry.ownModified = timeOf(attributes);
            }
        }
        // Each flag needs the one before it, so an application is accepted only along the path
        // bookmark, info, metadata of the freedesktop owner, applications. Metadata of another
        // owner never sets its flag, and its contents are passed over.
        m_inInfo |= m_inBookmark && depth == 2 && name == QLatin1String("info");
        m_inMetadata |= m_inInfo && depth == 3 && name == QLatin1String("metadata")
            && attributes.value(QLatin1String("owner")) == QLatin1String("http://freedesktop.org");
        m_inApplications |= m_inMetadata && depth == 4 && isBookmarkNamespace()
            && name == QLatin1String("applications");
        return true;
    }

    // Gets the depth its start tag had, and as start the offset of the end tag, or the offset just
    // past the element when it was written as an empty one.
    void endElement(int depth, qsizetype start)
    {
        if (depth == 0) {
            m_located.rootEnd = start;
            return;
        }
        // Ends outside a top-level bookmark, such as those of a folder, have no entry to update.
        if (!m_inBookmark)
            return;
        XbelText::Bookmark& entry = m_located.bookmarks.back();
        const auto name = m_reader.name();
        if (depth == 1) {
            entry.endTagStart = start;
            entry.whole.end = m_reader.characterOffset();
            // Clears the whole chain so that nothing carries over into the next bookmark.
            m_inBookmark = m_inInfo = m_inMetadata = m_inApplications = false;
        } else if (depth == 2 && m_inInfo && name == QLatin1String("info")) {
            entry.infoEnd = start;
            m_inInfo = false;
        } else if (depth == 3 && m_inMetadata && name == QLatin1String("metadata")) {
            entry.metadataEnd = start;
            m_inMetadata = false;
        } else if (depth == 4 && m_inApplications && name == QLatin1String("applications")) {
            entry.applicationsEnd = start;
            m_inApplications = false;
        } else if (depth == 5 && entry.ownApplication.start >= 0 && entry.ownApplication.end < 0) {
            // Elements at depth 5 cannot contain one another, so the first one to end after the
            // start was noted is that same application element.
            entry.ownApplication.end = m_reader.characterOffset();
        }
    }

    XbelText& m_located;
    QXmlStreamReader m_reader;
    QString m_applicationName;
    // True while the walk is inside the element in question; an inner flag is never set without
    // the outer ones.
    bool m_inBookmark = false;
    bool m_inInfo = false;
    bool m_inMetadata = false;
    bool m_inApplications = false;
};

} // namespace

std::optional<XbelText> XbelText::parse(const QByteArray& bytes, const QString& applicationName)
{
    XbelText located;
    QStringDecoder utf8(QStringDecoder::Utf8);
    located.text = utf8(bytes);
    // Invalid bytes would have become replacement characters, and writing that text back would
    // damage other programs' entries, so the whole file is refused.
    if (utf8.hasError())
        return std::nullopt;
    if (!Locator(located, applicationName).run())
        return std::nullopt;
    return located;
}

} // namespace chronoscribe

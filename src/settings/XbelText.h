#pragma once

#include <QDateTime>
#include <QString>
#include <QXmlStreamAttributes>

#include <optional>
#include <vector>

namespace chronoscribe {

// Where the parts of a freedesktop bookmark file stand in its text, so that
// a change can replace a few characters and keep the rest as written. Only
// what RecentlyUsedFile changes is located; everything else is left as text.
// Offsets are in the characters of the decoded text; -1 where a part is
// missing.
struct XbelText {
    struct Span {
        qsizetype start = -1;
        qsizetype end = -1;
    };
    struct Bookmark {
        Span whole;
        Span startTag;
        qsizetype endTagStart = -1; // == whole.end when written <bookmark/>
        QXmlStreamAttributes attributes;
        // The start tag declares namespaces of its own: it is kept as written.
        bool declaresNamespaces = false;
        QString href;
        // The end tags of <info>, of the freedesktop <metadata> and of its
        // <bookmark:applications>, where new parts go in.
        qsizetype infoEnd = -1;
        qsizetype metadataEnd = -1;
        qsizetype applicationsEnd = -1;
        int applications = 0;
        // This application's <bookmark:application>.
        Span ownApplication;
        int ownCount = 0;
        QDateTime ownModified;
    };

    QString text;
    qsizetype rootEnd = -1; // the start of </xbel>
    // The root declares the usual prefixes "bookmark" and "mime".
    bool rootDeclaresPrefixes = false;
    std::vector<Bookmark> bookmarks;

    // The file's bytes located, or nothing when they are not a well-formed
    // bookmark file in UTF-8 (such a file is never written over).
    static std::optional<XbelText> parse(const QByteArray& bytes, const QString& applicationName);

    static constexpr const char* bookmarkNamespace = "http://www.freedesktop.org/standards/desktop-bookmarks";
    static constexpr const char* mimeNamespace = "http://www.freedesktop.org/standards/shared-mime-info";
};

} // namespace chronoscribe

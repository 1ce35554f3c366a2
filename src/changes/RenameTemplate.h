#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace chronoscribe {

// A file name made of a photo's date: %Y (4 digits), %m, %d, %H, %M, %S
// (2 digits each), %f (the sub-seconds, "0" when the photo has none), %c (the
// counter that tells apart photos whose names would be the same), %% (a "%");
// every other character stands for itself. The photo's extension is kept
// after it.
class RenameTemplate {
public:
    // nullopt and *error for a template with a field it does not know, or
    // one whose names could leave the folder ("/", NUL, "." or "..").
    static std::optional<RenameTemplate> parse(const QString& text, QString* error);

    // The name without extension. The counter, 0 for a name that is free,
    // makes "_2", "_3" ... where %c stands, or at the end when it stands
    // nowhere.
    QString baseName(const QDateTime& time, const QString& subSeconds, int counter) const;

    // A name a file may have in its folder: no "/" or NUL, not empty, "."
    // or "..", and at most 255 bytes in UTF-8, as Linux file systems take.
    static bool isValidFileName(const QString& name);

private:
    explicit RenameTemplate(QString text) : m_text(std::move(text)) {}

    QString m_text;
    bool m_hasCounter = false;
};

} // namespace chronoscribe

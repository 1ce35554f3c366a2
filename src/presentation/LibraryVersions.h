#pragma once

#include <QList>
#include <QString>

namespace chronoscribe {

// The libraries the programs stand on, with the versions loaded at run time
// (which can be newer than those built against). A library that cannot be
// loaded has an empty version.
struct LibraryVersion {
    QString name;
    QString version;
};

QList<LibraryVersion> libraryVersions();

} // namespace chronoscribe

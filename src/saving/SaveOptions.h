#pragma once

#include "saving/DateWriter.h"
#include "saving/ModificationTime.h"

#include <QString>

namespace chronoscribe {

// How a save writes, chosen by whoever asks for it: nothing here is read
// from the process or its settings while the save runs.
struct SaveOptions {
    // The save as the journal's history names it.
    QString command = windowCommand();
    DateWriter::Flush flush = DateWriter::Flush::Now;
    ModificationTime::Mode mtime = ModificationTime::Mode::Now;

    static QString windowCommand() { return QStringLiteral("window save"); }
};

} // namespace chronoscribe

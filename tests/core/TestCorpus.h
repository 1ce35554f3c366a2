#pragma once

// The sample photos of the corpus and what ExifTool reads from each.

#include <QString>
#include <QStringList>

#include <vector>

struct TestCorpusPhoto {
    QString file;                        // relative to the corpus folder
    QString original, digitized, edited; // "-" when ExifTool found none
    QStringList dates() const { return {original, digitized, edited}; }
};

QString testCorpusDir();
// Every row of exiftool-expected.tsv. A table that is missing or empty, or
// names a photo that is missing, fails the test that asks.
std::vector<TestCorpusPhoto> testCorpusPhotos();

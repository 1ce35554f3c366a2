/*
 * Reads the expected dates row by row and checks that each photo it keeps exists. ADD_FAILURE
 * marks the test failed without stopping it, so the caller still gets the rows read.
 */
#include "TestCorpus.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

QString testCorpusDir()
{
    return QDir::cleanPath(QStringLiteral(CHS_CORPUS_DIR));
}

std::vector<TestCorpusPhoto> testCorpusPhotos()
{
    std::vector<TestCorpusPhoto> rows;
    QFile tsv(testCorpusDir() + "/exiftool-expected.tsv");
    if (!tsv.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << qPrintable(tsv.fileName());
        return rows;
    }
    tsv.readLine();
    while (!tsv.atEnd()) {
        // trimmed() also strips trailing tabs, so a row with an empty last column has fewer than
        // four fields and is skipped.
        const QStringList f = QString::fromUtf8(tsv.readLine()).trimmed().split('\t');
        if (f.size() < 4)
            continue;
        rows.push_back({f[0], f[1], f[2], f[3]});
        if (!QFile::exists(testCorpusDir() + '/' + rows.back().file))
            ADD_FAILURE() << "the sample photo " << qPrintable(rows.back().file) << " is missing";
    }
    if (rows.empty())
        ADD_FAILURE() << "no sample photos listed in " << qPrintable(tsv.fileName());
    return rows;
}

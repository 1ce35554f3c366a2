#include "TestCorpus.h"

#include <QDir>
#include <QFile>

QString testCorpusDir()
{
    return QDir::cleanPath(QStringLiteral(CHS_CORPUS_DIR));
}

std::vector<TestCorpusPhoto> testCorpusPhotos()
{
    std::vector<TestCorpusPhoto> rows;
    QFile tsv(testCorpusDir() + "/exiftool-expected.tsv");
    if (!tsv.open(QIODevice::ReadOnly))
        return rows;
    tsv.readLine();
    while (!tsv.atEnd()) {
        const QStringList f = QString::fromUtf8(tsv.readLine()).trimmed().split('\t');
        if (f.size() >= 4)
            rows.push_back({f[0], f[1], f[2], f[3]});
    }
    return rows;
}

/*
 * Runs exiftool through testRunProcess() and derives the text, JSON and single-tag forms from the
 * bytes of testExiftoolBytes(), which passes on neither the exit status nor the error text.
 */
#include "TestExiftool.h"

#include "TestProcess.h"

#include <QJsonDocument>

QByteArray testExiftoolBytes(const QStringList& arguments)
{
    const TestProcessRun run = testRunProcess(QStringLiteral("exiftool"), arguments);
    return run.finished ? run.out : QByteArray();
}

QString testExiftoolOutput(const QStringList& arguments)
{
    return QString::fromUtf8(testExiftoolBytes(arguments)).trimmed();
}

QJsonArray testExiftoolJson(const QStringList& arguments)
{
    return QJsonDocument::fromJson(testExiftoolBytes(arguments)).array();
}

QByteArray testExiftoolBinary(const QString& tag, const QString& path)
{
    return testExiftoolBytes({"-b", '-' + tag, path});
}

QJsonObject testExiftoolEveryTag(const QString& path)
{
    // The groups left out hold what differs between copies of a photo, such as the file's name and
    // modification time.
    const QJsonArray rows = testExiftoolJson({"-j", "-G1", "-a", "-s", "-x", "System:all", "-x", "ExifTool:all", path});
    return rows.isEmpty() ? QJsonObject() : rows[0].toObject();
}

/*
 * Runs a program to its end or its time-out and collects what it printed, turning each outcome
 * into a TestProcessRun that the caller can compare.
 */
#include "TestProcess.h"

#include <QProcess>

TestProcessText::TestProcessText(const TestProcessRun& run)
    : finished(run.finished), status(run.status), out(QString::fromUtf8(run.out)), err(QString::fromUtf8(run.err))
{
}

TestProcessRun testRunProcess(const QString& program, const QStringList& arguments, const TestProcessOptions& options)
{
    QProcess process;
    process.setProcessEnvironment(options.environment);
    process.setWorkingDirectory(options.workingFolder);
    process.start(program, arguments);
    // Starting and finishing each get the full time-out.
    if (!process.waitForStarted(options.timeoutMilliseconds))
        return {false, -1, {}, program.toUtf8() + " did not start: " + process.errorString().toUtf8()};
    if (!options.input.isEmpty())
        process.write(options.input);
    // Closed even without input, as a program that reads to the end of its standard input would
    // otherwise wait until the time-out.
    process.closeWriteChannel();
    TestProcessRun run;
    run.finished = process.waitForFinished(options.timeoutMilliseconds);
    if (!run.finished) {
        process.kill();
        // Lets the killed program end before its output is read, so what it printed until then is
        // kept.
        process.waitForFinished();
    }
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    if (!run.finished)
        run.err += "did not finish within " + QByteArray::number(options.timeoutMilliseconds / 1000) + " s";
    else
        run.status = process.exitStatus() == QProcess::CrashExit ? -2 : process.exitCode();
    return run;
}

#pragma once

// Runs another program to the end, as the tests run the command-line tool,
// exiftool and the shell: with arguments, an environment, standard input and
// a time-out, and gives back what it printed.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct TestProcessOptions {
    // The test's own environment unless another is given.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QByteArray input;      // written to its standard input, which is then closed
    QString workingFolder; // the test's own when empty
    // A program still running then is killed: a run that hangs fails, and
    // does not keep the test waiting for ever.
    int timeoutMilliseconds = 120000;
};

struct TestProcessRun {
    bool finished = false; // false when it could not start or was killed at the time-out
    // The exit code; -2 after a crash (so that no signal passes for an exit
    // code), -1 when it did not finish.
    int status = -1;
    QByteArray out, err;
};

// The same run with its output decoded as UTF-8, for tests that compare texts.
struct TestProcessText {
    TestProcessText() = default;
    TestProcessText(const TestProcessRun& run);
    bool finished = false;
    int status = -1;
    QString out, err;
};

TestProcessRun testRunProcess(const QString& program, const QStringList& arguments,
                              const TestProcessOptions& options = {});

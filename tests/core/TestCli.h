#pragma once

// chronoscribe-cli run as its own process, as a user runs it, optionally on a
// disk that fails on purpose.

#include "TestProcess.h"

#include <QProcessEnvironment>
#include <QStringList>

#include <map>

using TestCliRun = TestProcessRun;
TestCliRun testRunCli(const QStringList& arguments, const TestProcessOptions& options = {});

// The environment with the failing disk (tests/shim/failing_disk.cpp)
// preloaded; its variables say which writes or flushes fail.
QProcessEnvironment testFailingDiskEnvironment(QProcessEnvironment environment);

// The tool with its journal in the state folder; a positive killAt makes the
// preloaded failing disk kill it before that write of a photo, and the other
// variables are set as given (CHS_FAIL_... preloads the failing disk too).
TestCliRun testCliIn(const QString& state, const QStringList& arguments, int killAt = 0,
                     const std::map<QString, QString>& variables = {}, const QString& workingFolder = {});

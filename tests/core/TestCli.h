#pragma once

// chronoscribe-cli run as its own process, as a user runs it, optionally on a
// disk that fails on purpose.

#include "TestProcess.h"

#include <QProcessEnvironment>
#include <QStringList>

using TestCliRun = TestProcessRun;
TestCliRun testRunCli(const QStringList& arguments, const TestProcessOptions& options = {});

// The environment with the failing disk (tests/shim/failing_disk.cpp)
// preloaded; its variables say which writes or flushes fail.
QProcessEnvironment testFailingDiskEnvironment(QProcessEnvironment environment);

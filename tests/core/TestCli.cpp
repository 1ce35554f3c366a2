/*
 * Runs the command line tool as a child process with an environment built for the test. The
 * system's variables come first, then the state folder, the caller's variables and the kill count,
 * so a later one replaces an earlier one of the same name.
 */
#include "TestCli.h"

TestCliRun testRunCli(const QStringList& arguments, const TestProcessOptions& options)
{
    return testRunProcess(QStringLiteral(CHS_CLI_PATH), arguments, options);
}

QProcessEnvironment testFailingDiskEnvironment(QProcessEnvironment environment)
{
    environment.insert("LD_PRELOAD", CHS_FAILING_DISK_PATH);
    // A sanitized build wants its runtime first; the preloaded calls only pass through.
    const QString asan = environment.value("ASAN_OPTIONS");
    // The option is appended to those already set: "a=1" becomes "a=1:verify_asan_link_order=0".
    environment.insert("ASAN_OPTIONS", (asan.isEmpty() ? QString() : asan + ':') + "verify_asan_link_order=0");
    return environment;
}

TestCliRun testCliIn(const QString& state, const QStringList& arguments, int killAt,
                     const std::map<QString, QString>& variables, const QString& workingFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_STATE_HOME", state);
    bool failing = false;
    for (const auto& [name, value] : variables) {
        environment.insert(name, value);
        failing = failing || name.startsWith("CHS_FAIL_") || name.startsWith("CHS_KILL_");
    }
    if (killAt > 0)
        environment.insert("CHS_KILL_PWRITE", QString::number(killAt));
    // Preloading comes last, so that an ASAN_OPTIONS among the caller's variables is extended, not
    // overwritten.
    if (killAt > 0 || failing)
        environment = testFailingDiskEnvironment(environment);
    TestProcessOptions options;
    options.environment = environment;
    options.workingFolder = workingFolder;
    return testRunCli(arguments, options);
}

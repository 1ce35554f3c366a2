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
    environment.insert("ASAN_OPTIONS", (asan.isEmpty() ? QString() : asan + ':') + "verify_asan_link_order=0");
    return environment;
}

// The runner the tests start other programs with: what it hands over and
// gives back, and the runs that must not pass for a clean exit (a crash, a
// program that hangs, one that cannot start).

#include "TestProcess.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

TEST(TestProcess, HandsOverInputEnvironmentAndFolderAndGivesBackBothOutputs)
{
    TestProcessOptions options;
    options.input = "typed\n";
    options.environment.insert("CHS_TEST_WORD", "given");
    options.workingFolder = "/";
    const TestProcessRun run = testRunProcess(
        "/bin/sh", {"-c", "read line; echo \"$line $CHS_TEST_WORD $(pwd)\"; echo said >&2; exit 3"}, options);
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "typed given /\n");
    EXPECT_EQ(run.err, "said\n");
    const TestProcessText text = run;
    EXPECT_EQ(text.out, QStringLiteral("typed given /\n"));
}

TEST(TestProcess, ACrashAHangAndAMissingProgramNeverPassForAnExit)
{
    const TestProcessRun crashed = testRunProcess("/bin/sh", {"-c", "kill -SEGV $$"});
    EXPECT_TRUE(crashed.finished);
    EXPECT_EQ(crashed.status, -2);

    TestProcessOptions briefly;
    briefly.timeoutMilliseconds = 300;
    QElapsedTimer clock;
    clock.start();
    const TestProcessRun hung = testRunProcess("/bin/sleep", {"30"}, briefly);
    EXPECT_LT(clock.elapsed(), 10000) << "the hanging program was not killed";
    EXPECT_FALSE(hung.finished);
    EXPECT_EQ(hung.status, -1);
    EXPECT_TRUE(hung.err.contains("did not finish")) << hung.err.constData();

    const TestProcessRun missing = testRunProcess("/no/such/program", {});
    EXPECT_FALSE(missing.finished);
    EXPECT_EQ(missing.status, -1);
    EXPECT_TRUE(missing.err.contains("did not start")) << missing.err.constData();
}

#include "resources/Version.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

// Both programs answer --version with the number CMake configured, and the
// desktop application does so without a display: a platform that cannot be
// loaded would abort it if it made its QApplication first.
TEST(Version, BothProgramsPrintTheOneVersionWithoutAWindow)
{
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                    .match(QString::fromLatin1(chronoscribe::versionText))
                    .hasMatch())
        << chronoscribe::versionText;
    const struct {
        const char* program;
        const char* name;
    } programs[] = {{CHS_CLI_PATH, "chronoscribe-cli"}, {CHS_APP_PATH, "chronoscribe"}};
    for (const auto& program : programs) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "no-such-platform");
        process.setProcessEnvironment(environment);
        process.start(QString::fromLatin1(program.program), {"--version"});
        ASSERT_TRUE(process.waitForFinished(20000)) << program.name;
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << program.name;
        EXPECT_EQ(process.exitCode(), 0) << program.name << ": " << process.readAllStandardError().constData();
        EXPECT_EQ(process.readAllStandardOutput().toStdString(),
                  std::string(program.name) + " " + chronoscribe::versionText + "\n");
    }
}

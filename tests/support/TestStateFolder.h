#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test gets a state folder of its own ($XDG_STATE_HOME, where the save
// journal lives), made before it starts and removed after it: no test
// touches the user's real journal, and a save one test leaves unfinished
// never keeps another from saving.
class TestStateFolder : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        const QString folder = m_root.path() + QStringLiteral("/state%1").arg(++m_count);
        QDir().mkpath(folder);
        qputenv("XDG_STATE_HOME", QFile::encodeName(folder));
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        QDir(QFile::decodeName(qgetenv("XDG_STATE_HOME"))).removeRecursively();
    }

    static void install() { ::testing::UnitTest::GetInstance()->listeners().Append(new TestStateFolder); }

private:
    QTemporaryDir m_root;
    int m_count = 0;
};

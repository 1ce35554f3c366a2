#include <QCoreApplication>
#include <gtest/gtest.h>

// One application object for the whole run: image decoding and the settings
// store look for plugins and paths through it.
int main(int argc, char** argv)
{
    QCoreApplication::setOrganizationName("Chronoscribe");
    QCoreApplication::setApplicationName("ChronoscribeTests");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The tests' own start: a Qt application on the offscreen platform unless
// another is asked for, a profile (recent files) of their own, and the
// program's resources.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "framework/core/Resources.h"
#include "res/Resources.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir profile;
    qputenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);

    QApplication qtApp(argc, argv);
    AfxSetResources(MirvakResources());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

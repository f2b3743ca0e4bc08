// The view tests need a QApplication; they run on Qt's offscreen platform
// unless QT_QPA_PLATFORM names another.
#include <gtest/gtest.h>

#include <QApplication>

#include "framework/core/Resources.h"
#include "res/Resources.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AfxSetResources(MirvakResources());
    return RUN_ALL_TESTS();
}

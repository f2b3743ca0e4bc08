// The main window's tests: one QApplication for all of them, with a profile
// of its own in a temporary folder, so that no test reads or changes the
// user's list of recent files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>

#include <cstdio>

#include "framework/core/Resources.h"
#include "res/Resources.h"

namespace {

QtMessageHandler g_qtMessages = nullptr;

// The offscreen platform says for every window what it cannot do (raise,
// grab the keyboard, ...); that is no news for these tests.
void QuietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    g_qtMessages(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();  // lists, runs nothing

    // Before Qt looks up where profiles live.
    QTemporaryDir profile;
    if (!profile.isValid()) {
        std::fprintf(stderr, "no temporary folder for the profile\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit());

    g_qtMessages = qInstallMessageHandler(QuietPlatform);
    QApplication qtApp(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mirvak"));
    // The tests close the main window without ending; the program itself
    // ends when its window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    AfxSetResources(MirvakResources());
    return RUN_ALL_TESTS();
}

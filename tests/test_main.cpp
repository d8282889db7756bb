// Starts the application on the offscreen platform unless a platform is
// chosen already, then runs the tests. The program's settings go to a
// folder of the run's own, never to the user's.
#include "vcl/Application.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    application.SetTitle("Corvane's RSA Encrypter/Decrypter Program");
    return RUN_ALL_TESTS();
}

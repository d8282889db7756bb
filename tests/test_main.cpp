// Starts the application on the offscreen platform unless a platform is
// chosen already, then runs the tests.
#include "Application.h"

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    application.SetTitle("Corvane's RSA Encrypter/Decrypter Program");
    return RUN_ALL_TESTS();
}

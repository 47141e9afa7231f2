#include "forms/Application.h"

#include <QLocale>
#include <gtest/gtest.h>

// GUI tests run the real widgets on Qt's offscreen platform under one application object.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    // American English, whatever the machine's language: the tests of other languages set theirs.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Application->Initialize();
    return RUN_ALL_TESTS();
}

// Runs the tests inside a Qt application that opens no real window.
#include "driver/hands.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    pindle::prepareForNoWindow();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

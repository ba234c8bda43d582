#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>
#ifdef OB_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
// The engine tests link no Qt Widgets: pixmaps and painters need only the Gui application.
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#ifdef OB_PROGRAM_STYLE
#include <QStyleFactory>

#include "widgets/OBStyle.h"
#endif

int main(int argc, char** argv)
{
    // Test discovery lists the tests without a display; a run gets an offscreen one.
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            listing = true;
    if (listing)
        return RUN_ALL_TESTS();
    TestApplication app(argc, argv);
#ifdef OB_PROGRAM_STYLE
    QApplication::setStyle(new COBStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
#endif
    return RUN_ALL_TESTS();
}

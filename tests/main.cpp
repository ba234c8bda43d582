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
// The window tests' binary: its windows' style, and its file dialogs' documents folder.
#include <QStyleFactory>
#include <QTemporaryDir>

#include "patch/OBFileDialogs.h"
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
    // A dialog without a folder of its own starts in the user's documents: the tests' user is
    // a folder of the run's own, so nothing a test saves from a dialog lands in a real home.
    QTemporaryDir documents;
    if (!documents.isValid())
        return 1;
    SetOBFileDialogDocuments(documents.path());
#endif
    return RUN_ALL_TESTS();
}

#include <QApplication>

#include <memory>

#include "frame/OBMemory.h"
#include "mainwindow/Orbena.h"
#include "frame/OBLanguageListener.h"
#include "widgets/OBEntry.h"
#include "widgets/QtTranslation.h"

int main(int argc, char* argv[])
{
    TuneProcessHeap();  // before anything allocates: see OBMemory.h
    QApplication app(argc, argv);
    // Qt's own dialogs follow the language of the word tables, from the settings or the options.
    SetOBLanguageListener([](int language) { UseQtTranslation(language); });
    // The main window lives until the process ends; it shows itself once the start wizard
    // has finished and the initialisation has run.
    std::unique_ptr<orbena::Orbena> window;
    return RunProgramEntry(app, SOFT_ORBENA, [&window](const QString& project) -> QWidget* {
        window = std::make_unique<orbena::Orbena>(project);
        return nullptr;
    });
}

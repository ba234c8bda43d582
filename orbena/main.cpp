#include <QApplication>

#include <memory>

#include "frame/OBMemory.h"
#include "mainwindow/Orbena.h"
#include "widgets/OBEntry.h"

int main(int argc, char* argv[])
{
    TuneProcessHeap();  // before anything allocates: see OBMemory.h
    QApplication app(argc, argv);
    // The main window lives until the process ends; it shows itself once the start wizard
    // has finished and the initialisation has run.
    std::unique_ptr<orbena::Orbena> window;
    return RunProgramEntry(app, SOFT_ORBENA, [&window](const QString& project) -> QWidget* {
        window = std::make_unique<orbena::Orbena>(project);
        return nullptr;
    });
}

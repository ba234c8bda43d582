#include <QApplication>
#include <QMainWindow>

#include "frame/OBMemory.h"
#include "widgets/OBEntry.h"

int main(int argc, char* argv[])
{
    TuneProcessHeap();  // before anything allocates: see OBMemory.h
    QApplication app(argc, argv);
    return RunProgramEntry(app, SOFT_ORBENA, [](const QString&) -> QWidget* {
        auto* window = new QMainWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(_OEM_APP_NAME_);
        window->resize(1000, 700);
        return window;
    });
}

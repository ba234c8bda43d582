#include <QApplication>

#include "Tasmo.h"
#include "frame/OBMemory.h"
#include "widgets/OBEntry.h"

int main(int argc, char* argv[])
{
    TuneProcessHeap();  // before anything allocates: see OBMemory.h
    QApplication app(argc, argv);
    // The window writes its settings and leaves the server when it is destroyed.
    QWidget* window = nullptr;
    CProgramEntryOptions options;
    options.createdWindow = &window;
    const int code = RunProgramEntry(
        app, SOFT_TASMO, [](const QString&) -> QWidget* { return new tasmo::Tasmo; }, options);
    delete window;
    return code;
}

#include <cstdlib>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "frame/OBMemory.h"

int main(int argc, char** argv)
{
    // The main window's bench builds widgets: offscreen unless a platform is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TuneProcessHeap();     // the programs' heap, as their entry sets it
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}

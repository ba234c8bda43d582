#include <QApplication>
#include <benchmark/benchmark.h>

#include "frame/OBMemory.h"

// Windows paint offscreen: run with QT_QPA_PLATFORM=offscreen.
int main(int argc, char** argv)
{
    TuneProcessHeap();     // the programs' heap, as their entry sets it
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}

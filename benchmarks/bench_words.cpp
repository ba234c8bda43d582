#include <benchmark/benchmark.h>

#include "frame/OBResources.h"
#include "frame/OBTranslate.h"

// Word look-ups happen on every language refresh of every window.
static void BM_GetOBWord(benchmark::State& state)
{
    InitOBResources();
    COBTranslate::Init(QStringLiteral(":/Dravik/Resources/"));
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(COBTranslate::GetOBWord(n));
        n = (n + 1) % 688;
    }
}
BENCHMARK(BM_GetOBWord);

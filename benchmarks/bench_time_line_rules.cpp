#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "show/SceneTimeBlock.h"
#include "show/TimeLine.h"
#include "show/TimeLineRules.h"
#include "show/TimeMarker.h"

namespace {

// One line of `count` blocks in reverse time order (the worst order for a walk that expects
// sorted input), every other one open, as a hand-made project could list them.
std::unique_ptr<CTimeLine> BuildLine(int count)
{
    std::unique_ptr<CTimeLine> line(new CTimeLine(QStringLiteral("L"), LINE_SCENE));
    for (int i = 0; i < count; ++i) {
        auto* block = new CSceneTimeBlock;
        block->start = (count - i) * TimeLineRules::kTimeStep;
        block->length = i % 2 ? -1 : 3 * TimeLineRules::kTimeStep;
        line->blocks.append(block);
    }
    return line;
}

} // namespace

// The rules run on the tab shown at open and after every edit of a line.
static void BM_TimeLineRules_UpdateLineBlocks(benchmark::State& state)
{
    const std::unique_ptr<CTimeLine> line = BuildLine(int(state.range(0)));
    for (auto _ : state) {
        TimeLineRules::UpdateLineBlocks(line.get());
        benchmark::DoNotOptimize(line->blocks.first()->stop);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TimeLineRules_UpdateLineBlocks)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// As many markers as blocks, every block on a marker's time.
static void BM_TimeLineRules_UpdateMarkers(benchmark::State& state)
{
    const int count = int(state.range(0));
    const std::unique_ptr<CTimeLine> line = BuildLine(count);
    std::vector<std::unique_ptr<CTimeMarker>> owned;
    QList<CTimeMarker*> markers;
    for (int i = 1; i <= count; ++i) {
        owned.emplace_back(new CTimeMarker(i * TimeLineRules::kTimeStep, -1));
        markers.append(owned.back().get());
    }
    for (auto _ : state) {
        TimeLineRules::UpdateMarkers({line.get()}, markers);
        benchmark::DoNotOptimize(line->blocks.first()->startMarker);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TimeLineRules_UpdateMarkers)->Arg(100000)->Unit(benchmark::kMillisecond);

/*
 * Builds synthetic show documents in memory and times saving, checking and loading them.
 * BuildScene supplies the same content to each benchmark, with the step count taken from the
 * benchmark argument. Building, and for the read benchmarks the initial save to a temporary
 * directory, happens before the timed loop, so the figures cover just the operation under test.
 */
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "fixtures/DravikFile.h"

namespace {

// A project-like document: one scene of `steps` steps over 32 fixtures of 16 channels.
void BuildScene(CDravikFile& doc, int steps)
{
    doc.Init();
    doc.InsertPages(1);
    doc.InsertPage("Scenes");
    doc.InsertScenes(1);
    doc.InsertScene("Big");
    doc.InsertSteps(steps);
    QList<int> ids;
    // Addition binds tighter than <<, so each pass appends two entries, f + 1 and then 16: the
    // list runs 1, 16, 2, 16 up to 32, 16.
    for (int f = 0; f < 32; ++f)
        ids << f + 1 << 16;
    QByteArray levels(32 * 16, '\0');
    for (int s = 0; s < steps; ++s) {
        // The cast keeps the low eight bits, so step 0 is all zeros, step 1 counts 0 to 255 twice
        // over the 512 bytes, and step 256 is all zeros again.
        for (int i = 0; i < levels.size(); ++i)
            levels[i] = char(i * s);
        doc.InsertStep(s, 1000);
        doc.InsertStepData(ids, levels);
    }
}

} // namespace

// Saving a large show, compressed.
static void BM_WriteProject(benchmark::State& state)
{
    QTemporaryDir dir;
    CDravikFile doc;
    BuildScene(doc, int(state.range(0)));
    const QString path = dir.path() + "/show.xk3";
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.Write(path, true));
}
BENCHMARK(BM_WriteProject)->Arg(1000)->Unit(benchmark::kMillisecond);

// The check a save makes of the finished text before it writes it: the reader's own.
static void BM_CheckProjectText(benchmark::State& state)
{
    CDravikFile doc;
    BuildScene(doc, int(state.range(0)));
    QByteArray text;
    doc.ToByteArray(text, 1);
    QString message;
    for (auto _ : state)
        benchmark::DoNotOptimize(COBFile::IsReadable(text, message));
    state.counters["text_MB"] = double(text.size()) / (1024 * 1024);
}
BENCHMARK(BM_CheckProjectText)->Arg(1000)->Unit(benchmark::kMillisecond);

// Opening it and walking every step the way the readers do (Seek by index, then back).
static void BM_ReadProjectSteps(benchmark::State& state)
{
    QTemporaryDir dir;
    const int steps = int(state.range(0));
    {
        CDravikFile doc;
        BuildScene(doc, steps);
        doc.Write(dir.path() + "/show.xk3", true);
    }
    for (auto _ : state) {
        CDravikFile doc;
        QString message;
        doc.Read(dir.path() + "/show.xk3", message);
        doc.Seek("OBPages");
        doc.Seek("OBPage");
        doc.Seek("OBScenes");
        doc.Seek("OBScene");
        doc.Seek("OBSteps");
        QByteArray levels;
        // Ends when Seek finds no step at index i.
        for (int i = 0; doc.Seek("OBStep", i); ++i) {
            doc.Seek("SData");
            QString text;
            doc.GetParam("SLvl", text);
            doc.ReadCompressedDmxBuffer(levels, text);
            // Two moves up, out of SData and then OBStep, so that the next indexed Seek starts
            // from OBSteps again.
            doc.Seek("..");
            doc.Seek("..");
        }
        benchmark::DoNotOptimize(levels);
    }
}
BENCHMARK(BM_ReadProjectSteps)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// Same load without the walk; subtracting it from BM_ReadProjectSteps at equal step counts
// estimates the cost of seeking and decoding.
static void BM_ReadOnly(benchmark::State& state)
{
    QTemporaryDir dir;
    {
        CDravikFile doc;
        BuildScene(doc, int(state.range(0)));
        doc.Write(dir.path() + "/show.xk3", true);
    }
    for (auto _ : state) {
        CDravikFile doc;
        QString message;
        benchmark::DoNotOptimize(doc.Read(dir.path() + "/show.xk3", message));
    }
}
BENCHMARK(BM_ReadOnly)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

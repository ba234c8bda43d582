#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fixtures/OBFile.h"
#include "frame/IniFile.h"
#include "support/ShowKit.h"

// The largest projects the readers accept, each at one of their limits (and one at all of
// them together), opened into a show of the most universes the settings allow and saved
// again. Each runs in a process of its own, so that its peak memory is its own: the goal is
// 1 GB and 30 s on one core for any file the limits accept. Reported: the open and the save
// in seconds, and the memory the process grew by at its peak.

namespace {

enum { UNIVERSES = CIniFile::MAX_UNIVERSES };

const QByteArray kHead = "<OBFile Version=\"2.0\">";
const QByteArray kTail = "</OBFile>";

QByteArray Repeat(const QByteArray& piece, int times) { return piece.repeated(times); }

// Elements of `perElement` attributes each, `elements` of them.
QByteArray AttributeElements(int elements, int perElement)
{
    QByteArray element = "<a";
    for (int i = 0; i < perElement; ++i)
        element += " a" + QByteArray::number(i) + "=\"1\"";
    element += "/>";
    return Repeat(element, elements);
}

QByteArray Scenes(int count, const QByteArray& name)
{
    return "<OBScenes>" + Repeat("<OBScene OBName=\"" + name + "\"/>", count) + "</OBScenes>";
}

QByteArray Buttons(int count)
{
    return "<OBTriggerButtons>" + Repeat("<OBTriggerButton OBName=\"B\"/>", count) + "</OBTriggerButtons>";
}

QByteArray Pages(const QByteArray& body) { return "<OBPages>" + body + "</OBPages>"; }

QByteArray Elements()
{
    return kHead + Repeat("<a/>", COBFile::kMaxElements - 1) + kTail;
}

QByteArray Attributes()
{
    const int per = COBFile::kMaxAttributesPerElement;
    return kHead + AttributeElements(int(COBFile::kMaxAttributes / per) - 1, per) + kTail;
}

QByteArray ManyScenes() { return kHead + Pages("<OBPage OBName=\"P\">" + Scenes(20000, "S") + "</OBPage>") + kTail; }

QByteArray ManyPages() { return kHead + Pages(Repeat("<OBPage OBName=\"P\"/>", 1000)) + kTail; }

QByteArray ManyButtons() { return kHead + Pages("<OBPage OBName=\"P\">" + Buttons(20000) + "</OBPage>") + kTail; }

// The text limit spent on scene names. Saved again, each scene's keys beside its name take
// the text past the limit: that save is refused (saved = 0) and leaves the file as it was.
QByteArray LongNames()
{
    const int nameBytes = int(COBFile::kMaxDocumentSize / 20000) - 64;
    return kHead + Pages("<OBPage OBName=\"P\">" + Scenes(20000, QByteArray(nameBytes, 'n')) + "</OBPage>") + kTail;
}

// Every count at its limit in one file: pages, scenes on them, buttons, and the elements
// and attributes left filled with elements the readers skip.
QByteArray Together()
{
    QByteArray pages;
    for (int p = 0; p < 1000; ++p)
        pages += "<OBPage OBName=\"P\">" + Scenes(20, "S") + Buttons(20) + "</OBPage>";
    const int used = 1000 * (1 + 2 + 20 + 20) + 3;
    const int per = 100;
    const int attributeElements = int((COBFile::kMaxAttributes - 1000 * 41) / per) - 1;
    return kHead + Pages(pages) + AttributeElements(attributeElements, per)
           + Repeat("<a/>", COBFile::kMaxElements - used - attributeElements - 10) + kTail;
}

// The time lines at their limits, as empty elements (the smallest text that opens): the
// save writes each element with all its attributes, so the save holds far more than the
// open did. Sound lines, whose blocks write the most attributes.
QByteArray TimeShow(const QByteArray& tabs) { return kHead + "<OBTimeShow>" + tabs + "</OBTimeShow>" + kTail; }

QByteArray SoundLine(int blocks)
{
    return "<OBTimeLine Type=\"1\"><OBTimeBlocks>" + Repeat("<OBTimeBlock/>", blocks) + "</OBTimeBlocks></OBTimeLine>";
}

QByteArray TimeBlocks() { return TimeShow("<OBTimeLines>" + SoundLine(100000) + "</OBTimeLines>"); }

// The same blocks as the save writes them, every attribute present: what the saved file
// costs to open again.
QByteArray TimeBlocksSaved()
{
    const QByteArray block = "<OBTimeBlock OBTBFc=\"4000\" OBTBFile=\"\" OBTBFilter=\"0\" OBTBFz=\"0\" OBTBLen=\"-1\""
                             " OBTBMediaLen=\"-1\" OBTBMediaLoop=\"1\" OBTBStart=\"-1\" OBTBStereo=\"0\" OBTBStop=\"-1\"/>";
    return TimeShow("<OBTimeLines><OBTimeLine Type=\"1\"><OBTimeBlocks>" + Repeat(block, 100000)
                    + "</OBTimeBlocks></OBTimeLine></OBTimeLines>");
}

QByteArray TimeTabs() { return TimeShow(Repeat("<OBTimeLines/>", 1000)); }

QByteArray TimeMarkers()
{
    return TimeShow("<OBTimeLines><OBTimeMarkers>" + Repeat("<OBTimeMarker/>", 20000) + "</OBTimeMarkers></OBTimeLines>");
}

// Every time-line count at its limit: 1000 tabs of 10 sound lines of 10 blocks, and
// 20 markers on each tab.
QByteArray TimeTogether()
{
    const QByteArray tab = "<OBTimeLines>" + Repeat(SoundLine(10), 10) + "<OBTimeMarkers>"
                           + Repeat("<OBTimeMarker/>", 20) + "</OBTimeMarkers></OBTimeLines>";
    return TimeShow(Repeat(tab, 1000));
}

struct SResult
{
    double open = -1;
    double save = -1;
    long openPeakKb = 0;
    bool opened = false;
    bool saved = false;
};

// A "Vm...:" line of the process's status, in kilobytes.
long StatusKilobytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Opens and saves the file in a child process; its results, and the kilobytes it grew by.
SResult OpenAndSave(const QString& path, const QString& savePath, long& grownKb)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        const long base = StatusKilobytes("VmRSS:");
        SResult r;
        {
            CTestShow test(UNIVERSES);
            CScopedIniFile settings;
            settings.ini.m_iNbUniverses = UNIVERSES;
            QString message;
            QElapsedTimer timer;
            timer.start();
            r.opened = test.show.Open(path, message);
            r.open = double(timer.nsecsElapsed()) / 1e9;
            r.openPeakKb = StatusKilobytes("VmHWM:") - base;
            timer.restart();
            r.saved = test.show.Save(savePath, message);
            r.save = double(timer.nsecsElapsed()) / 1e9;
        }
        const long baseAndResult[2] = {base, 0};
        (void)!write(pipeFds[1], baseAndResult, sizeof(baseAndResult));
        (void)!write(pipeFds[1], &r, sizeof(r));
        _exit(0);
    }
    close(pipeFds[1]);
    long baseAndResult[2] = {};
    SResult r;
    const bool got = read(pipeFds[0], baseAndResult, sizeof(baseAndResult)) == sizeof(baseAndResult)
                     && read(pipeFds[0], &r, sizeof(r)) == sizeof(r);
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    grownKb = usage.ru_maxrss - baseAndResult[0];
    return got ? r : SResult();
}

void LargestFile(benchmark::State& state, const std::function<QByteArray()>& make)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("largest.xk3"));
    const QByteArray text = make();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(qCompress(text)) <= 0) {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
    for (auto _ : state) {
        long grownKb = 0;
        const SResult r = OpenAndSave(path, dir.filePath(QStringLiteral("again.xk3")), grownKb);
        state.counters["text_MB"] = double(text.size()) / (1024 * 1024);
        state.counters["opened"] = r.opened;
        state.counters["saved"] = r.saved;
        state.counters["open_s"] = r.open;
        state.counters["save_s"] = r.save;
        state.counters["open_MB"] = double(r.openPeakKb) / 1024;
        state.counters["grown_MB"] = double(grownKb) / 1024;
    }
}

} // namespace

BENCHMARK_CAPTURE(LargestFile, elements, Elements)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LargestFile, attributes, Attributes)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LargestFile, scenes, ManyScenes)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LargestFile, pages, ManyPages)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LargestFile, buttons, ManyButtons)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LargestFile, long_names, LongNames)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LargestFile, together, Together)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LargestFile, time_blocks, TimeBlocks)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LargestFile, time_blocks_saved, TimeBlocksSaved)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LargestFile, time_tabs, TimeTabs)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LargestFile, time_markers, TimeMarkers)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LargestFile, time_together, TimeTogether)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

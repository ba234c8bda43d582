// Tasmo's window under a flood from the server it chose: the GUI work of a full state of
// 10,000 scenes and programs, of a flood of scene states listing them all, and of one turn
// of the event loop's socket read when thousands of datagrams wait. Each reports its
// longest single stall ("max_ms": one datagram read, or one turn), which must stay below
// 100 ms. Run with QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SceneList.h"
#include "SceneListWnd.h"
#include "Tasmo.h"
#include "links/SpJson.h"

namespace {

using Json = nlohmann::ordered_json;
using tasmo::Tasmo;

const char SERVER[] = "127.0.0.1";

// The text as the server sends it: pieces of 1000 bytes, each with the marker.
std::vector<QByteArray> Pieces(const std::string& text)
{
    std::vector<QByteArray> out;
    for (size_t at = 0; at < text.size(); at += 1000)
        out.push_back(QByteArray(text.data() + at, int(std::min<size_t>(1000, text.size() - at))) + "!#(");
    return out;
}

std::string FullState(int scenes)
{
    Json sceneList = Json::array();
    Json programList = Json::array();
    for (int i = 1; i <= scenes; ++i) {
        sceneList.push_back(Json{{"n", "Scene " + std::to_string(i)}, {"id", i}, {"a", i % 4}, {"l", 1}, {"s", i % 7 == 0}});
        programList.push_back(Json{{"n", "Program " + std::to_string(i)}, {"id", i}, {"l", 0}, {"s", false}});
    }
    Json content;
    content["scn"] = Json{{"typ", 8}, {"content", sceneList}};
    content["prg"] = Json{{"typ", 9}, {"content", programList}};
    content["clr"] = Json{{"typ", 10}, {"content", {{"color", {{"r", 1}, {"g", 2}, {"b", 3}, {"w", 4}}}, {"rgbw", false}, {"s", true}}}};
    content["cmd"] = Json{{"typ", 11}, {"content", {{"bo", false}, {"next", false}, {"prev", false}, {"white", false},
                                                    {"hold", false}, {"dim", 50}, {"speed", 50}}}};
    return SpJsonDump(Json{{"typ", 7}, {"content", content}});
}

// Every scene and every program playing, as a hostile server floods it.
std::string SceneState(int scenes)
{
    Json sceneList = Json::array();
    Json programList = Json::array();
    for (int i = 1; i <= scenes; ++i) {
        sceneList.push_back(Json{{"id", i}, {"a", i % 4}});
        programList.push_back(Json{{"id", i}});
    }
    Json content;
    content["scn"] = Json{{"typ", 8}, {"content", sceneList}};
    content["prg"] = Json{{"typ", 9}, {"content", programList}};
    return SpJsonDump(Json{{"typ", 18}, {"content", content}});
}

// The real window, shown on its scenes page, its settings in a folder of its own, with the
// server at 127.0.0.1 chosen (its search answer read) and no socket.
struct CTasmoWindow {
    CTasmoWindow()
    {
        Tasmo::SetSettingsFile(folder.filePath(QStringLiteral("Tasmo.ini")));
        Tasmo::SetInterfaceChooser([](QString&, QString&) { return false; });
        window = std::make_unique<Tasmo>();
        window->show();
        window->OnMenuChanged(0);
        window->ReadData(R"({"typ":15,"content":{"serial":"0000"}})", SERVER);
        QApplication::processEvents();
    }
    ~CTasmoWindow()
    {
        window.reset();
        Tasmo::SetInterfaceChooser(nullptr);
        Tasmo::SetSettingsFile(QString());
    }
    // Reads the datagrams one by one, as the socket hands them over, then lets the window
    // draw; the longest single read (or the drawing) is the stall the user sees.
    double Feed(const std::vector<QByteArray>& datagrams)
    {
        double longest = 0;
        QElapsedTimer timer;
        for (const QByteArray& d : datagrams) {
            timer.start();
            window->ReadData(d, SERVER);
            longest = std::max(longest, timer.nsecsElapsed() / 1e6);
        }
        timer.start();
        window->ScenesPage()->repaint();
        QApplication::processEvents();
        return std::max(longest, timer.nsecsElapsed() / 1e6);
    }
    QTemporaryDir folder;
    std::unique_ptr<Tasmo> window;
};

void Report(benchmark::State& state, double longest)
{
    state.counters["max_ms"] = benchmark::Counter(longest, benchmark::Counter::kAvgThreads);
}

// A full state of 10,000 scenes and 10,000 programs (about 1.3 MB in 1,300 pieces): joined,
// read, both lists built and the scenes page drawn.
void BM_TasmoFullStateOf10000Scenes(benchmark::State& state)
{
    CTasmoWindow w;
    const std::vector<QByteArray> pieces = Pieces(FullState(10000));
    double longest = 0;
    for (auto _ : state)
        longest = std::max(longest, w.Feed(pieces));
    benchmark::DoNotOptimize(w.window->Scenes().size());
    Report(state, longest);
}
BENCHMARK(BM_TasmoFullStateOf10000Scenes)->Unit(benchmark::kMillisecond);

// After that state, a flood of scene states, each listing the 10,000 scenes and programs
// as playing: each sets every button of both pages and repaints them.
void BM_TasmoSceneStateFlood(benchmark::State& state)
{
    CTasmoWindow w;
    w.Feed(Pieces(FullState(10000)));
    const std::vector<QByteArray> one = Pieces(SceneState(10000));
    std::vector<QByteArray> flood;
    for (int i = 0; i < 20; ++i)
        flood.insert(flood.end(), one.begin(), one.end());
    double longest = 0;
    for (auto _ : state)
        longest = std::max(longest, w.Feed(flood));
    state.SetItemsProcessed(state.iterations() * 20);
    Report(state, longest);
}
BENCHMARK(BM_TasmoSceneStateFlood)->Unit(benchmark::kMillisecond);

// One turn of the event loop's socket read while 2,000 small scene states wait in the
// socket: the read takes its share and leaves the rest for the next turns.
void BM_TasmoOneReadTurnUnderAFlood(benchmark::State& state)
{
    CTasmoWindow w;
    w.Feed(Pieces(FullState(10000)));
    Tasmo::SetInterfaceChooser([](QString& ip, QString& broadcast) {
        ip = QStringLiteral("127.0.0.2");
        broadcast = QString::fromLatin1(SERVER);
        return true;
    });
    const int port = 49990;
    w.window->InitConnection(port, port - 1);
    QUdpSocket server;
    server.bind(QHostAddress(QString::fromLatin1(SERVER)), quint16(port - 1));
    const QByteArray small = QByteArray::fromStdString(SceneState(10));
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 2000; ++i)
            server.writeDatagram(small, QHostAddress(QStringLiteral("127.0.0.2")), quint16(port));
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        w.window->ReadPacket();
        longest = std::max(longest, timer.nsecsElapsed() / 1e6);
        state.PauseTiming();
        // The rest of the flood, read in the turns that follow.
        for (int turn = 0; turn < 100; ++turn)
            w.window->ReadPacket();
        state.ResumeTiming();
    }
    Report(state, longest);
}
BENCHMARK(BM_TasmoOneReadTurnUnderAFlood)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}

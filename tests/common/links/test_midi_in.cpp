#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "links/MidiInManager.h"
#include "support/FakeMidi.h"

namespace {

// Every signal of the manager as a line of text, connected directly so that signals from
// input threads are recorded where they are emitted.
class CInputLog
{
public:
    explicit CInputLog(CMidiInManager& in)
    {
        const auto direct = Qt::DirectConnection;
        QObject::connect(&in, &CMidiInManager::noteOn, &in, [this](uchar c, uchar n, uchar v) { Add("noteOn", c, n, v); }, direct);
        QObject::connect(&in, &CMidiInManager::noteOff, &in, [this](uchar c, uchar n, uchar v) { Add("noteOff", c, n, v); }, direct);
        QObject::connect(&in, &CMidiInManager::polyKeyPress, &in, [this](uchar c, uchar n, uchar v) { Add("polyKeyPress", c, n, v); }, direct);
        QObject::connect(&in, &CMidiInManager::controlChange, &in, [this](uchar c, uchar n, uchar v) { Add("controlChange", c, n, v); }, direct);
        QObject::connect(&in, &CMidiInManager::programChange, &in, [this](uchar c, uchar v) { Add("programChange", c, v); }, direct);
        QObject::connect(&in, &CMidiInManager::channelKeyPress, &in, [this](uchar c, uchar v) { Add("channelKeyPress", c, v); }, direct);
        QObject::connect(&in, &CMidiInManager::pitchWheel, &in, [this](uchar c, int v) { Add("pitchWheel", c, v); }, direct);
        QObject::connect(&in, &CMidiInManager::midiTimeCode, &in, [this](int h, int m, int s, int ms) { Add("midiTimeCode", h, m, s, ms); }, direct);
    }
    std::vector<std::string> Take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return std::move(m_lines);
    }

private:
    template <class... Args> void Add(const char* name, Args... args)
    {
        std::string line = name;
        for (int a : {int(args)...})
            line += " " + std::to_string(a);
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.push_back(line);
    }
    std::mutex m_lock;
    std::vector<std::string> m_lines;
};

class MidiIn : public ::testing::Test
{
protected:
    MidiIn()
    {
        system.inputs = QStringList{"Keys", "Clock"};
        in.InitMidi();
        keys = system.OpenInput("Keys");
        clock = system.OpenInput("Clock");
    }
    CMidiTestSettings settings;
    CFakeMidiSystem system;
    CMidiInManager in{nullptr, &system};
    CInputLog log{in};
    CFakeMidiPort* keys = nullptr;
    CFakeMidiPort* clock = nullptr;
};

} // namespace

TEST_F(MidiIn, DecodesChannelMessagesFromThePortCallback)
{
    ASSERT_NE(keys, nullptr);
    const struct { std::vector<unsigned char> bytes; const char* line; } cases[] = {
        {{0x93, 60, 0}, "noteOff 3 60 0"},      // note on with velocity 0
        {{0x9F, 60, 100}, "noteOn 15 60 100"},
        {{0x81, 61, 64}, "noteOff 1 61 64"},
        {{0xA2, 5, 6}, "polyKeyPress 2 5 6"},
        {{0xB1, 7, 127}, "controlChange 1 7 127"},
        {{0xC4, 9}, "programChange 4 9"},
        {{0xD5, 33}, "channelKeyPress 5 33"},
        {{0xE0, 0x00, 0x40}, "pitchWheel 0 0"},
        {{0xE7, 0x7F, 0x7F}, "pitchWheel 7 8191"},
        {{0xE0, 0x00, 0x00}, "pitchWheel 0 -8192"},
        // Too short, running status, song position, a data byte with the top bit set.
        {{0x90, 60}, nullptr},
        {{0xC0}, nullptr},
        {{}, nullptr},
        {{60, 100}, nullptr},
        {{0xF2, 0x10, 0x20}, nullptr},
        {{0x90, 0x80, 0x40}, nullptr},
        {{0xF1, 0x80}, nullptr},
    };
    for (const auto& c : cases) {
        keys->Feed(c.bytes);
        const auto lines = log.Take();
        if (c.line)
            EXPECT_EQ(lines, std::vector<std::string>{c.line});
        else
            EXPECT_TRUE(lines.empty()) << (lines.empty() ? "" : lines[0]);
    }
}

// 01:02:03 frame 4 at 25 fps: the time code is reported from the next sequence on, as
// milliseconds of the frames; other system messages in between do not disturb it.
TEST_F(MidiIn, AssemblesTimeCodeAcrossPorts)
{
    ASSERT_NE(clock, nullptr);
    for (unsigned char d : {0x04, 0x10, 0x23, 0x30, 0x42, 0x50, 0x61, 0x72})
        clock->Feed({0xF1, d});
    EXPECT_TRUE(log.Take().empty());
    keys->Feed({0xF2, 0x10, 0x20});
    for (unsigned char d : {0x06, 0x10, 0x23, 0x30})
        clock->Feed({0xF1, d});
    for (unsigned char d : {0x42, 0x50, 0x61, 0x72})  // the decoder is shared by the ports
        keys->Feed({0xF1, d});
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"midiTimeCode 1 2 3 240", "midiTimeCode 1 2 3 280"}));

    in.MidiTimeCode(1, 2, 3, 4, 0);  // no rate: nothing
    in.MidiTimeCode(0, 0, 1, 29, 30);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"midiTimeCode 0 0 1 966"});
}

// Two input threads at once, as two ports' library threads call back: every message
// arrives once and the shared time-code decoder stays whole (run under ThreadSanitizer).
TEST_F(MidiIn, TwoInputThreadsAtOnce)
{
    ASSERT_NE(keys, nullptr);
    ASSERT_NE(clock, nullptr);
    std::atomic<int> notes[2] = {{0}, {0}};
    std::atomic<int> times{0};
    QObject::connect(&in, &CMidiInManager::noteOn, &in, [&](uchar c, uchar, uchar) { ++notes[c]; }, Qt::DirectConnection);
    QObject::connect(&in, &CMidiInManager::midiTimeCode, &in, [&](int, int, int, int) { ++times; }, Qt::DirectConnection);
    const int count = 2000;
    auto run = [&](CFakeMidiPort* port, unsigned char channel) {
        for (int i = 0; i < count; ++i) {
            port->Feed({static_cast<unsigned char>(0x90 | channel), 60, 100});
            port->Feed({0xF1, static_cast<unsigned char>((i % 8) << 4)});
        }
    };
    std::thread a(run, keys, 0);
    std::thread b(run, clock, 1);
    a.join();
    b.join();
    EXPECT_EQ(notes[0].load(), count);
    EXPECT_EQ(notes[1].load(), count);
    log.Take();
}

// Signals from an input thread reach a receiver on the GUI thread as queued calls.
TEST_F(MidiIn, SignalsFromTheInputThreadAreQueued)
{
    QObject receiver;
    int received = 0;
    QObject::connect(&in, &CMidiInManager::controlChange, &receiver, [&](uchar, uchar, uchar v) { received = v; });
    std::thread t([this] { keys->Feed({0xB0, 1, 42}); });
    t.join();
    EXPECT_EQ(received, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(received, 42);
    log.Take();
}

/*
 * Checks the two hand-over points between threads that carry DMX levels. The universe buffer
 * passes whole frames: a writer fills universes and commits, and the reader then takes the latest
 * commit into a frame of its own. The input queue passes single universes: pushes for one already
 * waiting are folded into its entry, and a take empties the queue. Each class gets a
 * single-threaded test of its rules, then a stress test with a second thread, whose levels are
 * computed from a counter so that mixed data shows up.
 */
#include "devices/DmxInputQueue.h"
#include "devices/DmxUniverseBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace
{
// Callers pass data() of the returned temporary, which dies at the end of that statement, so the
// callee has to copy the levels before it returns.
std::vector<unsigned char> Filled(unsigned char level)
{
    return std::vector<unsigned char>(512, level);
}
} // namespace

TEST(DmxUniverseBuffer, ReaderGetsWholeCommittedFramesOnly)
{
    CDmxUniverseBuffer buffer(3);
    EXPECT_FALSE(buffer.ReadFrame()) << "nothing committed yet";
    ASSERT_NE(buffer.GetReadUniverse(2), nullptr);
    EXPECT_EQ(buffer.GetReadUniverse(2)[511], 0);

    buffer.WriteUniverse(0, Filled(10).data());
    buffer.GetWriteUniverse(2)[5] = 77;
    buffer.SetUniverseUsed(2, true);
    EXPECT_FALSE(buffer.ReadFrame()) << "written but not committed";
    EXPECT_EQ(buffer.GetReadUniverse(0)[0], 0);

    buffer.CommitFrame();
    ASSERT_TRUE(buffer.ReadFrame());
    EXPECT_FALSE(buffer.ReadFrame()) << "one frame is taken once";
    EXPECT_EQ(buffer.GetReadUniverse(0)[511], 10);
    EXPECT_EQ(buffer.GetReadUniverse(2)[5], 77);
    // Writing levels does not mark a universe as used: universe 0 was written but never flagged,
    // while universe 2 had its flag set explicitly.
    EXPECT_FALSE(buffer.IsUniverseUsed(0));
    EXPECT_TRUE(buffer.IsUniverseUsed(2));

    // The reader's frame is its own: changing it changes nothing the writer publishes, and
    // a universe the writer does not write again keeps its levels.
    buffer.GetReadUniverse(0)[0] = 250;
    buffer.WriteUniverse(1, Filled(3).data());
    buffer.CommitFrame();
    ASSERT_TRUE(buffer.ReadFrame());
    EXPECT_EQ(buffer.GetReadUniverse(0)[0], 10);
    EXPECT_EQ(buffer.GetReadUniverse(1)[100], 3);
    EXPECT_EQ(buffer.GetReadUniverse(2)[5], 77);

    // Universes out of range are ignored.
    for (int u : {-1, 3}) {
        buffer.WriteUniverse(u, Filled(1).data());
        buffer.SetUniverseUsed(u, true);
        EXPECT_EQ(buffer.GetWriteUniverse(u), nullptr);
        EXPECT_EQ(buffer.GetReadUniverse(u), nullptr);
        EXPECT_FALSE(buffer.IsUniverseUsed(u));
    }
    // Nothing is asserted here; the test passes if a null source is tolerated without a crash.
    buffer.WriteUniverse(0, nullptr);
}

// A writer publishes numbered frames (the number in universes 0 and 1, levels of the others
// derived from it); the reader, on another thread, must only ever see frames whose every
// level belongs to one number, and numbers that only grow.
TEST(DmxUniverseBuffer, ReaderUnderStressNeverSeesATornFrame)
{
    constexpr int Universes = 16;
    constexpr int Frames = 3000;
    // Universes 0 and 1 hold the low and high byte of the frame number, as 3000 does not fit one
    // byte: it is stored as 184 and 11 (11 * 256 + 184). The others step by 7 per frame, so
    // neighbouring frames differ in every universe.
    auto level = [](int frame, int universe) {
        if (universe < 2)
            return static_cast<unsigned char>(universe == 0 ? frame & 0xFF : frame >> 8);
        return static_cast<unsigned char>((frame * 7 + universe) & 0xFF);
    };
    CDmxUniverseBuffer buffer(Universes);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int frame = 1; frame <= Frames; ++frame) {
            for (int u = 0; u < Universes; ++u) {
                buffer.WriteUniverse(u, Filled(level(frame, u)).data());
                buffer.SetUniverseUsed(u, frame % 2 == 0);
            }
            buffer.CommitFrame();
        }
        done = true;
    });

    int read = 0;
    int torn = 0;
    int last = 0;
    int backwards = 0;
    bool finished = false;
    while (!finished) {
        // The flag must be loaded before the read: if it is already set, the last commit has
        // happened and this read can still fetch it. Loaded afterwards, it could end the loop with
        // that frame unread.
        finished = done;  // one more read after the writer ended
        if (!buffer.ReadFrame())
            continue;
        ++read;
        const int frame = buffer.GetReadUniverse(0)[0] | buffer.GetReadUniverse(1)[0] << 8;
        for (int u = 0; u < Universes; ++u) {
            const unsigned char* levels = buffer.GetReadUniverse(u);
            torn += std::count(levels, levels + 512, level(frame, u)) != 512;
            // The used flags alternate with even and odd frames, so a flag published apart from
            // its levels counts as torn too.
            torn += buffer.IsUniverseUsed(u) != (frame % 2 == 0);
        }
        // An equal number counts as well, since a frame must not be delivered twice.
        backwards += frame <= last;
        last = frame;
    }
    writer.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(backwards, 0);
    EXPECT_GT(read, 0);
    EXPECT_EQ(last, Frames) << "the last frame is the one kept";
}

TEST(DmxInputQueue, QueuedUniverseKeepsItsPlaceAndTakesTheNewestLevels)
{
    CDmxInputQueue queue;
    EXPECT_TRUE(queue.IsEmpty());
    queue.Push(4, Filled(1).data());
    queue.Push(2, Filled(2).data(), 10);
    queue.Push(4, Filled(9).data(), 3);  // only three new levels; the rest stays
    queue.Push(7, nullptr, 512);         // no levels: queued, nothing copied
    queue.Push(5, Filled(6).data(), 900); // cut to 512
    EXPECT_FALSE(queue.IsEmpty());

    const std::vector<SDmxInputUniverse> taken = queue.Take();
    EXPECT_TRUE(queue.IsEmpty());
    // Five pushes give four entries because universe 4 was pushed twice. Its shorter second push
    // replaced levels 0 to 2 and left the count at 512.
    ASSERT_EQ(taken.size(), 4u);
    EXPECT_EQ(taken[0].universe, 4);
    EXPECT_EQ(taken[0].count, 512);
    EXPECT_EQ(taken[0].levels[2], 9);
    EXPECT_EQ(taken[0].levels[3], 1);
    EXPECT_EQ(taken[1].universe, 2);
    EXPECT_EQ(taken[1].count, 10);
    EXPECT_EQ(taken[2].universe, 7);
    EXPECT_EQ(taken[2].count, 0);
    EXPECT_EQ(taken[3].count, 512);
    EXPECT_TRUE(queue.Take().empty());
}

TEST(DmxInputQueue, TakerUnderStressNeverSeesATornUniverse)
{
    constexpr int Pushes = 20000;
    CDmxInputQueue queue;
    std::atomic<bool> done{false};
    std::thread producer([&] {
        for (int i = 1; i <= Pushes; ++i)
            queue.Push(i % 4, Filled(static_cast<unsigned char>(i % 256)).data());
        done = true;
    });
    int torn = 0;
    int taken = 0;
    bool finished = false;
    while (!finished) {
        finished = done;
        for (const SDmxInputUniverse& in : queue.Take()) {
            ++taken;
            torn += std::count(in.levels, in.levels + 512, in.levels[0]) != 512;
            // 256 is a multiple of 4, so the level still tells the universe after wrapping: push
            // 258 has level 2 and universe 2.
            torn += in.universe != in.levels[0] % 4;
        }
    }
    producer.join();
    EXPECT_EQ(torn, 0);
    // Entries may merge while waiting, so only one per universe is guaranteed.
    EXPECT_GE(taken, 4);
}

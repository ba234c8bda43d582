#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "frame/OBClock.h"
#include "links/MtcDecoder.h"
#include "links/MtcEncoder.h"

namespace {

struct SReport
{
    int h, m, s, f, rate;
    bool operator==(const SReport& o) const
    {
        return h == o.h && m == o.m && s == o.s && f == o.f && rate == o.rate;
    }
};

std::ostream& operator<<(std::ostream& os, const SReport& r)
{
    return os << r.h << ":" << r.m << ":" << r.s << "." << r.f << "@" << r.rate;
}

std::vector<SReport> Feed(CMtcDecoder& decoder, const std::vector<unsigned char>& data)
{
    std::vector<SReport> reports;
    for (unsigned char d : data) {
        CMtcTime t;
        int rate = 0;
        if (decoder.QuarterFrame(d, t, rate))
            reports.push_back({t.hours, t.minutes, t.seconds, t.frames, rate});
    }
    return reports;
}

// The eight pieces of one time.
std::vector<unsigned char> Sequence(int h, int m, int s, int f, int rateCode)
{
    return {static_cast<unsigned char>(0x00 | (f & 15)), static_cast<unsigned char>(0x10 | f >> 4),
            static_cast<unsigned char>(0x20 | (s & 15)), static_cast<unsigned char>(0x30 | s >> 4),
            static_cast<unsigned char>(0x40 | (m & 15)), static_cast<unsigned char>(0x50 | m >> 4),
            static_cast<unsigned char>(0x60 | (h & 15)),
            static_cast<unsigned char>(0x70 | (h >> 4 & 1) | rateCode << 1)};
}

std::vector<unsigned char> operator+(std::vector<unsigned char> a, const std::vector<unsigned char>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

qint64 ToMs(const SReport& r)
{
    return ((r.h * 60LL + r.m) * 60 + r.s) * 1000 + r.f * 1000 / r.rate;
}

} // namespace

// 01:02:03 frame 4 at 25 fps: nothing before the sequence is complete, then each frame
// boundary of the next sequence reports the running time (two and three frames on).
TEST(MtcDecoder, ReportsOnlyAfterACompleteSequence)
{
    CMtcDecoder decoder;
    EXPECT_TRUE(Feed(decoder, {0x04, 0x10, 0x23, 0x30, 0x42, 0x50, 0x61, 0x72}).empty());
    EXPECT_EQ(decoder.GetFrameRate(), 25);
    EXPECT_EQ(Feed(decoder, Sequence(1, 2, 3, 6, 1)),
              (std::vector<SReport>{{1, 2, 3, 6, 25}, {1, 2, 3, 7, 25}}));
    // A half sequence from the start reports nothing either.
    CMtcDecoder fresh;
    EXPECT_TRUE(Feed(fresh, {0x74, 0x04, 0x10, 0x23, 0x30, 0x42}).empty());
    EXPECT_EQ(fresh.GetFrameRate(), -1);
}

TEST(MtcDecoder, RateBitsOfTheLastPiece)
{
    const struct { unsigned char last; int rate; } cases[] = {
        {0x70, 24}, {0x72, 25}, {0x74, 30}, {0x76, 30}};
    for (const auto& c : cases) {
        CMtcDecoder decoder;
        std::vector<unsigned char> data = Sequence(0, 0, 0, 0, 0);
        data[7] = c.last;
        Feed(decoder, data);
        EXPECT_EQ(decoder.GetFrameRate(), c.rate) << int(c.last);
        EXPECT_TRUE(decoder.IsLocked());
    }
}

// A new minute's first sequence must not pair its seconds with the old minutes: the time
// only runs on.
TEST(MtcDecoder, RunsAcrossMinuteAndHourWithoutJumpingBack)
{
    CMtcDecoder decoder;
    const auto reports = Feed(decoder, Sequence(0, 59, 59, 20, 1) + Sequence(0, 59, 59, 22, 1)
                                           + Sequence(0, 59, 59, 24, 1) + Sequence(1, 0, 0, 1, 1));
    EXPECT_EQ(reports, (std::vector<SReport>{{0, 59, 59, 22, 25}, {0, 59, 59, 23, 25},
                                             {0, 59, 59, 24, 25}, {1, 0, 0, 0, 25},
                                             {1, 0, 0, 1, 25}, {1, 0, 0, 2, 25}}));
}

TEST(MtcDecoder, DropFrameSkipsTheFirstTwoFramesOfAMinute)
{
    CMtcDecoder decoder;
    const auto reports = Feed(decoder, Sequence(0, 0, 59, 28, 2) + Sequence(0, 1, 0, 2, 2));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], (SReport{0, 1, 0, 2, 30}));
    EXPECT_EQ(reports[1], (SReport{0, 1, 0, 3, 30}));
}

// A lost piece, an impossible time or a locate stops the reports until a whole new
// sequence has arrived; no report ever mixes pieces of two times.
TEST(MtcDecoder, BrokenOrJumpingSequencesStopTheReports)
{
    {
        CMtcDecoder decoder;
        Feed(decoder, Sequence(0, 0, 10, 0, 1));
        std::vector<unsigned char> lost = Sequence(0, 0, 10, 2, 1);
        lost.erase(lost.begin() + 3);
        EXPECT_EQ(Feed(decoder, lost).size(), 1u);  // piece 0 still ran on
        EXPECT_FALSE(decoder.IsLocked());
        EXPECT_TRUE(Feed(decoder, Sequence(0, 0, 10, 4, 1)).empty());
        EXPECT_EQ(Feed(decoder, Sequence(0, 0, 10, 6, 1)).size(), 2u);
    }
    {
        CMtcDecoder decoder;  // frame 25 at 25 fps, 60 seconds, 24 hours
        for (const auto& bad : {Sequence(0, 0, 0, 25, 1), Sequence(0, 0, 60, 0, 1),
                                Sequence(24, 0, 0, 0, 1)}) {
            Feed(decoder, bad);
            EXPECT_FALSE(decoder.IsLocked());
        }
    }
    {
        // Locate from 00:00:10 to 02:30:00 between pieces 3 and 4: the straddling sequence
        // carries frames and seconds of one time and minutes and hours of the other.
        CMtcDecoder decoder;
        const std::vector<unsigned char> before = Sequence(0, 0, 10, 2, 1);
        const std::vector<unsigned char> after = Sequence(2, 30, 0, 0, 1);
        std::vector<unsigned char> mixed(before.begin(), before.begin() + 4);
        mixed.insert(mixed.end(), after.begin() + 4, after.end());
        const auto reports = Feed(decoder, Sequence(0, 0, 10, 0, 1) + mixed + Sequence(2, 30, 0, 2, 1)
                                               + Sequence(2, 30, 0, 4, 1));
        for (const SReport& r : reports)
            EXPECT_TRUE((r.h == 0 && r.m == 0 && r.s == 10) || (r.h == 2 && r.m == 30 && r.s == 0)) << r;
        EXPECT_EQ(reports.back(), (SReport{2, 30, 0, 5, 25}));
    }
    {
        CMtcDecoder decoder;  // a data byte with the top bit set is no piece
        Feed(decoder, Sequence(0, 0, 1, 0, 1));
        CMtcTime t;
        int rate;
        EXPECT_FALSE(decoder.QuarterFrame(0x80, t, rate));
        EXPECT_TRUE(decoder.IsLocked());
    }
}

TEST(MtcEncoder, FrameRateCodes)
{
    CMtcEncoder encoder;
    EXPECT_EQ(encoder.GetRateCode(), 1);
    EXPECT_EQ(encoder.GetFrameRate(), 25);
    const struct { int in, code, rate; } cases[] = {{0, 0, 24}, {1, 1, 25}, {2, 3, 30}, {3, 3, 30}, {-1, 3, 30}};
    for (const auto& c : cases) {
        encoder.SetFrameRate(c.in);
        EXPECT_EQ(encoder.GetRateCode(), c.code) << c.in;
        EXPECT_EQ(encoder.GetFrameRate(), c.rate) << c.in;
    }
}

// Four quarter frames per frame: calls once a frame send about four each, whatever the
// number of calls; the eight pieces carry the time of the frame their piece 0 starts.
TEST(MtcEncoder, SendsTheQuarterFramesDueAtThePosition)
{
    CMtcEncoder encoder;  // 25 fps: a quarter frame every 10 ms
    std::vector<unsigned char> data;
    encoder.QuarterFrames(1040, data);  // 00:00:01 frame 1, a sequence start
    EXPECT_EQ(data, (std::vector<unsigned char>{0x01}));
    encoder.QuarterFrames(1079, data);
    encoder.QuarterFrames(1080, data);
    encoder.QuarterFrames(1080, data);  // nothing new is due
    encoder.QuarterFrames(1120, data);
    EXPECT_EQ(data, (std::vector<unsigned char>{0x01, 0x10, 0x21, 0x30, 0x40, 0x50, 0x60, 0x72, 0x03}));

    // A jump starts a new sequence at piece 0, every piece up to the one due carrying the
    // new time: a receiver never joins pieces of two times.
    data.clear();
    encoder.QuarterFrames(0, data);
    EXPECT_EQ(data, (std::vector<unsigned char>{0x00}));
    data.clear();
    encoder.QuarterFrames(5040, data);   // quarter 504, piece 0 of 00:00:05 frame 1
    EXPECT_EQ(data, (std::vector<unsigned char>{0x01}));
    data.clear();
    encoder.QuarterFrames(5060, data);   // piece 2
    EXPECT_EQ(data, (std::vector<unsigned char>{0x10, 0x25}));
    data.clear();
    encoder.QuarterFrames(9060, data);   // a jump to piece 2 of 00:00:09 frame 1
    EXPECT_EQ(data, (std::vector<unsigned char>{0x01, 0x10, 0x29}));

    // Hours of a day: 24 h 2 s is 00:00:02.
    const CMtcTime wrapped = encoder.SequenceTime((24 * 3600 + 2) * 25 / 2);
    EXPECT_EQ(wrapped.hours, 0);
    EXPECT_EQ(wrapped.seconds, 2);
    EXPECT_EQ(wrapped.frames, 0);
}

namespace {

// What the decoder reports while an encoder runs from `from` to `to` in steps of `period`
// ms (the clock going on with it), each report with the position it came at.
std::vector<std::pair<SReport, qint64>> RunTimeCode(CMtcEncoder& encoder, CMtcDecoder& decoder, CVirtualClock& clock,
                                                    qint64 from, qint64 to, int period)
{
    std::vector<std::pair<SReport, qint64>> reports;
    for (qint64 ms = from; ms < to; ms += period) {
        std::vector<unsigned char> data;
        encoder.QuarterFrames(ms, data);
        for (const SReport& r : Feed(decoder, data))
            reports.push_back({r, ms});
        clock.AdvanceMs(period);
    }
    return reports;
}

} // namespace

// A run, perhaps a stop, a locate to another time and a new run: after the locate the
// decoder reports no time of the old run, only the new run's, each at most two frames old.
TEST(MtcDecoder, ALocateDropsThePiecesOfTheOldRun)
{
    const struct { const char* what; qint64 pauseMs, locateTo; } cases[] = {
        {"stop, locate back", 2000, 3598160},
        {"locate back while running", 0, 3598160},
        {"locate on while running", 0, 3605000},
        {"locate by whole seconds", 0, 3603000},
    };
    for (const auto& c : cases) {
        CVirtualClock clock;
        CScopedOBClock scope(&clock);
        CMtcEncoder encoder;
        CMtcDecoder decoder;
        ASSERT_FALSE(RunTimeCode(encoder, decoder, clock, 3600000, 3601000, 10).empty()) << c.what;
        clock.AdvanceMs(c.pauseMs);
        const auto after = RunTimeCode(encoder, decoder, clock, c.locateTo, c.locateTo + 800, 10);
        ASSERT_FALSE(after.empty()) << c.what;
        for (const auto& [r, ms] : after) {
            EXPECT_LE(ToMs(r), ms) << c.what << ": " << r << " at " << ms;
            EXPECT_GE(ToMs(r), ms - 2 * 40) << c.what << ": " << r << " at " << ms;
        }
    }
}

namespace {

// A receiver of the plainest kind: it reads a time from the last eight pieces whenever a
// piece 7 arrives, trusting that they belong together.
struct CPlainReceiver
{
    int pieces[8] = {};
    bool Piece(unsigned char data, CMtcTime& time)
    {
        pieces[data >> 4 & 7] = data & 0x0F;
        if ((data >> 4) != 7)
            return false;
        time.frames = pieces[0] | pieces[1] << 4;
        time.seconds = pieces[2] | pieces[3] << 4;
        time.minutes = pieces[4] | pieces[5] << 4;
        time.hours = pieces[6] | (pieces[7] & 1) << 4;
        return true;
    }
};

} // namespace

// A caller on time, then late once, then on time again: every time a plain receiver
// assembles is the time of the sequence whose last piece it just got, and the project's
// decoder reports only times at most two frames behind the position.
TEST(MtcEncoder, ALateCallerNeverMixesTwoTimes)
{
    const struct { int setting, rate, period, lateMs; } cases[] = {
        {3, 30, 33, 37}, {1, 25, 40, 37}, {0, 24, 41, 37}, {3, 30, 33, 500}, {1, 25, 40, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " fps, " << c.lateMs << " ms late");
        CVirtualClock clock;
        CScopedOBClock scope(&clock);
        CMtcEncoder encoder;
        encoder.SetFrameRate(c.setting);
        CMtcDecoder decoder;
        CPlainReceiver plain;
        int assembled = 0;
        qint64 ms = 59 * 1000 + 990;  // 00:00:59 frame 29 at 30 fps: seconds and minutes change
        for (int call = 0; call < 60; ++call, ms += c.period) {
            if (call == 20)
                ms += c.lateMs;
            clock.AdvanceMs(call == 20 ? c.period + c.lateMs : c.period);
            std::vector<unsigned char> data;
            encoder.QuarterFrames(ms, data);
            // One call's pieces are consecutive quarter frames ending with the one due.
            const qint64 last = ms * c.rate * 4 / 1000;
            for (size_t i = 0; i < data.size(); ++i) {
                const qint64 quarter = last - qint64(data.size() - 1 - i);
                ASSERT_EQ(data[i] >> 4, int(quarter % 8)) << "at " << ms;
                CMtcTime t;
                if (plain.Piece(data[i], t)) {
                    const CMtcTime sent = encoder.SequenceTime(quarter / 8);
                    EXPECT_TRUE(t.hours == sent.hours && t.minutes == sent.minutes && t.seconds == sent.seconds
                                && t.frames == sent.frames)
                        << t.minutes << ":" << t.seconds << "." << t.frames << " for " << sent.minutes << ":"
                        << sent.seconds << "." << sent.frames;
                    ++assembled;
                }
            }
            for (const SReport& r : Feed(decoder, data)) {
                EXPECT_LE(ToMs(r), ms) << r << " at " << ms;
                EXPECT_GE(ToMs(r), ms - 2 * 1000 / c.rate - 1) << r << " at " << ms;
            }
        }
        EXPECT_GT(assembled, 20);
    }
}

// What a receiver makes of the sender: at each rate, driven by a timer of the caller's
// period across a minute boundary, every report is the next frame and lies within one
// frame behind the position.
TEST(MtcEncoder, ADecoderFollowsTheSenderAtItsRate)
{
    const struct { int setting, rate, period; } cases[] = {{0, 24, 41}, {1, 25, 40}, {3, 30, 33}};
    for (const auto& c : cases) {
        CMtcEncoder encoder;
        encoder.SetFrameRate(c.setting);
        CMtcDecoder decoder;
        std::vector<SReport> reports;
        for (qint64 ms = 59000; ms < 61500; ms += c.period) {
            std::vector<unsigned char> data;
            encoder.QuarterFrames(ms, data);
            EXPECT_LE(data.size(), 5u);
            for (const SReport& r : Feed(decoder, data)) {
                const qint64 behind = ms - ToMs(r);
                EXPECT_GE(behind, 0) << r << " at " << ms;
                EXPECT_LE(behind, 1000 / c.rate + 1) << r << " at " << ms;
                reports.push_back(r);
            }
        }
        ASSERT_GT(reports.size(), size_t(2 * c.rate)) << c.rate;
        for (size_t i = 1; i < reports.size(); ++i) {
            const qint64 step = reports[i].f - reports[i - 1].f
                                + (reports[i].s - reports[i - 1].s + 60 * (reports[i].m - reports[i - 1].m)) * c.rate;
            EXPECT_EQ(step, 1) << reports[i];
        }
        EXPECT_EQ(reports.back().rate, c.rate);
    }
}

/*
 * Drives a beat detector and its level meter with hand-made PCM blocks on a virtual clock, so that
 * the levels and times in the checks are known beforehand. A block written to the detector's audio
 * sink is measured, reported through refresh and judged for newBeat before write returns, and the
 * tests count on that. The capture factory has to be set before Start or Resume, which ask it for
 * the input. The meter is checked alone first, then gain, the threshold rule, the automatic rule
 * with its tempo window, and running on a null device.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "frame/OBClock.h"
#include "links/AudioInfo.h"
#include "links/BeatDetector.h"

#include <cstring>
#include <vector>

namespace {

QAudioFormat Format(int bits, QAudioFormat::SampleType type, QAudioFormat::Endian order, int channels = 1)
{
    QAudioFormat f;
    f.setCodec(QStringLiteral("audio/pcm"));
    f.setSampleSize(bits);
    f.setSampleType(type);
    f.setByteOrder(order);
    f.setChannelCount(channels);
    f.setSampleRate(44100);
    return f;
}

// A 16-bit signed mono block of sample levels given as fractions of full scale.
QByteArray Block(std::vector<double> levels)
{
    // Levels must stay within -1 to 1 to fit 16 bits. The cast cuts toward zero: 0.7 becomes
    // 22936, which reads back as 0.69997, so checks on such levels need a tolerance.
    QByteArray out(int(levels.size()) * 2, 0);
    for (size_t i = 0; i < levels.size(); ++i)
        qToLittleEndian<qint16>(qint16(levels[i] * 32767), out.data() + 2 * i);
    return out;
}

// Stands in for the audio input: the test pushes the blocks itself.
class CFakeCapture : public IAudioCapture
{
public:
    explicit CFakeCapture(int* starts) : m_starts(starts) {}
    void Start(QIODevice*) override { ++*m_starts; m_active = true; }
    void Stop() override { m_active = false; }
    void Suspend() override { m_active = false; }
    void Resume() override { m_active = true; }
    bool IsActive() const override { return m_active; }

private:
    // The counter belongs to the test, so the count survives the capture, which is handed over as
    // a unique_ptr.
    int* m_starts;
    bool m_active = false;
};

class BeatDetectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        d.SetAudioDevice(QAudioDeviceInfo());  // the system's sound server stays out
        d.SetCaptureFactory([this](const QAudioDeviceInfo&, const QAudioFormat&) {
            return std::make_unique<CFakeCapture>(&starts);
        });
        // Stores the number of the block being written, so a test can tell which block caused a
        // beat.
        QObject::connect(&d, &CBeatDetector::newBeat, [this] { beats.push_back(block); });
        QObject::connect(&d, &CBeatDetector::refresh, [this](double v) { refreshed.push_back(v); });
    }

    // Pushes one block at `atMs` on the virtual clock.
    void Push(qint64 atMs, const QByteArray& bytes)
    {
        clock.AdvanceMs(atMs - clock.NowMs());
        // Counted before the write because newBeat fires inside it; blocks are therefore numbered
        // from 1.
        ++block;
        d.GetAudioInfo()->write(bytes);
    }

    // Declaration order matters: the detector is built with the virtual clock already in place and
    // is destroyed before the scope and the clock go.
    CVirtualClock clock;
    CScopedOBClock scope{&clock};
    CBeatDetector d;
    int starts = 0;
    int block = 0;
    std::vector<int> beats;
    std::vector<double> refreshed;
};

TEST(AudioInfoTest, MeasuresTheFirstChannelOfEveryFormat)
{
    const auto LE = QAudioFormat::LittleEndian;
    const auto BE = QAudioFormat::BigEndian;
    const struct {
        const char* name;
        QAudioFormat format;
        QByteArray sample;   // the measured channel of the first frame
        QByteArray silence;  // a quiet sample of the format
        // Magnitude over full scale: s8 0xC0 is -64, giving 64/127. Unsigned formats count twice
        // the distance from the midpoint: u8 0xC0 is 192, 64 above 128, giving 128/255.
        double peak;
    } cases[] = {
        {"s8", Format(8, QAudioFormat::SignedInt, LE, 2), QByteArray("\xC0", 1), QByteArray(1, 0), 64.0 / 127},
        {"u8", Format(8, QAudioFormat::UnSignedInt, LE, 2), QByteArray("\xC0", 1), QByteArray("\x80", 1), 128.0 / 255},
        {"s16le", Format(16, QAudioFormat::SignedInt, LE, 2), QByteArray("\x00\xC0", 2), QByteArray(2, 0), 16384.0 / 32767},
        {"u16be", Format(16, QAudioFormat::UnSignedInt, BE, 2), QByteArray("\xC0\x00", 2), QByteArray("\x80\x00", 2), 32768.0 / 65535},
        {"s32le", Format(32, QAudioFormat::SignedInt, LE, 2), QByteArray("\x00\x00\x00\xC0", 4), QByteArray(4, 0), 1073741824.0 / 2147483647},
        {"f32le", Format(32, QAudioFormat::Float, LE, 2), QByteArray("\x00\x00\x80\xBE", 4), QByteArray(4, 0), 536870912.0 / 2147483647},
    };
    for (const auto& c : cases) {
        CAudioInfo info(c.format);
        info.start();
        int updates = 0;
        QObject::connect(&info, &CAudioInfo::update, [&] { ++updates; });
        // Two frames; the second channel is always loud and must not count. A half frame
        // at the end is no frame.
        const QByteArray loud(c.sample.size(), char(0x7F));
        const QByteArray block = c.sample + loud + c.silence + loud + c.silence;
        // The trailing half frame is still reported as written, though it is not measured.
        EXPECT_EQ(info.write(block), block.size()) << c.name;
        EXPECT_EQ(updates, 1) << c.name;
        EXPECT_NEAR(info.GetPeakLevel(), c.peak, 1e-6) << c.name;
        // One sample at the peak and one silent make the mean half the peak; a counted half frame
        // would make it a third.
        EXPECT_NEAR(info.GetMeanLevel(), c.peak / 2, 1e-6) << c.name;
    }

    // A format without a full scale is not measured.
    CAudioInfo odd(Format(24, QAudioFormat::SignedInt, LE));
    odd.start();
    int updates = 0;
    QObject::connect(&odd, &CAudioInfo::update, [&] { ++updates; });
    // The bytes are accepted even though nothing is measured, so the writer sees no short write.
    EXPECT_EQ(odd.write(QByteArray(6, char(0x40))), 6);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(CAudioInfo::MaxAmplitude(Format(32, QAudioFormat::UnSignedInt, LE)), 4294967295u);
}

TEST_F(BeatDetectorTest, GainAndClamping)
{
    // Below zero the gain is 1 + level / 10, so -5 gives 0.5; 0 and 1 both leave the signal as it
    // is, and higher levels are the factor itself.
    const struct {
        int level;
        double gain;
    } gains[] = {{-9, 0.1}, {-5, 0.5}, {0, 1.0}, {1, 1.0}, {5, 5.0}, {9, 9.0}};
    for (const auto& g : gains)
        EXPECT_DOUBLE_EQ(CBeatDetector::Gain(g.level), g.gain) << g.level;

    d.SetSoundLevel(-5);
    d.Resume();  // starts capturing
    ASSERT_TRUE(d.IsCapturing());
    EXPECT_EQ(starts, 1);
    EXPECT_DOUBLE_EQ(d.GetAudioInfo()->GetGain(), 0.5);

    QByteArray half(2, 0);
    qToLittleEndian<qint16>(-16384, half.data());
    d.SetSoundLevel(0);
    Push(0, half);
    EXPECT_NEAR(d.GetAudioInfo()->GetPeakLevel(), 16384.0 / 32767, 1e-9);
    // Half scale times 3 would be about 1.5, so the peak is held at 1.0.
    d.SetSoundLevel(3);
    Push(0, half);
    EXPECT_DOUBLE_EQ(d.GetAudioInfo()->GetPeakLevel(), 1.0);
    EXPECT_EQ(d.GetSoundLevel(), 3);
    EXPECT_EQ(refreshed.size(), 2u);
}

TEST_F(BeatDetectorTest, ThresholdBeatsOncePerRise)
{
    d.SetThresholdMode(true);
    d.SetThresholdLevel(0.5);
    d.Start();
    // Block 2 rises over 0.5 and beats, block 3 is still above and does not, block 4 falls below
    // and re-arms, block 5 beats again. The blocks are 20 ms apart, so the automatic rule's 300 ms
    // guard plays no part here.
    for (double p : {0.2, 0.6, 0.7, 0.4, 0.6})
        Push(clock.NowMs() + 20, Block({p, 0.0}));
    EXPECT_EQ(beats, (std::vector<int>{2, 5}));
    ASSERT_EQ(refreshed.size(), 5u);
    EXPECT_NEAR(refreshed[2], 0.7, 1e-4);

    // A mode change re-arms.
    d.SetThresholdMode(true);
    // Block 5 left the level above the threshold, so without the re-arming this block would be no
    // new rise.
    Push(clock.NowMs() + 20, Block({0.9}));
    EXPECT_EQ(beats.size(), 3u);
}

TEST_F(BeatDetectorTest, AutomaticRuleGuardAndTempo)
{
    d.Start();
    Push(0, Block({0.2, 0, 0, 0, 0}));  // first sound: sets the average only
    Push(200, Block({0.9, 0, 0, 0, 0}));  // within 300 ms of the start
    EXPECT_TRUE(beats.empty());
    // Halfway between the peaks 0.2 and 0.9: a block inside the guard still moves the average.
    EXPECT_NEAR(d.GetAverageLevel(), 0.55, 1e-3);
    Push(300, Block({0.9, 0, 0, 0, 0}));  // would pass but for the guard
    Push(300, Block({0.05, 0, 0, 0, 0}));
    EXPECT_TRUE(beats.empty());
    Push(301, Block({0.95, 0, 0, 0, 0}));
    EXPECT_EQ(beats.size(), 1u);
    // With no earlier beat the interval runs from the start of capturing. The guard is exclusive:
    // 300 ms is too soon, 301 passes.
    EXPECT_EQ(d.GetLastInterval(), 301);
    Push(601, Block({1.0, 0, 0, 0, 0}));  // 300 ms after the beat
    EXPECT_EQ(beats.size(), 1u);
    Push(0, QByteArray(20, 0));  // silence changes nothing
    EXPECT_EQ(beats.size(), 1u);
}

TEST(BeatDetectorTempoTest, InTempoCandidatesPassMoreEasily)
{
    // After a beat 500 ms into the capture, a block of peak 0.6 and mean 0.25 comes
    // `after` ms later: it passes the in-tempo factors (1.0, 2.0) only.
    const struct {
        // The window lies around the last interval of 500 ms and leaves out its ends: 451 and 549
        // are in tempo, 450 and 550, exactly 50 ms away, are not.
        int after;
        bool beat;
    } cases[] = {{450, false}, {451, true}, {460, true}, {549, true}, {550, false}, {560, false}};
    for (const auto& c : cases) {
        CVirtualClock clock;
        CScopedOBClock scope(&clock);
        CBeatDetector d;
        d.SetAudioDevice(QAudioDeviceInfo());
        int starts = 0;
        d.SetCaptureFactory([&](const QAudioDeviceInfo&, const QAudioFormat&) {
            return std::make_unique<CFakeCapture>(&starts);
        });
        int beats = 0;
        QObject::connect(&d, &CBeatDetector::newBeat, [&] { ++beats; });
        d.Start();
        d.GetAudioInfo()->write(Block({0.2, 0, 0, 0, 0}));
        clock.AdvanceMs(500);
        d.GetAudioInfo()->write(Block({0.8, 0, 0, 0, 0}));
        ASSERT_EQ(beats, 1);
        ASSERT_EQ(d.GetLastInterval(), 500);
        clock.AdvanceMs(c.after);
        // The mean is (0.6 + 4 * 0.1625) / 5 = 0.25, so the peak is 2.4 times the mean: over the
        // in-tempo factor of 2.0.
        d.GetAudioInfo()->write(Block({0.6, 0.1625, 0.1625, 0.1625, 0.1625}));
        EXPECT_EQ(beats, c.beat ? 2 : 1) << c.after;
    }
}

TEST(BeatDetectorDeviceTest, StartsWithoutAnAudioDevice)
{
    CBeatDetector d;
    d.SetAudioDevice(QAudioDeviceInfo());
    d.Resume();
    // Capturing means the detector has been started, active that an input really runs; a null
    // device gives the first without the second.
    EXPECT_TRUE(d.IsCapturing());
    EXPECT_FALSE(d.IsActive());
    d.Suspend();
    d.Resume();
    d.SetAudioDevice(QAudioDeviceInfo());  // while capturing: a new input on the same sink
    d.SetSoundLevel(4);
    EXPECT_DOUBLE_EQ(d.GetAudioInfo()->GetGain(), 4.0);
    d.Release();
    EXPECT_FALSE(d.IsCapturing());
    EXPECT_EQ(d.GetAudioInfo(), nullptr);
    // A second release, with the sink already gone, has to be harmless.
    d.Release();
}

} // namespace

#include <gtest/gtest.h>

#include "frame/OBColorConv.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb Apply(void (*conv)(unsigned char&, unsigned char&, unsigned char&), Rgb in)
{
    unsigned char r = in.r, g = in.g, b = in.b;
    conv(r, g, b);
    return {r, g, b};
}

void ExpectRgb(Rgb expected, Rgb actual, const char* what)
{
    EXPECT_EQ(expected.r, actual.r) << what;
    EXPECT_EQ(expected.g, actual.g) << what;
    EXPECT_EQ(expected.b, actual.b) << what;
}

} // namespace

TEST(ColorConv, CmyIsTheInvertedByteBothWays)
{
    ExpectRgb({255, 127, 0}, Apply(RGBtoCMY, {0, 128, 255}), "RGBtoCMY");
    // The conversion is its own inverse, for every byte.
    for (int x = 0; x < 256; x++) {
        Rgb back = Apply(CMYtoRGB, Apply(RGBtoCMY, {x, 255 - x, x / 2}));
        ASSERT_EQ(x, back.r);
        ASSERT_EQ(255 - x, back.g);
        ASSERT_EQ(x / 2, back.b);
    }
}

TEST(ColorConv, RgbToHsvBytes)
{
    const struct {
        Rgb in, out;
        const char* what;
    } cases[] = {
        {{128, 128, 128}, {0, 0, 128}, "grey: no hue, no saturation"},
        {{0, 0, 0}, {0, 0, 0}, "black"},
        {{255, 0, 0}, {0, 255, 255}, "red"},
        {{0, 0, 255}, {170, 255, 255}, "blue: 240 degrees"},
        {{0, 255, 0}, {85, 255, 255}, "green: 120 degrees"},
        {{255, 0, 128}, {233, 255, 255}, "negative hue wraps: 329.9 degrees"},
        {{200, 100, 100}, {0, 127, 200}, "saturation truncated"},
    };
    for (const auto& c : cases)
        ExpectRgb(c.out, Apply(RGBtoHSV, c.in), c.what);
}

TEST(ColorConv, HsvToRgbBytes)
{
    const struct {
        Rgb in, out;
        const char* what;
    } cases[] = {
        {{0, 0, 200}, {200, 200, 200}, "no saturation: grey of the value"},
        {{0, 255, 255}, {255, 0, 0}, "red"},
        {{170, 255, 255}, {0, 0, 255}, "blue"},
        {{85, 255, 255}, {0, 255, 0}, "green"},
        {{42, 255, 255}, {255, 250, 0}, "yellow: 59 degrees"},
        {{255, 255, 255}, {255, 0, 0}, "360 degrees is red again"},
    };
    for (const auto& c : cases)
        ExpectRgb(c.out, Apply(HSVtoRGB, c.in), c.what);
}

TEST(ColorConv, WhiteValueByMode)
{
    const struct {
        Rgb in;
        int manual, linear, upperHalf, exponential;
        const char* what;
    } cases[] = {
        {{200, 100, 100}, 100, 100, 0, 6, "pale red"},
        {{128, 128, 128}, 128, 128, 1, 12, "grey: upper half just above its threshold"},
        {{255, 255, 255}, 255, 255, 255, 255, "white"},
        {{255, 0, 0}, 0, 0, 0, 0, "saturated red"},
        {{0, 0, 0}, 0, 0, 0, 0, "black"},
        {{127, 127, 127}, 127, 127, 0, 12, "grey just below half"},
    };
    for (const auto& c : cases) {
        const auto w = [&](int mode) {
            return static_cast<int>(GetWhiteValue(c.in.r, c.in.g, c.in.b, static_cast<eWChanMode>(mode)));
        };
        EXPECT_EQ(c.manual, w(WCHAN_MANUAL)) << c.what;
        EXPECT_EQ(c.linear, w(WCHAN_LINEAR)) << c.what;
        EXPECT_EQ(c.upperHalf, w(WCHAN_UPPER_HALF)) << c.what;
        EXPECT_EQ(c.exponential, w(WCHAN_EXPONENTIAL)) << c.what;
        EXPECT_EQ(c.linear, w(7)) << c.what << ": unknown modes compute as linear";
    }
}

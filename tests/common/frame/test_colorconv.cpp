/*
 * Checks the colour arithmetic, first with fixed tables and then with sweeps over many colours.
 * The byte conversions work in place on three references, so a small helper turns each into a call
 * that returns a colour, and a second one compares it component by component. The same colours
 * then go through the whole-degree forms, toHSV and toRGB, and the sweeps hold the two forms
 * against each other. The remaining tests cover the white level by mode, the angles and points of
 * the colour wheel, and the tolerance of AlmostSame.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QtGlobal>

#include <cmath>

#include "frame/OB16BitColor.h"
#include "frame/OBColorConv.h"

namespace {

struct Rgb {
    int r, g, b;
};

// Copies the ints into bytes that conv overwrites through its references, and returns those. A
// component outside 0..255 would wrap on the way in, so callers keep to byte values.
Rgb Apply(void (*conv)(unsigned char&, unsigned char&, unsigned char&), Rgb in)
{
    unsigned char r = in.r, g = in.g, b = in.b;
    conv(r, g, b);
    return {r, g, b};
}

// Uses EXPECT, so one call can report up to three wrong components and a loop goes on to its next
// row. A failure points at these lines and not at the caller: what has to name the row.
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
        // The components run up, down and at half speed, so two of them swapped in one direction
        // would show as well.
        Rgb back = Apply(CMYtoRGB, Apply(RGBtoCMY, {x, 255 - x, x / 2}));
        ASSERT_EQ(x, back.r);
        ASSERT_EQ(255 - x, back.g);
        ASSERT_EQ(x / 2, back.b);
    }
}

TEST(ColorConv, RgbToHsvBytes)
{
    // Hue is scaled from degrees to a byte and truncated: 240 * 255 / 360 = 170. For {255, 0, 128}
    // it is 60 * (0 - 128) / 255 = -30.1, plus 360 gives 329.9, and 329.9 * 255 / 360 = 233.7
    // becomes 233. The saturation of {200, 100, 100} is 255 * 100 / 200 = 127.5, cut to 127.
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
    // The byte hue becomes whole degrees first: 42 * 360 / 255 = 59.3 is taken as 59, and
    // red-to-green then reaches 255 * 59 / 60 = 250.75, cut to 250. Byte 255 gives the full 360
    // degrees, one past the last whole degree.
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
    // In these rows the manual and linear levels equal the smallest component. The two greys pin
    // the upper half from both sides: 127 still gives 0, 128 gives 1.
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
        // Takes a plain int so that the unknown mode 7 can be passed too. The result is widened
        // because gtest prints an unsigned char as a character.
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

TEST(ColorConv, WholeDegreeHsvBothWays)
{
    const struct {
        Rgb rgb;
        int h, s, v;
    } toHsv[] = {
        {{255, 255, 255}, 0, 0, 255},   {{0, 0, 0}, 0, 0, 0},        {{255, 0, 0}, 0, 255, 255},
        {{0, 0, 255}, 240, 255, 255},   {{255, 0, 128}, 329, 255, 255}, {{200, 100, 100}, 0, 127, 200},
        {{255, 255, 0}, 60, 255, 255},  {{0, 255, 255}, 180, 255, 255},  // ties go to red, then green
    };
    for (const auto& c : toHsv) {
        const HSVColor hsv = RGBColor{c.rgb.r, c.rgb.g, c.rgb.b}.toHSV();
        EXPECT_EQ(c.h, hsv.h) << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b;
        EXPECT_EQ(c.s, hsv.s) << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b;
        EXPECT_EQ(c.v, hsv.v) << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b;
    }
    // {30, 128, 200}: s is 128 / 255 = 0.502, so the lowest component is 200 * (1 - 0.502) = 99.6,
    // cut to 99, and the middle one, half way through its sector, is 200 * (1 - 0.251) = 149.8,
    // cut to 149.
    const struct {
        int h, s, v;
        Rgb rgb;
    } toRgb[] = {
        {60, 255, 255, {255, 255, 0}}, {180, 255, 255, {0, 255, 255}}, {300, 255, 255, {255, 0, 255}},
        {359, 255, 255, {255, 0, 4}},  {30, 128, 200, {200, 149, 99}}, {329, 255, 255, {255, 0, 131}},
        {0, 0, 77, {77, 77, 77}},      {360, 255, 255, {255, 0, 0}},
    };
    for (const auto& c : toRgb) {
        const RGBColor rgb = HSVColor{c.h, c.s, c.v}.toRGB();
        ExpectRgb(c.rgb, {rgb.r, rgb.g, rgb.b}, "toRGB");
    }
}

TEST(ColorConv, ColourFormOfWhiteValueComputesAsTheByteForm)
{
    const Rgb colours[] = {{200, 100, 100}, {128, 128, 128}, {255, 255, 255}, {255, 0, 0}, {0, 0, 0}, {127, 127, 127}};
    for (const Rgb& c : colours)
        for (int mode = 0; mode <= 4; mode++) {
            const auto m = static_cast<eWChanMode>(mode);
            // The alpha of 17 must have no influence on the level.
            EXPECT_EQ(GetWhiteValue(c.r, c.g, c.b, m), GetWhiteValue(QColor(c.r, c.g, c.b, 17), m))
                << c.r << "," << c.g << "," << c.b << " mode " << mode;
        }
}

// The byte helpers and the whole-degree records share one hue: the byte hue is the
// unrounded degrees scaled to a byte, the whole-degree hue those degrees truncated, and
// saturation and value are the same numbers. Scaling the whole degrees instead would lose
// a step on about a third of the colours, which is why the bytes keep the unrounded hue.
TEST(ColorConv, ByteAndDegreeHsvAgreeOverTheColourCube)
{
    // Counts the samples for which scaling the truncated degrees gives another byte than the
    // conversion does.
    int scaledFromWholeDiffers = 0;
    for (int r = 0; r < 256; r += 3)
        for (int g = 0; g < 256; g += 3)
            for (int b = 0; b < 256; b += 3) {
                const HSVColor hsv = RGBColor{r, g, b}.toHSV();
                const Rgb bytes = Apply(RGBtoHSV, {r, g, b});
                const double deg = HueDegrees(r, g, b);
                ASSERT_GE(deg, 0.0);
                // Staying below 360 keeps the whole-degree hue at 359 or less and the byte hue at
                // 254 or less.
                ASSERT_LT(deg, 360.0);
                ASSERT_EQ(static_cast<int>(deg), hsv.h) << r << "," << g << "," << b;
                ASSERT_EQ(static_cast<int>(deg * 255.0 / 360.0), bytes.r) << r << "," << g << "," << b;
                ASSERT_EQ(hsv.s, bytes.g) << r << "," << g << "," << b;
                ASSERT_EQ(hsv.v, bytes.b) << r << "," << g << "," << b;
                // {240, 6, 0} has a hue of 1.5 degrees: 1.5 * 255 / 360 = 1.06 gives byte 1, but
                // the whole degree gives 255 / 360 = 0. The cut loses less than a degree, which is
                // under one byte step, so the gap is 0 or 1.
                const int fromWhole = hsv.h * 255 / 360;
                ASSERT_LE(bytes.r - fromWhole, 1) << r << "," << g << "," << b;
                ASSERT_GE(bytes.r - fromWhole, 0) << r << "," << g << "," << b;
                scaledFromWholeDiffers += bytes.r != fromWhole;
            }
    EXPECT_GT(scaledFromWholeDiffers, 0);
}

// Every hue and a grid of saturations and values: the byte HSVtoRGB is toRGB of the byte
// hue's whole degrees, every component stays a byte, and the white level of the colour is
// the same through both of its forms.
TEST(ColorConv, HsvSweepStaysInBytesAndMatchesTheByteHelper)
{
    for (int h = 0; h < 360; h++)
        for (int s = 0; s < 256; s += 5)
            for (int v = 0; v < 256; v += 5) {
                const RGBColor rgb = HSVColor{h, s, v}.toRGB();
                for (int c : {rgb.r, rgb.g, rgb.b}) {
                    ASSERT_GE(c, 0) << h << "," << s << "," << v;
                    ASSERT_LE(c, 255) << h << "," << s << "," << v;
                }
                // Only the value is compared. Hue may lose a degree to truncation: {30, 128, 200}
                // becomes {200, 149, 99}, whose hue is 60 * 50 / 101 = 29.7, read back as 29.
                const HSVColor back = rgb.toHSV();
                ASSERT_EQ(v, back.v) << h << "," << s << "," << v;
                const unsigned char w = GetWhiteValue(rgb.r, rgb.g, rgb.b, WCHAN_LINEAR);
                ASSERT_EQ(w, GetWhiteValue(QColor(rgb.r, rgb.g, rgb.b), WCHAN_LINEAR));
                ASSERT_LE(w, qMin(rgb.r, qMin(rgb.g, rgb.b)) + 1) << h << "," << s << "," << v;
            }
    for (int hb = 0; hb < 256; hb++)
        for (int s = 0; s < 256; s += 15)
            for (int v = 0; v < 256; v += 15) {
                // Integer division, as the byte helper must do it; hb = 255 gives 360, so toRGB
                // has to accept that too.
                const RGBColor rgb = HSVColor{hb * 360 / 255, s, v}.toRGB();
                ExpectRgb({rgb.r, rgb.g, rgb.b}, Apply(HSVtoRGB, {hb, s, v}), "HSVtoRGB");
            }
}

TEST(ColorConv, WheelGeometry)
{
    // Screen y grows downward, so a point 10 above the centre has y - 10 and lies at +90 degrees.
    // The centre itself has no direction and must answer 0.
    const QPoint c(100, 50);
    EXPECT_DOUBLE_EQ(M_PI / 2, AngleFromPoint(c + QPoint(0, -10), c));
    EXPECT_DOUBLE_EQ(M_PI, AngleFromPoint(c + QPoint(-10, 0), c));
    EXPECT_DOUBLE_EQ(0.0, AngleFromPoint(c, c));
    EXPECT_DOUBLE_EQ(-M_PI / 2, AngleFromPoint(c + QPoint(0, 10), c));
    // These angles are in degrees, unlike the radians above. Full saturation lies at 80 - 5 = 75
    // from the centre, and 127 at 75 * 127 / 255 = 37.35.
    EXPECT_EQ(c + QPoint(75, 0), PtFromAngle(0, 255, 80, 5, c));
    EXPECT_EQ(c, PtFromAngle(0, 0, 80, 5, c));
    EXPECT_EQ(c + QPoint(0, -75), PtFromAngle(90, 255, 80, 5, c));
    EXPECT_EQ(c + QPoint(-37, 0), PtFromAngle(180, 127, 80, 5, c));  // 37.35 truncated toward the centre
    EXPECT_EQ(5, Distance(QPoint(0, 0), QPoint(3, 4)));
    EXPECT_EQ(1, Distance(QPoint(0, 0), QPoint(1, 1)));  // 1.41 truncated
}

TEST(ColorConv, AlmostSameColours)
{
    // Only red gets a fine byte; the other fine bytes keep what the default constructor gives, the
    // same in both colours of a row.
    auto colour = [](int r, int rFine, int g, int b, int w = 0) {
        COB16BitColor c;
        c.r = static_cast<unsigned char>(r);
        c.rFine = static_cast<unsigned char>(rFine);
        c.g = static_cast<unsigned char>(g);
        c.b = static_cast<unsigned char>(b);
        c.w = static_cast<unsigned char>(w);
        return c;
    };
    // Each component may lie up to 5 from the one in other, with the range cut off at 0 and 255:
    // 104, 96 and 105 all pass against 100, while 106 fails. Fine bytes and white get no such
    // room, as a difference of 1 shows.
    struct Case {
        COB16BitColor self, other;
        bool same;
    };
    const Case cases[] = {
        {colour(100, 0, 100, 100), colour(104, 0, 96, 105), true},
        {colour(100, 0, 100, 100), colour(106, 0, 100, 100), false},
        {colour(100, 0, 100, 100), colour(100, 1, 100, 100), false},  // a fine byte differs
        {colour(100, 0, 100, 100, 1), colour(100, 0, 100, 100), false},
        {colour(8, 0, 0, 0), colour(3, 0, 0, 0), true},       // 3 takes 0..8
        {colour(9, 0, 0, 0), colour(3, 0, 0, 0), false},
        {colour(5, 0, 0, 0), colour(0, 0, 0, 0), true},       // 0 takes 0..5
        {colour(247, 0, 0, 0), colour(252, 0, 0, 0), true},   // 252 takes 247..255
        {colour(250, 0, 0, 0), colour(255, 0, 0, 0), true},   // 255 takes 250..255
        {colour(249, 0, 0, 0), colour(255, 0, 0, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.self.AlmostSame(c.other), c.same) << int(c.self.r) << " vs " << int(c.other.r);
}

// The fader's preset strip under Orbena's kind over a fake source: its square, the colour
// of a colour group, the preset picture's corner, the border colour, the preset menu, the
// white mix and the colour dimmer's blend.

#include <gtest/gtest.h>

#include <QMap>
#include <QMenu>
#include <QTest>

#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "support/ProfileKit.h"
#include "support/windows/FlatSkinKit.h"
#include "support/windows/PaintKit.h"
#include "widgets/DmxPresetCtrl.h"

namespace {

class CFakeSource : public IDmxPresetSource
{
public:
    unsigned char OutputLevel(int universe, int address) const override
    {
        return universe == 0 ? static_cast<unsigned char>(levels.value(address)) : 0;
    }
    QPixmap PresetPicture(const COBChannel*, COBPreset*, int size) const override
    {
        QPixmap picture(size, size);
        picture.fill(pictureColor);
        return picture;
    }
    QMap<int, int> levels;
    QColor pictureColor{1, 222, 3};
};

} // namespace

TEST(DmxPresetStripOrbena, SquareColourGroupPictureAndBorder)
{
    ScopedSoftwareType kind(SOFT_ORBENA);
    CFlatSkin skin;
    CFakeSource source;
    CDmxPresetCtrl strip(source, 0, nullptr);
    EXPECT_EQ(strip.minimumSize(), QSize(33, 33));
    EXPECT_EQ(strip.maximumSize(), QSize(33, 33));

    // A red channel of an RGB group at (200, 0, 0).
    COBChannel red;
    red.type = CHANNEL_RED;
    strip.m_iRed = 10;
    strip.m_iGreen = 11;
    strip.m_iBlue = 12;
    source.levels[10] = 200;
    strip.Update(&red);
    EXPECT_EQ(strip.FillColor(), QColor(200, 0, 0));
    QImage image = PaintedPixels(&strip);
    EXPECT_EQ(image.pixel(16, 16), qRgb(200, 0, 0));
    // The cell is the 32-pixel square framed in colour 11: its last column and row stay
    // the gap to the next cell.
    const QRgb frame = Rgb(skin.skins.m_listColors.at(11));
    EXPECT_EQ(image.pixel(0, 0), frame);
    EXPECT_EQ(image.pixel(31, 31), frame);
    EXPECT_EQ(image.pixel(31, 16), frame);
    EXPECT_EQ(image.pixel(16, 31), frame);
    EXPECT_EQ(qAlpha(image.pixel(32, 16)), 0);
    EXPECT_EQ(qAlpha(image.pixel(16, 32)), 0);
    EXPECT_EQ(qAlpha(image.pixel(32, 32)), 0);

    // A gobo channel: the preset's picture at (4, 4) on colour 18.
    COBChannel gobo;
    gobo.type = CHANNEL_GOBO_WHEEL;
    AddTestPreset(&gobo, PRESET_GOBO, 0, 255);
    strip.Update(&gobo);
    EXPECT_FALSE(strip.FillColor().isValid());
    image = PaintedPixels(&strip);
    EXPECT_EQ(image.pixel(4, 4), Rgb(source.pictureColor));
    EXPECT_EQ(image.pixel(27, 27), Rgb(source.pictureColor));
    EXPECT_EQ(image.pixel(3, 3), Rgb(skin.skins.m_listColors.at(18)));
    EXPECT_EQ(image.pixel(30, 30), Rgb(skin.skins.m_listColors.at(18)));
    EXPECT_EQ(image.pixel(0, 16), frame);
    EXPECT_EQ(qAlpha(image.pixel(32, 0)), 0);
}

// The preset cell over a fader: its menu lists the presets last first and a choice sends the
// preset's default; its colour mixes in the white and blends a colour dimmer's range.
TEST(DmxPresetStripOrbena, MenuAndColours)
{
    ScopedSoftwareType kind(SOFT_ORBENA);
    CFlatSkin skin;
    CFakeSource source;
    CDmxPresetCtrl cell(source, 0, nullptr);
    cell.show();

    COBChannel gobo;
    gobo.type = CHANNEL_GOBO_WHEEL;
    AddTestPreset(&gobo, PRESET_GOBO, 0, 99)->dmxDefault = 50;
    AddTestPreset(&gobo, PRESET_GOBO, 100, 199)->dmxDefault = 150;
    AddTestPreset(&gobo, PRESET_GOBO, 200, 255)->dmxDefault = 230;
    gobo.presets.at(2)->name = QStringLiteral("Last");
    cell.Update(&gobo);
    QTest::mousePress(&cell, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_NE(cell.Menu(), nullptr);
    const QList<QAction*> actions = cell.Menu()->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions.first()->text(), "Last");
    EXPECT_EQ(actions.first()->data().toInt(), 2);
    QList<int> sent;
    QObject::connect(&cell, &CDmxPresetCtrl::presetChanged, [&sent](int value) { sent << value; });
    actions.at(1)->trigger();
    EXPECT_EQ(sent, QList<int>{150});
    EXPECT_EQ(cell.m_ucValue, 150);
    cell.Menu()->hide();

    // A colour group with white: each component (max(c, w) + (c + w) / 2) x 0.75, all
    // scaled down together when the largest passes 255.
    COBChannel red;
    red.type = CHANNEL_RED;
    cell.Update(&red);
    cell.m_iRed = 1;
    cell.m_iGreen = 2;
    cell.m_iBlue = 3;
    cell.m_iWhite = 4;
    const struct {
        int r, g, b, w;
        QColor expected;
    } mixes[] = {{100, 50, 0, 20, QColor(120, 63, 22)},
                 {255, 0, 0, 255, QColor(255, 190, 190)},   // 382, 286, 286 scaled by 255 / 382
                 {0, 0, 0, 0, QColor(0, 0, 0)}};
    for (const auto& m : mixes) {
        source.levels = {{1, m.r}, {2, m.g}, {3, m.b}, {4, m.w}};
        EXPECT_EQ(cell.FillColor(), m.expected) << m.r << " " << m.w;
    }

    // A colour dimmer from its level-0 colour to its level-255 colour.
    COBChannel dimmer;
    dimmer.type = CHANNEL_COLOR_DIMMER;
    dimmer.colorMin = QColor(10, 200, 40);
    dimmer.colorMax = QColor(250, 0, 40);
    cell.Update(&dimmer);
    cell.m_iRed = 7;
    source.levels = {{7, 128}};
    EXPECT_EQ(cell.FillColor(), QColor(130, 99, 40));
    source.levels = {{7, 255}};
    EXPECT_EQ(cell.FillColor(), QColor(250, 0, 40));
}

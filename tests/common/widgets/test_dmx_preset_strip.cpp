// The fader's preset strip under Orbena's kind over a fake source: its square, the colour
// of a colour group, the preset picture's corner and the border colour.

#include <gtest/gtest.h>

#include <QMap>

#include "fixtures/OBChannel.h"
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
    EXPECT_EQ(image.pixel(0, 0), Rgb(skin.skins.m_listColors.at(9)));
    EXPECT_EQ(image.pixel(32, 32), Rgb(skin.skins.m_listColors.at(9)));

    // A gobo channel: the preset's picture at (4, 4) on colour 16.
    COBChannel gobo;
    gobo.type = CHANNEL_GOBO_WHEEL;
    AddTestPreset(&gobo, PRESET_GOBO, 0, 255);
    strip.Update(&gobo);
    EXPECT_FALSE(strip.FillColor().isValid());
    image = PaintedPixels(&strip);
    EXPECT_EQ(image.pixel(4, 4), Rgb(source.pictureColor));
    EXPECT_EQ(image.pixel(27, 27), Rgb(source.pictureColor));
    EXPECT_EQ(image.pixel(3, 3), Rgb(skin.skins.m_listColors.at(16)));
    EXPECT_EQ(image.pixel(28, 28), Rgb(skin.skins.m_listColors.at(16)));
    EXPECT_EQ(image.pixel(0, 16), Rgb(skin.skins.m_listColors.at(9)));
}

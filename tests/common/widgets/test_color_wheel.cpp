/*
 * Checks the colour wheel's layout, its on/off button and the reading of fader levels under both
 * program kinds. A ScopedSoftwareType is set up before the wheel in the tests that depend on the
 * kind, and the owner is declared before the wheel so that it outlives it. Colours are read back
 * from the wheel in RGB, HSV or with white, depending on what the case sets.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "support/ProfileKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/ColorCircleCtrl.h"
#include "support/windows/LookKit.h"

namespace {

// The wheel's owner: the last colour the wheel handed over.
class COwner : public QWidget, public IColorWheelOwner
{
public:
    void SetColorValue(unsigned char r, unsigned char g, unsigned char b, unsigned char w, bool) override
    {
        last = COBColor(r, g, b, w);
    }
    COBColor last;
};

} // namespace

TEST(ColorWheelKinds, OrbenaSmallWheelLaysOutItsPartsFromItsSize)
{
    UseTestSkin();
    ScopedSoftwareType kind(SOFT_ORBENA);
    COwner owner;
    CColorCircleCtrl wheel(COLOR_RGB, false, false, &owner);
    EXPECT_EQ(wheel.minimumSize(), QSize(180, 180));
    EXPECT_EQ(wheel.GetButton(), nullptr);
    wheel.resize(180, 180);
    // R 80: a = 10, b = 185, c = 10.
    const CColorWheelLayout& l = wheel.Layout();
    EXPECT_EQ(l.radius, 80);
    EXPECT_EQ(l.centre, QPoint(75, 90));
    EXPECT_EQ(l.circle, QRect(QPoint(-5, 10), QPoint(184, 169)));
    // A QRect made of two points includes both corners, so the swatch is 30 pixels wide and the
    // bar 20, centred below it with 9 free rows between.
    EXPECT_EQ(l.swatch, QRect(QPoint(159, 10), QPoint(188, 39)));
    EXPECT_EQ(l.bar, QRect(QPoint(164, 49), QPoint(183, 168)));
}

TEST(ColorWheelKinds, OrbenaLargeWheelCarriesTheOnOffButton)
{
    UseTestSkin();
    ScopedSoftwareType kind(SOFT_ORBENA);
    COwner owner;
    CColorCircleCtrl wheel(COLOR_RGB, true, true, &owner);
    EXPECT_GE(wheel.minimumSize().width(), 260);
    EXPECT_GE(wheel.minimumSize().height(), 260);
    // The layout is already valid here, before the explicit resize.
    EXPECT_EQ(wheel.Layout().radius, 120);
    QPushButton* button = wheel.GetButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(0, 0, 32, 32));
    // Without a focus policy, pressing the button does not take the keyboard focus from another
    // widget.
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(button->iconSize(), QSize(24, 24));
    EXPECT_TRUE(button->text().isEmpty());
    wheel.resize(300, 280);
    SaveLook(Grabbed(&wheel), QStringLiteral("presets_orbena_wheel"));
}

TEST(ColorWheelKinds, SetComponentReadsTheFaderLevelInTheColourModel)
{
    UseTestSkin();
    struct Case {
        eSoftwareType kind;
        obColorType model;
        int component, level;
        int red, hue;  // -1: not checked
    };
    // Component 0 at 200 is red 200 in RGB, but cyan in CMY, which leaves red 255 - 200 = 55. In
    // HSV it is the hue, where 128 of 255 comes out as 180 degrees. Both kinds must agree.
    const Case cases[] = {
        {SOFT_DRAVIK, COLOR_RGB, 0, 200, 200, -1}, {SOFT_DRAVIK, COLOR_CMY, 0, 200, 55, -1},
        {SOFT_DRAVIK, COLOR_HSV, 0, 128, -1, 180}, {SOFT_ORBENA, COLOR_RGB, 0, 200, 200, -1},
        {SOFT_ORBENA, COLOR_CMY, 0, 200, 55, -1},  {SOFT_ORBENA, COLOR_HSV, 0, 128, -1, 180},
    };
    for (const Case& c : cases) {
        ScopedSoftwareType kind(c.kind);
        COwner owner;
        CColorCircleCtrl wheel(c.model, false, false, &owner);
        wheel.SetComponent(c.model, c.component, c.level);
        if (c.red >= 0)
            EXPECT_EQ(wheel.GetColor().red(), c.red) << c.kind << " " << c.model;
        if (c.hue >= 0)
            EXPECT_EQ(wheel.GetHSV().h, c.hue) << c.kind << " " << c.model;
    }
    // The white component sets the white, whatever the model.
    COwner owner;
    CColorCircleCtrl wheel(COLOR_HSV, false, true, &owner);
    // Components 0 to 2 belong to the model, so 3 addresses the white in HSV too.
    wheel.SetComponent(COLOR_HSV, 3, 77);
    EXPECT_EQ(wheel.GetOBColor().w, 77);
}

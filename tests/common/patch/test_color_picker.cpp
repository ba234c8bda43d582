/*
 * Checks the colour picker as a set of linked views: sliders, wheel, brightness bar and two swatch
 * bars share one colour, and a change in one has to reach the others with a single signal.
 * Picker() builds a new picker and records what it emits in `emitted`, which tests clear between
 * steps. Menus and drags are caught through the menuRunner and dragRunner callbacks, so a test can
 * read them without a blocking loop. Several expected numbers follow from the wheel's radius of 80
 * and the bar's height of 120.
 */
#include <gtest/gtest.h>

#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>
#include <QTest>

#include "frame/IniFile.h"
#include "frame/OBColorConv.h"
#include "frame/OBTranslate.h"
#include "patch/ColorCircle.h"
#include "patch/ColorPicker.h"
#include "patch/ColorPresetBar.h"
#include "patch/PresetDragData.h"
#include "support/ProfileKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/ColorWheel.h"
#include "widgets/OBSlider.h"
#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"
#include "widgets/SliderCtrl.h"

namespace {

struct Emitted {
    int r, g, b, w;
};

class ColorPickerTest : public ::testing::Test
{
protected:
    // Points the global pIniFile at the fixture's own object, so that saving a swatch changes this
    // one; it has to happen before a picker is built.
    void SetUp() override
    {
        UseTestSkin(1);
        COBTranslate::SetLanguage(0);
        oldIni = pIniFile;
        pIniFile = &ini;
        // Each slot gets different red and white values, so a mix-up of slots shows. Slot 5, for
        // example, holds red 50 and white 5.
        for (int i = 0; i < CIniFile::NB_CLR_PRESETS; i++)
            ini.m_clrPresets[i] = COBColor(static_cast<unsigned char>(i * 10), 20, 30, static_cast<unsigned char>(i));
    }
    void TearDown() override { pIniFile = oldIni; }

    // A picker at the size a dialog gives it, laid out, recording every colour it emits.
    CColorPicker& Picker(bool bWhite, bool bDrag = true)
    {
        // Replaces and destroys the previous picker, so references taken from an earlier call, or
        // through Wheel(), must not be used afterwards.
        picker.reset(new CColorPicker(bDrag, bWhite));
        emitted.clear();
        picker->resize(bWhite ? 460 : 400, 310);
        picker->show();
        QCoreApplication::processEvents();
        // Connected after the picker is shown, so signals sent while it is built and laid out are
        // not recorded.
        QObject::connect(picker.get(), &CColorPicker::colorChanged,
                         [this](unsigned char r, unsigned char g, unsigned char b, unsigned char w) {
                             emitted.push_back({r, g, b, w});
                         });
        return *picker;
    }
    CColorCircle& Wheel() { return *picker->GetWheel(); }
    static int SliderValue(CColorPicker& p, int i) { return p.GetSlider(i)->m_pSlider->value(); }
    static QColor Rgb3(int r, int g, int b) { return QColor(r, g, b); }

    CIniFile ini{"ColorPickerTest"};
    CIniFile* oldIni = nullptr;
    // Declared after `ini`, so it is destroyed before it.
    std::unique_ptr<CColorPicker> picker;
    std::vector<Emitted> emitted;
};

// Decodes the data while the drag object is still alive; the caller keeps the returned copy after
// the runner has ended.
SPresetDragData Dragged(QDrag* drag)
{
    SPresetDragData data;
    EXPECT_TRUE(drag->mimeData()->hasFormat("ob-preset"));
    EXPECT_TRUE(DecodePresetDrag(drag->mimeData()->data("ob-preset"), data));
    return data;
}

} // namespace

TEST_F(ColorPickerTest, NewPickerShowsWhiteAndTheSavedColours)
{
    for (bool white : {false, true}) {
        CColorPicker& p = Picker(white);
        EXPECT_EQ(Wheel().GetColor(), QColor(255, 255, 255));
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(255, SliderValue(p, i));
        // The fourth slider exists just in the white variant, so GetSlider(3) must be tested
        // before use in the other one.
        EXPECT_EQ(white, p.GetSlider(3) != nullptr);
        EXPECT_EQ(p.minimumSize(), QSize(white ? 460 : 400, 310));
        for (int i = 0; i < 16; i++)
            EXPECT_EQ(ini.m_clrPresets[i], p.GetSavedBar()->GetColor(i)) << i;
        EXPECT_EQ(COBColor(255, 0, 0, 0), p.GetFixedBar()->GetColor(0));
        EXPECT_EQ(COBColor(160, 160, 164, 0), p.GetFixedBar()->GetColor(14));
        EXPECT_TRUE(emitted.empty());
    }
}

TEST_F(ColorPickerTest, SlidersAndWheelFeedEachOtherOnce)
{
    CColorPicker& p = Picker(false);
    // One move of a slider: its number box and slider both report it, one colour comes out.
    p.GetSlider(1)->m_pSlider->setValue(100);
    ASSERT_EQ(1u, emitted.size());
    EXPECT_EQ(255, emitted[0].r);
    EXPECT_EQ(100, emitted[0].g);
    EXPECT_EQ(255, emitted[0].b);
    EXPECT_EQ(0, emitted[0].w);
    EXPECT_EQ(Wheel().GetColor(), QColor(255, 100, 255));

    // A drag over the wheel: one colour per tracked point, the sliders follow, and the
    // wheel keeps the hue it tracked (the sliders never set it back through a rounding).
    emitted.clear();
    const QPoint c = Wheel().GetCenter();
    // The press is 40 pixels right of the centre, hue 0, and the move ends 40 pixels left of it,
    // hue 180. The move event is built by hand so that it carries the held left button.
    QTest::mousePress(&Wheel(), Qt::LeftButton, {}, c + QPoint(40, 0));
    QMouseEvent move(QEvent::MouseMove, c + QPoint(-40, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Wheel(), &move);
    QTest::mouseRelease(&Wheel(), Qt::LeftButton, {}, c + QPoint(-40, 0));
    // Press and move give one signal each, and the release adds none.
    ASSERT_EQ(2u, emitted.size()) << "one per tracked point";
    EXPECT_EQ(180, Wheel().GetHSV().h);
    // Saturation is the distance over the radius: 40 * 255 / 80 = 127.5, cut to 127.
    EXPECT_EQ(127, Wheel().GetHSV().s);
    const RGBColor expected = HSVColor{180, 127, 255}.toRGB();
    EXPECT_EQ(expected.r, emitted.back().r);
    EXPECT_EQ(expected.g, emitted.back().g);
    EXPECT_EQ(expected.b, emitted.back().b);
    EXPECT_EQ(expected.r, SliderValue(p, 0));
    EXPECT_EQ(expected.g, SliderValue(p, 1));
    EXPECT_EQ(expected.b, SliderValue(p, 2));
    EXPECT_FALSE(Wheel().IsPressed());

    // A silent set moves the sliders and emits nothing.
    emitted.clear();
    // The second argument `true` makes the set silent for listeners, while the sliders still
    // follow.
    Wheel().SetColor(Rgb3(10, 20, 30), true);
    EXPECT_TRUE(emitted.empty());
    EXPECT_EQ(20, SliderValue(p, 1));
}

TEST_F(ColorPickerTest, WhiteSliderCarriesTheWhiteLevel)
{
    CColorPicker& p = Picker(true);
    // Set silently, so that the first recorded signal is the one from the white number box.
    Wheel().SetColor(Rgb3(200, 10, 20), true);
    p.GetSlider(3)->m_pSpin->setValue(90);
    ASSERT_EQ(1u, emitted.size());
    EXPECT_EQ(200, emitted[0].r);
    EXPECT_EQ(10, emitted[0].g);
    EXPECT_EQ(20, emitted[0].b);
    EXPECT_EQ(90, emitted[0].w);
    EXPECT_EQ(90, Wheel().GetWhiteLevel());
    // Moving a colour slider must not lose the white level, which stays at 90 in the emitted
    // colour.
    p.GetSlider(0)->m_pSlider->setValue(7);
    EXPECT_EQ(90, emitted.back().w);

    // Without a white slider the signal still has four values, and the last one has to be 0.
    Picker(false);
    QTest::mouseClick(&Wheel(), Qt::LeftButton, {}, Wheel().GetCenter() + QPoint(10, 10));
    ASSERT_FALSE(emitted.empty());
    for (const Emitted& e : emitted)
        EXPECT_EQ(0, e.w);
}

TEST_F(ColorPickerTest, WheelPressesAndDrags)
{
    Picker(false);
    CColorCircle& w = Wheel();
    const QPoint c = w.GetCenter();
    const QRect area = w.GetCircleRect();
    EXPECT_EQ(190, area.width());
    EXPECT_EQ(160, area.height());

    QTest::mouseClick(&w, Qt::LeftButton, {}, c);
    EXPECT_EQ(0, w.GetHSV().s);
    EXPECT_EQ(QColor(255, 255, 255), w.GetColor());

    // 80 pixels is the full radius, so saturation reaches 255; the right-hand side is hue 0.
    QTest::mousePress(&w, Qt::LeftButton, {}, c + QPoint(80, 0));
    EXPECT_EQ(255, w.GetHSV().s);
    EXPECT_EQ(0, w.GetHSV().h);
    QMouseEvent beyond(QEvent::MouseMove, c + QPoint(0, -79), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &beyond);
    // At 95 pixels the pointer has left the circle. The angle is still tracked, straight up being
    // hue 90, and saturation is held at 255.
    QMouseEvent further(QEvent::MouseMove, c + QPoint(0, -95), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &further);
    EXPECT_EQ(255, w.GetHSV().s);
    EXPECT_EQ(90, w.GetHSV().h);
    QTest::mouseRelease(&w, Qt::LeftButton, {}, c + QPoint(0, -95));

    // Inside the area, outside circle, bar and swatch: nothing, and a move after it does not
    // resume the last press's tracking.
    const QColor before = w.GetColor();
    // Two pixels past the 160-pixel-wide circle; the three assertions make sure the point hits no
    // control, or the test would prove nothing.
    const QPoint gap(area.left() + 162, area.top() + 100);
    ASSERT_FALSE(w.InCircle(gap));
    ASSERT_FALSE(w.InBright(gap));
    ASSERT_FALSE(w.InClrRect(gap));
    emitted.clear();
    QTest::mousePress(&w, Qt::LeftButton, {}, gap);
    // Aims at the centre, where tracking would turn the colour white, so a wrongly resumed drag
    // would be noticed.
    QMouseEvent drift(QEvent::MouseMove, c, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &drift);
    QTest::mouseRelease(&w, Qt::LeftButton, {}, c);
    EXPECT_EQ(before, w.GetColor());
    EXPECT_TRUE(emitted.empty());

    // On black a hue shows at full value.
    w.SetColor(Qt::black, false);
    // Black has value 0, and at that brightness a picked hue would stay black; the click therefore
    // raises the value to 255. The left edge is hue 180, which gives cyan.
    QTest::mouseClick(&w, Qt::LeftButton, {}, c + QPoint(-80, 0));
    EXPECT_EQ(255, w.GetHSV().v);
    EXPECT_EQ(QColor(0, 255, 255), w.GetColor());
}

TEST_F(ColorPickerTest, BrightnessBarValues)
{
    Picker(false);
    CColorCircle& w = Wheel();
    const QRect bar = w.GetBrightRect();
    ASSERT_EQ(120, bar.height());
    ASSERT_EQ(20, bar.width());
    const int x = bar.center().x();
    const struct {
        // The value is the distance to the bottom pixel times 255 / 120. The top is 119 pixels
        // above it: 252.9, cut to 252. At top + 60 the distance is 59: 125.4, cut to 125. So a
        // press inside the bar cannot reach 255.
        int y, value;
    } presses[] = {{bar.top(), 252}, {bar.bottom(), 0}, {bar.top() + 60, 125}};
    for (const auto& c : presses) {
        // The right button sets the brightness just as the left one does.
        QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(x, c.y));
        EXPECT_EQ(c.value, w.GetHSV().v) << c.y;
    }
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(x, bar.center().y()));
    // Dragging past the ends is clamped, and that is how the full 255 is reached.
    for (const auto& c : {std::make_pair(bar.top() - 30, 255), std::make_pair(bar.bottom() + 30, 0)}) {
        QMouseEvent move(QEvent::MouseMove, QPoint(x, c.first), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &move);
        EXPECT_EQ(c.second, w.GetHSV().v);
        // A new picker is white, with saturation 0, so red equals the brightness value.
        EXPECT_EQ(c.second, w.GetColor().red());
    }
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(x, bar.bottom() + 30));
    // The bar's marker sits at the value: 0 at the bottom.
    EXPECT_EQ(bar.bottom() - 3, w.GetBrightMarker().top());
}

// The markers land where the wheel picture shows the colour.
TEST_F(ColorPickerTest, MarkersAgreeWithTheWheelPicture)
{
    Picker(false);
    CColorCircle& w = Wheel();
    const int margin = pSkinManager->m_iWheelMargin;
    for (int hue = 0; hue < 360; hue += 30) {
        const QPoint marker = PtFromAngle(hue, 255, 80, margin, w.GetCenter());
        // The picture's point is relative to the picture, so the circle's top-left corner is added
        // to bring it into the wheel's coordinates.
        const QPointF onPicture = ColorWheelPointOf(QColor::fromHsv(hue, 255, 255), 160, margin) +
                                  QPointF(w.GetCircleRect().topLeft());
        EXPECT_LE(qAbs(marker.x() - onPicture.x()), 1.0) << hue;
        EXPECT_LE(qAbs(marker.y() - onPicture.y()), 1.0) << hue;
        w.SetColor(QColor::fromHsv(hue, 255, 255), true);
        // The tolerance is wider than above because this marker is worked out from a colour that
        // was set, not directly from the angle.
        EXPECT_LE(qAbs(w.GetMarker().x() - onPicture.x()), 1.5) << hue;
        EXPECT_LE(qAbs(w.GetMarker().y() - onPicture.y()), 1.5) << hue;
    }
}

TEST_F(ColorPickerTest, BarsApplySaveAndLookUp)
{
    CColorPicker& p = Picker(true);
    CColorPresetBar& fixed = *p.GetFixedBar();
    CColorPresetBar& saved = *p.GetSavedBar();
    EXPECT_EQ(QSize(213, 57), fixed.size());
    // QRect counts both corner points, so a swatch is 21 pixels wide. Swatch 8 starts the second
    // row 26 pixels lower, and the bar's size agrees: 5 + 8 * 26 = 213 by 5 + 2 * 26 = 57.
    EXPECT_EQ(QRect(QPoint(5, 5), QPoint(25, 25)), fixed.GetSwatchRect(0));
    EXPECT_EQ(QRect(QPoint(5, 31), QPoint(25, 51)), fixed.GetSwatchRect(8));

    int menus = 0;
    QStringList entries;
    for (CColorPresetBar* bar : {&fixed, &saved})
        bar->menuRunner = [&](QMenu* menu, const QPoint&) {
            menus++;
            entries.clear();
            for (QAction* a : menu->actions()) {
                entries << a->text();
                EXPECT_FALSE(a->icon().isNull());
            }
            menu->actions().value(0)->trigger();
        };

    // A right click on a fixed swatch applies it.
    QTest::mouseClick(&fixed, Qt::RightButton, {}, fixed.GetSwatchRect(2).center());
    EXPECT_EQ(QColor(0, 0, 255), Wheel().GetColor());
    EXPECT_EQ(0, menus);
    ASSERT_FALSE(emitted.empty());
    EXPECT_EQ(255, emitted.back().b);

    // A left click on a saved swatch applies it with its white, in one signal.
    emitted.clear();
    QTest::mouseClick(&saved, Qt::LeftButton, {}, saved.GetSwatchRect(5).center());
    ASSERT_EQ(1u, emitted.size());
    EXPECT_EQ(50, emitted[0].r);
    EXPECT_EQ(5, emitted[0].w);
    EXPECT_EQ(5, SliderValue(p, 3));

    // A right click on a saved swatch only opens Save, which stores the wheel's colour.
    Wheel().SetColor(Rgb3(1, 2, 3), true);
    // The white level is set apart from the wheel's colour, and `emitted` is cleared after both so
    // that the later check sees just the right click.
    p.SetWValue(44);
    emitted.clear();
    QTest::mouseClick(&saved, Qt::RightButton, {}, saved.GetSwatchRect(9).center());
    EXPECT_EQ(1, menus);
    EXPECT_EQ(QStringList{GetOBWord(8)}, entries);
    EXPECT_TRUE(emitted.empty());
    EXPECT_EQ(QColor(1, 2, 3), Wheel().GetColor());
    // The colour has to reach both the settings and the bar's own copy; slot 9 held (90, 20, 30,
    // 9) before.
    EXPECT_EQ(COBColor(1, 2, 3, 44), ini.m_clrPresets[9]);
    EXPECT_EQ(COBColor(1, 2, 3, 44), saved.GetColor(9));
    // A press between swatches selects nothing.
    QTest::mouseClick(&saved, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(1, menus);
}

TEST_F(ColorPickerTest, WhiteDisplayBlendsTheWhiteLevel)
{
    const struct {
        RGBColor in;
        int w;
        RGBColor shown;
    } cases[] = {
        {{255, 0, 0}, 255, {255, 190, 190}},
        {{0, 0, 0}, 200, {225, 225, 225}},
        {{100, 100, 100}, 0, {112, 112, 112}},
    };
    for (const auto& c : cases) {
        const RGBColor s = WhiteBlended(c.in, c.w);
        EXPECT_EQ(c.shown.r, s.r);
        EXPECT_EQ(c.shown.g, s.g);
        EXPECT_EQ(c.shown.b, s.b);
    }
    CColorPicker& p = Picker(true);
    p.GetSavedBar()->SetColor(0, COBColor(255, 0, 0, 255));
    Wheel().SetOBColor(COBColor(0, 0, 0, 200), true);
    const QImage bar = PaintedPixels(p.GetSavedBar());
    // The painted pixels repeat the first two cases of the table, which shows that the bar and the
    // wheel's swatch both use the blend.
    EXPECT_EQ(qRgb(255, 190, 190), bar.pixel(p.GetSavedBar()->GetSwatchRect(0).center()));
    const QImage wheel = PaintedPixels(&Wheel());
    EXPECT_EQ(qRgb(225, 225, 225), wheel.pixel(Wheel().GetColorRect().center()));
}

TEST_F(ColorPickerTest, SwatchesDragOutAsColourPresets)
{
    CColorPicker& p = Picker(false);
    std::vector<SPresetDragData> drags;
    // Stands in for running the drag, which would otherwise wait for a drop. It decodes and stores
    // the data at once.
    const auto record = [&](QDrag* drag) {
        drags.push_back(Dragged(drag));
        return Qt::MoveAction;
    };
    p.GetFixedBar()->dragRunner = record;
    Wheel().dragRunner = record;

    QTest::mousePress(p.GetFixedBar(), Qt::LeftButton, {}, p.GetFixedBar()->GetSwatchRect(3).center());
    QMouseEvent move(QEvent::MouseMove, QPoint(1, 1), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // The press picks the swatch and the move starts the drag; repeating the same move must not
    // start a second one.
    QCoreApplication::sendEvent(p.GetFixedBar(), &move);
    QCoreApplication::sendEvent(p.GetFixedBar(), &move);  // the index was used up
    ASSERT_EQ(1u, drags.size());
    Wheel().SetOBColor(COBColor(12, 34, 56, 78), true);
    // The wheel's own swatch starts its drag on the press, with no move needed, and does not leave
    // the wheel tracking the mouse.
    QTest::mousePress(&Wheel(), Qt::LeftButton, {}, Wheel().GetColorRect().topLeft() + QPoint(3, 3));
    EXPECT_FALSE(Wheel().IsPressed());
    ASSERT_EQ(2u, drags.size());

    // Opaque ARGB values: cyan from fixed swatch 3, then 12, 34, 56 as 0C, 22, 38. The white level
    // of 78 is not part of the dragged colour.
    const unsigned expected[] = {0xFF00FFFFu, 0xFF0C2238u};
    for (int i = 0; i < 2; i++) {
        const SPresetDragData& d = drags[i];
        EXPECT_EQ(1, d.type);
        EXPECT_EQ("Color", d.name);
        EXPECT_TRUE(d.path.isEmpty());
        EXPECT_EQ(0, d.effect);
        EXPECT_EQ(expected[i], static_cast<unsigned>(d.colors[0]));
        EXPECT_EQ(0, d.colors[1]);
        EXPECT_EQ(0, d.colors[3]);
        EXPECT_EQ(QSize(48, 48), d.picture.size());
        EXPECT_EQ(expected[i], static_cast<unsigned>(d.picture.toImage().pixel(24, 24)));
    }

    // Without the drag flag nothing leaves the picker.
    CColorPicker& still = Picker(false, false);
    // The earlier picker is gone by now, so the runner has to be set again on the new bar;
    // otherwise an unwanted drag would not be recorded.
    still.GetFixedBar()->dragRunner = record;
    QTest::mousePress(still.GetFixedBar(), Qt::LeftButton, {}, still.GetFixedBar()->GetSwatchRect(3).center());
    QCoreApplication::sendEvent(still.GetFixedBar(), &move);
    EXPECT_EQ(2u, drags.size());

    // A damaged drag is refused, not half read.
    SPresetDragData data;
    // Cut to at most 30 bytes, the data is incomplete, and the decoder has to report that by
    // returning false.
    EXPECT_FALSE(DecodePresetDrag(EncodePresetDrag(drags[0]).left(30), data));
}

TEST_F(ColorPickerTest, Look)
{
    for (bool white : {false, true}) {
        CColorPicker& p = Picker(white);
        Wheel().SetColor(QColor::fromHsv(200, 180, 230), true);
        p.SetWValue(120);
        const QImage image = Grabbed(&p);
        SaveLook(image, QStringLiteral("presets_colorpicker_%1").arg(white ? "white" : "rgb"));
        // Pixels are read from a grab of the whole picker, so the wheel's point is mapped into the
        // picker's coordinates first.
        const QPoint onWheel = p.GetWheel()->mapTo(&p, p.GetWheel()->GetCenter() + QPoint(60, 0));
        EXPECT_GT(qRed(image.pixel(onWheel)), 200);  // the wheel picture: red to the right
        EXPECT_LT(qGreen(image.pixel(onWheel)), 150);
        EXPECT_EQ(KitColor(12).rgb(), image.pixel(0, 0));
    }
    bool opened = false;
    picker->GetSavedBar()->menuRunner = [&](QMenu* menu, const QPoint&) {
        // popup() returns at once, unlike exec(), so the open menu can be grabbed inside the
        // callback.
        menu->popup(picker->GetSavedBar()->mapToGlobal(QPoint(30, 30)));
        QCoreApplication::processEvents();
        SaveLook(menu->grab(), QStringLiteral("presets_colorpicker_menu"));
        opened = true;
    };
    QTest::mouseClick(picker->GetSavedBar(), Qt::RightButton, {}, picker->GetSavedBar()->GetSwatchRect(0).center());
    EXPECT_TRUE(opened);
}

// Orbena's build: the same picker on Orbena's slider, without range labels.
TEST_F(ColorPickerTest, OrbenaBuildSlidersAndSizes)
{
    // Set before the pickers are built, because the choice of slider is made for the build that is
    // active then.
    ScopedSoftwareType kind(SOFT_ORBENA);
    for (bool white : {false, true}) {
        CColorPicker& p = Picker(white);
        const int sliders = white ? 4 : 3;
        EXPECT_EQ(p.GetSlider(sliders - 1) != nullptr, true);
        EXPECT_EQ(p.GetSlider(3) != nullptr, white);
        EXPECT_EQ(p.minimumSize(), QSize(white ? 460 : 400, 310));
        for (int i = 0; i < sliders; ++i) {
            CSliderCtrl* s = p.GetSlider(i);
            // The range labels are null in this build, so code that reaches for them has to check
            // first; the range itself is still 0 to 255.
            EXPECT_EQ(s->m_pMinLabel, nullptr) << i;
            EXPECT_EQ(s->m_pMaxLabel, nullptr) << i;
            EXPECT_EQ(s->m_pSlider->minimum(), 0) << i;
            EXPECT_EQ(s->m_pSlider->maximum(), 255) << i;
            EXPECT_EQ(s->m_pSpin->maximum(), 255) << i;
        }
        SaveLook(p.grab().toImage(), QStringLiteral("orbena-color-picker-%1").arg(white ? "white" : "rgb"));
    }
}

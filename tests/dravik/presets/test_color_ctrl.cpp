/*
 * Drives the colour preset control, and the colour wheel on its own, with mouse events and direct
 * calls, then checks the colours, signals, trigger echoes, settings and pictures that come out.
 * The two wheel tests use a CWheelOwner that records what the wheel hands over; the others get a
 * control from NewCtrl. The fixture holds the show, the settings and the host whose echo lists are
 * compared. A test that needs the fixture plan points the global pFixtView at a local view, and
 * TearDown clears it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "effects/EffectColorPicker.h"
#include "fixtureplan/FixturesView.h"
#include "frame/OBColorConv.h"
#include "patch/OBFileDialogs.h"
#include "presets/ColorPresetCtrl.h"
#include "presets/SelPresetsWnd.h"
#include "support/FakeShowLinks.h"
#include "support/SceneKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/PresetHostKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/ColorCircleCtrl.h"
#include "widgets/DrvSlider.h"
#include "widgets/MenuBar.h"
#include "widgets/PresetModeCtrl.h"
#include "support/windows/LookKit.h"
#include "support/windows/WholeLookKit.h"


// The spies read the enum arguments of the controls' signals.
Q_DECLARE_METATYPE(eWChanMode)

namespace {

using Ctrl = CColorPresetCtrl;

// The wheel's owner as the wheel sees it: every colour it hands over.
class CWheelOwner : public QWidget, public IColorWheelOwner
{
public:
    explicit CWheelOwner(bool white = true, eWChanMode mode = WCHAN_MANUAL)
        : wheel(new CColorCircleCtrl(COLOR_RGB, white, mode, this))
    {
        resize(220, 200);
        wheel->resize(200, 180);
    }
    // Both lists grow together, so sent[i] and echoOnly[i] belong to the same call and last() is
    // the newest colour.
    void SetColorValue(unsigned char r, unsigned char g, unsigned char b, unsigned char w, bool echo) override
    {
        sent.append(COBColor(r, g, b, w));
        echoOnly.append(echo);
    }
    CColorCircleCtrl* wheel;
    QList<COBColor> sent;
    QList<bool> echoOnly;
};

void Drag(QWidget* w, QPoint from, std::initializer_list<QPoint> path)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    for (const QPoint& p : path) {
        // The move names the left button as held and no button as changed, as in a real drag.
        // sendEvent delivers it at once, so one point is handled before the next is sent.
        QMouseEvent move(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    }
    // An empty path has no last point to read, so the release then falls on the starting point.
    QTest::mouseRelease(w, Qt::LeftButton, {}, path.size() ? *(path.end() - 1) : from);
}

class ColorCtrl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        panel.resize(900, 500);
        panel.show();
        // Four components, coarse and fine, make eight triggers on preset 0; Trigger() hands out
        // their addresses for comparing echoes.
        for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE})
            for (bool fine : {false, true})
                show().AllocatePresetTrigger(type, 0, fine);
    }
    void TearDown() override
    {
        // The view was a local of the test body and is gone by now, and the dialog hook may hold
        // references to such locals, so both globals are reset before the next test.
        pFixtView = nullptr;
        SetOBFileDialogHook(nullptr);
    }
    CShow& show() { return kit.show(); }
    // A control made without the panel goes to owned, whose reset also deletes the one put there
    // before, so a test can have one such control at a time.
    Ctrl* NewCtrl(obColorType type, bool white, bool b16Bit, bool master = false, bool inPanel = true)
    {
        auto* ctrl = new Ctrl(nullptr, type, 0, white, b16Bit, master, inPanel ? &panel : nullptr);
        if (!inPanel)
            owned.reset(ctrl);
        ctrl->show();
        QCoreApplication::processEvents();
        return ctrl;
    }
    const COBTrigger* Trigger(obChannelType type, bool fine) { return &show().presetTriggers[fine ? 1 : 0][type][0]; }
    // Callers note echoes.size() just before an action and pass it as from, so earlier echoes drop
    // out; if nothing new was echoed the list is empty.
    QList<QPair<const COBTrigger*, int>> Echoes(int from) const
    {
        QList<QPair<const COBTrigger*, int>> list;
        for (int i = from; i < host.echoes.size(); i++)
            list.append({host.echoed[i], host.echoes[i]});
        return list;
    }

    // Members are destroyed in reverse order, so owned and the panel go while the host, settings,
    // links and show are still there. links is built from the kit's show, so kit has to be
    // declared before it.
    CSceneKit kit;
    CFakeShowLinks links{kit.show()};
    CScopedIniFile ini;
    CPresetHost host;
    CSelPresetsWnd panel;
    std::unique_ptr<Ctrl> owned;
};

} // namespace

TEST_F(ColorCtrl, WheelTracksHueSaturationAndValue)
{
    CWheelOwner owner;
    CColorCircleCtrl* wheel = owner.wheel;
    const CColorWheelLayout& l = wheel->Layout();
    const QPoint c = l.centre;

    // From the centre outward: saturation grows, full at the radius and beyond.
    Drag(wheel, c, {c + QPoint(40, 0), c + QPoint(80, 0), c + QPoint(95, 0)});
    EXPECT_EQ(255, wheel->GetHSV().s);
    EXPECT_EQ(0, wheel->GetHSV().h);
    // Screen y grows downwards, so -40 lies above the centre and gives 90 degrees. The saturation
    // fits a radius of 80 pixels: 40 * 255 / 80 is 127.5, hence the tolerance of 1.
    QTest::mousePress(wheel, Qt::LeftButton, {}, c + QPoint(0, -40));
    EXPECT_EQ(90, wheel->GetHSV().h) << "hue counter-clockwise, y upwards";
    EXPECT_NEAR(127, wheel->GetHSV().s, 1);
    // The button has to be let go before SetValue, because setters from outside have no effect
    // while the user holds the wheel.
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, c);

    // Picked at black: full value.
    wheel->SetValue(0);
    // At value 0 any hue would still be black, so picking one has to raise the value for the
    // choice to be seen.
    QTest::mouseClick(wheel, Qt::LeftButton, {}, c + QPoint(20, 0));
    EXPECT_EQ(255, wheel->GetHSV().v);

    // The bar: 120 pixels high (60 small), 252 (250) on its top row, 255 above, 0 at the bottom.
    const struct {
        bool small;
        int height, top;
    } bars[] = {{false, 120, 252}, {true, 60, 250}};
    // The expected tops fit the distance to the bottom row times 255 over the height, cut to a
    // whole number: 119 * 255 / 120 is 252.875, giving 252, and 59 * 255 / 60 is 250.75, giving
    // 250. Reaching 255 therefore takes a drag past the top row.
    for (const auto& b : bars) {
        wheel->SetSize(b.small);
        const QRect bar = wheel->Layout().bar;
        EXPECT_EQ(b.height, bar.height());
        QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(bar.center().x(), bar.top()));
        EXPECT_EQ(b.top, wheel->GetHSV().v);
        // The button pressed on the bar is still down, so the wheel follows the pointer 20 pixels
        // outside it and stops at 255.
        QMouseEvent above(QEvent::MouseMove, QPoint(bar.center().x(), bar.top() - 20), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(wheel, &above);
        EXPECT_EQ(255, wheel->GetHSV().v);
        QMouseEvent below(QEvent::MouseMove, QPoint(bar.center().x(), bar.bottom()), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(wheel, &below);
        EXPECT_EQ(0, wheel->GetHSV().v);

        // Held by the user: the setters from outside wait.
        wheel->SetRed(10);
        EXPECT_EQ(0, wheel->GetColor().red());
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, bar.center());
    }
    EXPECT_FALSE(owner.sent.isEmpty());
    EXPECT_FALSE(owner.echoOnly.contains(true));
}

TEST_F(ColorCtrl, WheelLocksAndWhite)
{
    CWheelOwner owner(true, WCHAN_LINEAR);
    CColorCircleCtrl* wheel = owner.wheel;
    wheel->LockR(true);
    wheel->LockG(true);
    EXPECT_FALSE(wheel->isEnabled());
    EXPECT_EQ(wheel->Layout().centre, wheel->Layout().marker) << "the neutral look";
    // Being disabled does not stop SetColor: the call still sends, with red 200 and green 100
    // replaced by 0 for their locks and blue 50 left as it was.
    wheel->SetColor(QColor(200, 100, 50), false);
    ASSERT_FALSE(owner.sent.isEmpty());
    EXPECT_EQ(0, owner.sent.last().r);
    EXPECT_EQ(0, owner.sent.last().g);
    EXPECT_EQ(50, owner.sent.last().b);
    wheel->LockR(false);
    EXPECT_FALSE(wheel->isEnabled()) << "green is still held";
    wheel->LockG(false);
    EXPECT_TRUE(wheel->isEnabled());

    // Automatic white follows the colour; manual white stays.
    wheel->SetColor(QColor(255, 255, 255), false);
    const unsigned char full = owner.sent.last().w;
    EXPECT_EQ(GetWhiteValue(255, 255, 255, WCHAN_LINEAR), full);
    wheel->SetColor(QColor(255, 0, 0), false);
    EXPECT_EQ(GetWhiteValue(255, 0, 0, WCHAN_LINEAR), owner.sent.last().w);
    wheel->SetWMode(WCHAN_MANUAL);
    // The mode is switched first, then the white is set: in linear mode the next SetColor would
    // work out a white of its own and replace the 77.
    wheel->SetWhite(77);
    wheel->SetColor(QColor(0, 255, 0), false);
    EXPECT_EQ(77, owner.sent.last().w);
}

TEST_F(ColorCtrl, LevelFlowByColourType)
{
    Ctrl* cmy = NewCtrl(COLOR_CMY, false, false);
    QSignalSpy cmyChannel(cmy, &Ctrl::channelChanged);
    cmy->GetSlider(Ctrl::RED)->SetValue(200, true);
    // The sliders carry the control's own colour type whatever their index is called: in CMY the
    // RED one is cyan, and 200 of it leaves 255 - 200 = 55 red on the wheel.
    EXPECT_EQ(55, cmy->GetWheel()->GetColor().red());
    ASSERT_EQ(1, cmyChannel.count());
    EXPECT_EQ(0, cmyChannel.at(0).at(0).toInt());
    EXPECT_EQ(200, cmyChannel.at(0).at(1).value<unsigned char>());
    cmy->GetSlider(Ctrl::WHITE)->SetValue(90, true);
    EXPECT_EQ(1, cmyChannel.count()) << "no white component without white";

    Ctrl* hsv = NewCtrl(COLOR_HSV, false, false);
    // The hues fit level * 360 / 255, cut to whole degrees: 128 gives 180.7, so 180, and 255 gives
    // 360, which is not folded back to 0.
    const struct {
        int level, hue;
    } hues[] = {{255, 360}, {128, 180}};
    for (const auto& h : hues) {
        hsv->GetSlider(Ctrl::RED)->SetValue(h.level, true);
        EXPECT_EQ(h.hue, hsv->GetWheel()->GetHSV().h);
    }

    // A fine slider: the coarse value with the fine one, echoed on the fine trigger.
    Ctrl* rgb = NewCtrl(COLOR_RGB, true, true);
    QSignalSpy channel(rgb, &Ctrl::channelChanged);
    rgb->GetSlider(Ctrl::GREEN)->SetValue(120, true);
    const int from = host.echoes.size();
    rgb->GetFineSlider(Ctrl::GREEN)->SetValue(9, true);
    ASSERT_EQ(2, channel.count());
    // Component 1 is green. The unchanged coarse 120 travels with the fine 9, while the echo below
    // names the fine trigger alone, since the coarse value did not move.
    EXPECT_EQ((QList<QVariant>{1, QVariant::fromValue<unsigned char>(120), QVariant::fromValue<unsigned char>(9)}),
              channel.at(1));
    EXPECT_EQ((QList<QPair<const COBTrigger*, int>>{{Trigger(CHANNEL_GREEN, true), 9}}), Echoes(from));
    EXPECT_EQ(CPresetModeCtrl::MODE_LIVE, rgb->GetModeButton(Ctrl::GREEN)->m_nMode);

    // With a paint tool, only the plan's paint colour changes.
    CFixturesView view(show());
    pFixtView = &view;
    rgb->SelectPaintTool(PAINT_PEN);
    EXPECT_EQ(PAINT_PEN, view.m_ePaintTool);
    QSignalSpy color(rgb, &Ctrl::colorChanged);
    channel.clear();
    const int before = host.echoes.size();
    // Put to off by hand, because an ordinary slider move turns the button live; finding it still
    // off shows that the mode was left alone too.
    rgb->GetModeButton(Ctrl::BLUE)->m_nMode = CPresetModeCtrl::MODE_OFF;
    rgb->GetSlider(Ctrl::BLUE)->SetValue(33, true);
    rgb->GetWheel()->SetColor(QColor(10, 20, 30), false);
    EXPECT_EQ(0, channel.count());
    EXPECT_EQ(0, color.count());
    EXPECT_EQ(before, host.echoes.size());
    EXPECT_EQ(CPresetModeCtrl::MODE_OFF, rgb->GetModeButton(Ctrl::BLUE)->m_nMode);
    EXPECT_EQ(10, view.m_PaintColor.r);
    // This 9 was set on the fine slider before the tool was chosen: the wheel replaced the coarse
    // bytes and left the fine green as it was.
    EXPECT_EQ(9, view.m_PaintColor.gFine);
}

TEST_F(ColorCtrl, ModesAndEffectHolds)
{
    Ctrl* ctrl = NewCtrl(COLOR_RGB, true, true);
    ctrl->GetSlider(Ctrl::GREEN)->SetValue(70, true);
    QSignalSpy modes(ctrl, &Ctrl::modeChanged);
    int from = host.echoes.size();
    QTest::mouseClick(ctrl->GetModeButton(Ctrl::GREEN), Qt::LeftButton);
    ASSERT_EQ(1, modes.count());
    EXPECT_EQ((QList<QVariant>{1, false}), modes.at(0));
    // A click on the mode button sends the present level again on both triggers: 70 coarse, and 0
    // fine because that slider was never moved.
    EXPECT_EQ((QList<QPair<const COBTrigger*, int>>{{Trigger(CHANNEL_GREEN, false), 70},
                                                    {Trigger(CHANNEL_GREEN, true), 0}}),
              Echoes(from));

    // The whole colour, live edit mode: every component not held goes live.
    ctrl->SetChannelEffectMode(CHANNEL_BLUE);
    EXPECT_EQ(CPresetModeCtrl::MODE_EFFECT, ctrl->GetModeButton(Ctrl::BLUE)->m_nMode);
    QTest::mouseClick(ctrl->GetColorModeButton(), Qt::LeftButton);
    EXPECT_EQ((QList<QVariant>{-1, true}), modes.last());
    for (int i : {Ctrl::RED, Ctrl::GREEN, Ctrl::WHITE})
        EXPECT_EQ(CPresetModeCtrl::MODE_LIVE, ctrl->GetModeButton(i)->m_nMode) << i;
    // The whole-colour button passes over a component held by an effect, so the hold cannot be
    // lost that way.
    EXPECT_EQ(CPresetModeCtrl::MODE_EFFECT, ctrl->GetModeButton(Ctrl::BLUE)->m_nMode);

    // Green held: 0, disabled, locked in the wheel, the whole colour mixed.
    Ctrl* other = NewCtrl(COLOR_RGB, false, false);
    other->GetSlider(Ctrl::GREEN)->SetValue(90, true);
    other->SetChannelEffectMode(CHANNEL_GREEN);
    EXPECT_EQ(0, other->GetSlider(Ctrl::GREEN)->GetValue());
    EXPECT_FALSE(other->GetSlider(Ctrl::GREEN)->isEnabled());
    EXPECT_TRUE(other->GetWheel()->IsLockedG());
    // The colour button sums up its components: green is held and the others are not, so it shows
    // the mixed mode.
    EXPECT_EQ(CPresetModeCtrl::MODE_ON_OFF, other->GetColorModeButton()->m_nMode);
    // This forced call lifts the hold, and the slider and the wheel's green lock have to be freed
    // together.
    other->SetChanMode(1, 1, 1, 1, true);
    EXPECT_TRUE(other->GetSlider(Ctrl::GREEN)->isEnabled());
    EXPECT_FALSE(other->GetWheel()->IsLockedG());

    // Automatic white: the slider is the wheel's.
    qRegisterMetaType<eWChanMode>();
    // The enum has to be registered before this spy is made: QSignalSpy stores arguments by their
    // meta type and cannot keep one of an unregistered type.
    QSignalSpy wmode(ctrl, &Ctrl::wModeChanged);
    ctrl->GetWAutoCheck()->setChecked(true);
    EXPECT_FALSE(ctrl->GetSlider(Ctrl::WHITE)->isEnabled());
    EXPECT_EQ(1, ini.ini.m_ucWChanAuto);
    ASSERT_EQ(1, wmode.count());
    EXPECT_EQ(WCHAN_LINEAR, wmode.at(0).at(0).value<eWChanMode>());
    ctrl->GetWAutoCheck()->setChecked(false);
    EXPECT_TRUE(ctrl->GetSlider(Ctrl::WHITE)->isEnabled());
}

TEST_F(ColorCtrl, DisplaysWidthsSavedColoursAndFineSliders)
{
    const struct {
        Ctrl::eDisplayType type;
        Ctrl::eDisplaySize size;
        int width, saved;
    } cases[] = {{Ctrl::DISPLAY_CURSOR, Ctrl::SIZE_BIG, 118, 0},    {Ctrl::DISPLAY_PRESET, Ctrl::SIZE_NORMAL, 160, 2},
                 {Ctrl::DISPLAY_PRESET, Ctrl::SIZE_BIG, 220, 4},    {Ctrl::DISPLAY_DEFAULT, Ctrl::SIZE_NORMAL, 260, 5},
                 {Ctrl::DISPLAY_DEFAULT, Ctrl::SIZE_BIG, 320, 6}};
    for (bool white : {false, true}) {
        Ctrl* ctrl = NewCtrl(COLOR_RGB, white, true);
        for (const auto& c : cases) {
            ctrl->SetDisplaySize(c.size, true);
            ctrl->SetDisplayType(c.type);
            EXPECT_EQ(c.width + (white ? 36 : 0), ctrl->maximumWidth()) << c.type << c.size;
            // Saved colours are shown from the first on: with 2 expected, actions 0 and 1 are
            // visible and the rest must be hidden, even if the case before showed them.
            for (int i = 0; i < Ctrl::NB_SAVED; i++)
                EXPECT_EQ(i < c.saved, ctrl->GetSavedAction(i)->isVisible()) << c.type << c.size << i;
        }
    }

    Ctrl* ctrl = NewCtrl(COLOR_RGB, true, true);
    const struct {
        Ctrl::eDisplaySize size;
        bool shown16, visible;
    } fines[] = {{Ctrl::SIZE_BIG, false, false}, {Ctrl::SIZE_NORMAL, true, false}, {Ctrl::SIZE_BIG, true, true}};
    for (const auto& f : fines) {
        // OnShow16Bit is a toggle, so it is called only when the present state differs from the
        // wanted one. The fine sliders need both this option and the big size.
        if (ctrl->Is16BitShown() != f.shown16)
            ctrl->OnShow16Bit();
        ctrl->SetDisplaySize(f.size, true);
        ctrl->SetDisplayType(Ctrl::DISPLAY_DEFAULT);
        EXPECT_EQ(f.visible, ctrl->GetFineSlider(Ctrl::RED)->isVisible());
        EXPECT_EQ(f.visible, ctrl->GetFineSlider(Ctrl::WHITE)->isVisible());
    }
    EXPECT_EQ(nullptr, NewCtrl(COLOR_RGB, true, false)->GetFineSlider(Ctrl::RED));
}

TEST_F(ColorCtrl, QuickColoursAndPaintTools)
{
    CFixturesView view(show());
    pFixtView = &view;
    Ctrl* ctrl = NewCtrl(COLOR_RGB, true, true);
    ASSERT_NE(nullptr, ctrl->GetToolBox());

    QTest::mouseClick(ctrl->GetToolButton(PAINT_PEN), Qt::LeftButton);
    EXPECT_EQ(PAINT_PEN, ctrl->GetPaintTool());
    EXPECT_TRUE(ctrl->GetToolButton(PAINT_PEN)->isChecked());
    // A second click on the active tool switches it off in the control and in the view, while the
    // last tool is still remembered.
    QTest::mouseClick(ctrl->GetToolButton(PAINT_PEN), Qt::LeftButton);
    EXPECT_EQ(PAINT_NONE, ctrl->GetPaintTool());
    EXPECT_EQ(PAINT_NONE, view.m_ePaintTool);
    EXPECT_EQ(PAINT_PEN, ctrl->GetLastPaintTool());

    QTest::mouseClick(ctrl->GetToolButton(PAINT_LINE), Qt::LeftButton);
    QTest::mouseClick(ctrl->GetToolButton(PAINT_PICK), Qt::LeftButton);
    EXPECT_EQ(PAINT_PICK, view.m_ePaintTool);
    // Picking does not count as drawing, so the last tool stays PAINT_LINE and the control knows
    // where to return once a colour is chosen.
    EXPECT_EQ(PAINT_LINE, ctrl->GetLastPaintTool());
    EXPECT_FALSE(ctrl->GetToolButton(PAINT_LINE)->isChecked());
    const QColor before = ctrl->GetWheel()->GetColor();
    ctrl->GetStaticAction(0)->trigger();
    EXPECT_EQ(PAINT_LINE, ctrl->GetPaintTool()) << "back to the drawing tool";
    EXPECT_EQ(before, ctrl->GetWheel()->GetColor()) << "the colour is not applied";
    // With a tool active the colour would go to the plan and not be sent, so the tool is dropped
    // before counting signals.
    ctrl->ResetPaintTool();
    EXPECT_EQ(PAINT_NONE, ctrl->GetPaintTool());

    // A static colour goes out whole.
    QSignalSpy color(ctrl, &Ctrl::colorChanged);
    ctrl->GetStaticAction(1)->trigger();  // magenta
    ASSERT_EQ(1, color.count());
    EXPECT_EQ(255, color.at(0).at(0).value<unsigned char>());
    EXPECT_EQ(0, color.at(0).at(2).value<unsigned char>());

    // Saved colours: no menu before a hover; a save updates the settings and the icon.
    int menus = 0;
    // Takes the place of running the menu: it triggers the first action at once, so the test does
    // not wait for a user.
    ctrl->menuRunner = [&](QMenu* menu, const QPoint&) {
        menus++;
        menu->actions().at(0)->trigger();
    };
    QTest::mousePress(ctrl->GetTopBar(), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(0, menus);
    // Hovering chooses the saved colour that the menu acts on; the right press itself is the same
    // as the one that opened nothing.
    ctrl->GetSavedAction(3)->hover();
    EXPECT_EQ(3, ctrl->GetHoveredSaved());
    const QImage iconBefore = ctrl->GetSavedAction(3)->icon().pixmap(16, 16).toImage();
    QTest::mousePress(ctrl->GetTopBar(), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(1, menus);
    EXPECT_EQ(255, ini.ini.m_clrPresets[3].r);
    EXPECT_EQ(255, ini.ini.m_clrPresets[3].b);
    EXPECT_NE(iconBefore, ctrl->GetSavedAction(3)->icon().pixmap(16, 16).toImage());
    // Written straight to the settings, past the control, to show that a saved action reads its
    // colour when it is triggered.
    ini.ini.m_clrPresets[2] = COBColor(0, 0, 255, 0);
    ctrl->GetSavedAction(2)->trigger();
    EXPECT_EQ(QColor(0, 0, 255), ctrl->GetWheel()->GetColor());

    // A colour picked on the plan: shown and echoed, not sent; the fine sliders take its bytes.
    view.m_PaintColor = COB16BitColor{10, 1, 20, 2, 30, 3, 40, 4};
    color.clear();
    const int from = host.echoes.size();
    emit view.colorPicked();
    EXPECT_EQ(0, color.count());
    EXPECT_EQ(10, ctrl->GetSlider(Ctrl::RED)->GetValue());
    EXPECT_EQ(40, ctrl->GetSlider(Ctrl::WHITE)->GetValue());
    EXPECT_EQ(3, ctrl->GetFineSlider(Ctrl::BLUE)->GetValue());
    // Four components, each on a coarse and a fine trigger, give eight echoes.
    EXPECT_EQ(8, host.echoes.size() - from);

    // No tool box on a master control or the effect editors' picker.
    for (Ctrl* bare : {NewCtrl(COLOR_RGB, false, false, true), NewCtrl(COLOR_RGB, false, false, false, false)}) {
        EXPECT_EQ(nullptr, bare->GetToolBox());
        bare->SelectPaintTool(PAINT_PEN);
        EXPECT_EQ(PAINT_NONE, bare->GetPaintTool());
    }
}

TEST_F(ColorCtrl, EffectEditorsTakeTheFace)
{
    CFixturesView view(show());
    pFixtView = &view;
    Ctrl* ctrl = NewCtrl(COLOR_CMY, true, false);
    IEffectColorPicker* face = ctrl->GetPickerFace();
    ASSERT_NE(nullptr, face);
    // Asking again gives the same object, so a connection made on the face by one caller also
    // serves the next.
    EXPECT_EQ(face, ctrl->GetPickerFace());
    EXPECT_EQ(COLOR_CMY, face->GetColorType());
    EXPECT_TRUE(face->HasWhite());

    // The face reaches the control's paint tools both ways.
    face->SelectPaintTool(PAINT_RECT);
    EXPECT_EQ(PAINT_RECT, ctrl->GetPaintTool());
    QTest::mouseClick(ctrl->GetToolButton(PAINT_PICK), Qt::LeftButton);
    EXPECT_EQ(PAINT_PICK, face->GetPaintTool());
    EXPECT_EQ(PAINT_RECT, face->GetLastPaintTool());
    // With a tool still chosen the magenta below would not be sent, and there would be nothing to
    // relay.
    ctrl->ResetPaintTool();

    // The wheel shows an editor's colour without sending it; the control's colours are relayed.
    QSignalSpy relayed(face, &IEffectColorPicker::colorChanged);
    qRegisterMetaType<eWChanMode>();
    QSignalSpy whiteMode(face, &IEffectColorPicker::wModeChanged);
    face->SetWheelColor(COBColor(255, 0, 0, 0));
    EXPECT_EQ(QColor(255, 0, 0), ctrl->GetWheel()->GetColor());
    EXPECT_EQ(0, relayed.count());
    ctrl->GetStaticAction(1)->trigger();  // magenta
    ASSERT_EQ(1, relayed.count());
    // Magenta in CMY: no cyan, full magenta.
    EXPECT_EQ(0, relayed.at(0).at(0).value<unsigned char>());
    EXPECT_EQ(255, relayed.at(0).at(2).value<unsigned char>());
    ctrl->OnCheckWChanAuto(Qt::Checked);
    ASSERT_EQ(1, whiteMode.count());
    EXPECT_EQ(WCHAN_LINEAR, whiteMode.at(0).at(0).value<eWChanMode>());
    EXPECT_FALSE(ctrl->GetSlider(Ctrl::WHITE)->isEnabled());
    EXPECT_EQ(1, ini.ini.m_ucWChanAuto);
}

// The first import answers with a path whose folder is not at the root; the second must then start
// in the folder of that name under the working folder. No picture is ever created, so the folder
// is remembered from the path alone.
TEST_F(ColorCtrl, ImportStartsFromTheRememberedFolderWithoutMovingTheWorkingFolder)
{
    Ctrl* ctrl = NewCtrl(COLOR_RGB, false, false);
    const QString cwd = QDir::currentPath();
    // A folder remembered as "/<name>/pics", gone from the root, found under the working
    // folder: the dialog starts there.
    QTemporaryDir under(cwd + "/importXXXXXX");
    ASSERT_TRUE(under.isValid());
    const QString name = QDir(under.path()).dirName();
    ASSERT_TRUE(QDir(under.path()).mkdir("pics"));
    ASSERT_FALSE(QDir("/" + name).exists());
    QStringList starts;
    SetOBFileDialogHook([&](eOBFileDialogKind, QWidget*, const QString&, const QString& start, const QString&) {
        starts << QDir::cleanPath(start);
        EXPECT_EQ(cwd, QDir::currentPath()) << "during the dialog";
        return starts.size() == 1 ? "/" + name + "/pics/picture.png" : QString();
    });
    ctrl->OnImport();
    ctrl->OnImport();
    ASSERT_EQ(2, starts.size());
    EXPECT_EQ(QDir::cleanPath(under.path() + "/pics"), starts[1]);
    EXPECT_EQ(cwd, QDir::currentPath());
}

TEST_F(ColorCtrl, Look)
{
    const struct {
        const char* name;
        obColorType type;
        bool white;
        Ctrl::eDisplayType display;
        Ctrl::eDisplaySize size;
    } looks[] = {
        {"rgbw_default_big", COLOR_RGB, true, Ctrl::DISPLAY_DEFAULT, Ctrl::SIZE_BIG},
        {"rgbw_default_normal", COLOR_RGB, true, Ctrl::DISPLAY_DEFAULT, Ctrl::SIZE_NORMAL},
        {"cmy_cursor_big", COLOR_CMY, false, Ctrl::DISPLAY_CURSOR, Ctrl::SIZE_BIG},
        {"hsv_preset_big", COLOR_HSV, false, Ctrl::DISPLAY_PRESET, Ctrl::SIZE_BIG},
        {"hsv_preset_normal", COLOR_HSV, false, Ctrl::DISPLAY_PRESET, Ctrl::SIZE_NORMAL},
    };
    CFixturesView view(show());
    pFixtView = &view;
    // Fixed before the controls are made, so the saved colours in the pictures do not depend on
    // what the settings held.
    ini.ini.m_clrPresets[0] = COBColor(255, 0, 0, 0);
    ini.ini.m_clrPresets[1] = COBColor(0, 0, 255, 128);
    for (const auto& look : looks) {
        Ctrl* ctrl = NewCtrl(look.type, look.white, true);
        ctrl->SetDisplaySize(look.size, true);
        ctrl->SetDisplayType(look.display);
        ctrl->GetWheel()->SetColor(QColor(255, 128, 0), false);
        // The layout's minimum can be taller than the widget's own, so the larger one is used and
        // nothing is squeezed in the picture.
        ctrl->resize(ctrl->maximumWidth(), qMax(ctrl->minimumHeight(), ctrl->layout()->minimumSize().height()));
        QCoreApplication::processEvents();
        ExpectWholeLook(ctrl, QStringLiteral("presets_color_%1").arg(look.name));
        delete ctrl;
    }
    Ctrl* tools = NewCtrl(COLOR_RGB, true, true);
    tools->SelectPaintTool(PAINT_PEN);
    // Adds the held state to the picture, with its disabled slider and locked wheel, beside the
    // checked pen tool.
    tools->SetChannelEffectMode(CHANNEL_RED);
    tools->resize(tools->maximumWidth(), qMax(tools->minimumHeight(), tools->layout()->minimumSize().height()));
    QCoreApplication::processEvents();
    ExpectWholeLook(tools, QStringLiteral("presets_color_pen_locked"));
}

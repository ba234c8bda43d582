/*
 * Drives CEffectWnd, the base of the effect editors, through a small subclass and through the
 * class itself, with fakes for the cursor, the colour pickers and the show's windows. One cursor
 * fader is shared by the tiles: a press makes a tile current, binds the fader to it and releases
 * the tile before. The editor likewise follows one colour picker at a time, found when it is built
 * or handed over later through SetColorPicker. The tests check what each hand-over connects, what
 * it disconnects, and which state it leaves behind.
 */
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "effecteditors/EffectWnd.h"
#include "effects/EffectGenerator.h"
#include "frame/OBColorConv.h"
#include "support/FakeShowLinks.h"
#include "support/ShowKit.h"
#include "support/windows/FakeColorPicker.h"
#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "support/windows/SliderKit.h"
#include "widgets/ColorChooser.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/DmxSlider.h"
#include "widgets/EffectSlider.h"

namespace {

// Points inside a tile: a press at kPlus steps the value by one, a press at kMiddle starts a drag.
const QPoint kPlus(60, 50), kMiddle(40, 20);

// An editor as the effect editors build one: two tiles beside the cursor box, and a log
// of what the colour picker told it.
class CTestEditor : public CEffectWnd
{
public:
    explicit CTestEditor(CEffectGenerator* generator, bool withChooser = false) : CEffectWnd(generator, nullptr)
    {
        // Later expectations build on these start values: one plus press turns 4 into 5 here and
        // 50 into 51 below. The two ranges differ so that a test can tell whose range the fader
        // has taken.
        speed.SetRange(0, 10);
        speed.SetValue(4, false);
        size.SetRange(5, 200);
        size.SetValue(50, false);
        if (withChooser) {
            // Four swatches, so index 1 is COBColor(10, 20, 30, 40) and an index such as 7 lies
            // past the end.
            colorChooser = new CColorChooser(false, 4, 4, this);
            colorChooser->m_listSwatchColors = {COBColor(1, 2, 3, 4), COBColor(10, 20, 30, 40),
                                                COBColor(0, 0, 0, 0), COBColor(0, 0, 0, 0)};
        }
        // The signal hands over the pressed tile and whether a drag began, which is how one slot
        // serves both tiles.
        for (CEffectSlider* tile : {&speed, &size})
            connect(tile, &CEffectSlider::sliderPressed, this, &CEffectWnd::OnEffectSliderChanged);
        // Has to come before the layout is filled: cursorBox and cursorFader are null until this
        // call. With false the box stays 60 pixels wide.
        CreateEffectSlider(false);
        auto* layout = new QHBoxLayout(this);
        layout->addWidget(&speed);
        layout->addWidget(&size);
        if (colorChooser)
            layout->addWidget(colorChooser);
        layout->addStretch();
        layout->addWidget(cursorBox);
        resize(420, 260);
    }

    void OnWModeChanged(eWChanMode mode) override { modes.append(mode); }
    // The four unnamed bytes are dropped. Emit(picker, 5) sends 5, 0, 2, 0, 3, 0, 4, 0 and is
    // logged as COBColor(5, 2, 3, 4).
    void OnColorChanged(unsigned char r, unsigned char, unsigned char g, unsigned char, unsigned char b, unsigned char,
                        unsigned char w, unsigned char) override
    {
        colors.append(COBColor(r, g, b, w));
    }

    // Tiles are members and also children of the editor. Members are destroyed before the QWidget
    // base, so they leave the parent's child list before the base deletes what remains there, and
    // nothing is deleted twice.
    CEffectSlider speed{"Speed", 3, this};
    CEffectSlider size{"Size", 4, this};
    QList<eWChanMode> modes;
    QList<COBColor> colors;
};

// The show with recording windows; its presets window shows no effect colour picker and its
// panel has no colour control until a test gives them one.
struct EffectWndTest : ::testing::Test {
    EffectWndTest() { UseTestSkin(1); }
    CTestShow test;
    // Built from test.show, so it must stay declared after test.
    CFakeShowLinks links{test.show};
    CCursorRecorder cursor;
    // Fixture members outlive the editors, which are locals of the test bodies.
    CFakeColorPicker effectPicker, panelPicker;
};

// Sends one colour and one mode per call, so the growth of an editor's logs counts its
// connections. The red value marks which call or picker a logged colour came from.
void Emit(CFakeColorPicker& picker, unsigned char r)
{
    emit picker.colorChanged(r, 0, 2, 0, 3, 0, 4, 0);
    emit picker.wModeChanged(WCHAN_LINEAR);
}

} // namespace

TEST_F(EffectWndTest, TheCursorFaderFollowsTheTilePressedLast)
{
    CTestEditor editor(&test.show.effectGenerator);
    EXPECT_EQ(editor.generator, &test.show.effectGenerator);
    EXPECT_TRUE(editor.cursorFader->isHidden());
    EXPECT_EQ(editor.cursorBox->m_pTitle->text(), QString("Cursor"));
    EXPECT_EQ(editor.cursorBox->width(), 60);

    // One press does two things: it binds the fader with the tile's range 0 to 10, and it steps
    // the value from 4 to 5, which the fader then shows.
    QTest::mousePress(&editor.speed, Qt::LeftButton, Qt::NoModifier, kPlus);
    EXPECT_EQ(editor.currentSlider, &editor.speed);
    EXPECT_EQ(editor.speed.m_pAttachedSlider, editor.cursorFader);
    EXPECT_EQ(editor.cursorFader->GetMin(), 0);
    EXPECT_EQ(editor.cursorFader->GetMax(), 10);
    EXPECT_FALSE(editor.cursorFader->isHidden());
    EXPECT_EQ(editor.cursorBox->m_pTitle->text(), QString("Speed"));
    EXPECT_FALSE(editor.sliding) << "the plus button steps without a drag";
    EXPECT_EQ(editor.cursorFader->GetValue(), 5);

    // The second press must undo the first binding as well as make its own, otherwise the fader
    // would write to both tiles.
    QTest::mousePress(&editor.size, Qt::LeftButton, Qt::NoModifier, kPlus);
    EXPECT_EQ(editor.currentSlider, &editor.size);
    EXPECT_EQ(editor.speed.m_pAttachedSlider, nullptr);
    EXPECT_EQ(editor.size.m_pAttachedSlider, editor.cursorFader);
    EXPECT_EQ(editor.cursorFader->GetMin(), 5);
    EXPECT_EQ(editor.cursorFader->GetMax(), 200);
    EXPECT_EQ(editor.cursorFader->GetValue(), 51);
    EXPECT_EQ(editor.cursorBox->m_pTitle->text(), QString("Size"));

    // A fader move reaches the current tile as a user's change, and only that tile.
    QSignalSpy sizeChanged(&editor.size, &CEffectSlider::valueChanged);
    QSignalSpy speedChanged(&editor.speed, &CEffectSlider::valueChanged);
    editor.cursorFader->SetValue(120, true);
    EXPECT_EQ(editor.size.GetValue(), 120);
    // Stops the test here on a wrong count, because the next line indexes into the spy's list.
    ASSERT_EQ(sizeChanged.count(), 1);
    EXPECT_EQ(sizeChanged[0].at(0).toInt(), 120);
    EXPECT_EQ(editor.speed.GetValue(), 5);
    EXPECT_EQ(speedChanged.count(), 0);
    // The first tile no longer drives the fader either.
    editor.speed.SetValue(2, true);
    EXPECT_EQ(editor.cursorFader->GetValue(), 120);
}

TEST_F(EffectWndTest, ADragFromATileReturnsThePointerWhereThePressWas)
{
    QWidget mainWnd;
    // A global that points at a local widget, so it is cleared again at the end of the test before
    // that widget dies.
    pMainWnd = &mainWnd;
    CTestEditor editor(&test.show.effectGenerator);
    const QPoint pressedAt(333, 444);
    // Set before the press, since the press itself saves the pointer's position and then moves the
    // pointer away.
    cursor.pos = pressedAt;

    QTest::mousePress(&editor.size, Qt::LeftButton, Qt::NoModifier, kMiddle);
    EXPECT_TRUE(editor.sliding);
    EXPECT_EQ(editor.savedCursor, pressedAt);
    EXPECT_TRUE(editor.cursorFader->IsSliding());
    EXPECT_EQ(cursor.grabs, 1);
    EXPECT_NE(cursor.pos, pressedAt) << "the pointer goes onto the fader's knob";

    // Read after the press, because the mouse moves below are given relative to where the knob
    // stands now.
    const int knob = editor.cursorFader->GetCurPos();
    // A smaller y is further up, and moving up raises the value. Only the direction is checked,
    // not the exact value reached.
    SendMouse(editor.cursorFader, QEvent::MouseMove, QPoint(19, knob - 10));
    SendMouse(editor.cursorFader, QEvent::MouseMove, QPoint(19, knob - 40));
    EXPECT_GT(editor.size.GetValue(), 50);
    SendMouse(editor.cursorFader, QEvent::MouseButtonRelease, QPoint(19, knob - 40));
    EXPECT_FALSE(editor.sliding);
    EXPECT_EQ(cursor.releases, 1);
    ASSERT_FALSE(cursor.moves.isEmpty());
    EXPECT_EQ(cursor.moves.last(), pressedAt);

    // A plain press on the fader itself is no drag from a tile: the pointer stays at the knob.
    const int moves = cursor.moves.size();
    SendMouse(editor.cursorFader, QEvent::MouseButtonPress, QPoint(19, knob));
    SendMouse(editor.cursorFader, QEvent::MouseButtonRelease, QPoint(19, knob));
    // Still 1 from the drag before: a press on the fader itself adds no release of the pointer,
    // though the pointer is moved again.
    EXPECT_EQ(cursor.releases, 1);
    EXPECT_NE(cursor.moves.last(), pressedAt);
    EXPECT_GT(cursor.moves.size(), moves);
    pMainWnd = nullptr;
}

TEST_F(EffectWndTest, TheEditorTakesThePresetsWindowsPicker)
{
    // Each row sets which windows and pickers exist and names the picker the editor must find. The
    // effect picker wins over the panel's, and without a presets window neither is reached, even
    // if both are set.
    const struct {
        const char* name;
        bool presetsWnd;
        bool effectPickerShown;
        bool panel;
        bool panelPicker;
        CFakeColorPicker* expected;
    } rows[] = {
        {"no presets window", false, false, true, true, nullptr},
        {"no picker and no panel", true, false, false, false, nullptr},
        {"a panel without colour control", true, false, true, false, nullptr},
        {"the panel's first colour control", true, false, true, true, &panelPicker},
        {"the effect picker before the panel's", true, true, true, true, &effectPicker},
        {"the effect picker without panel", true, true, false, false, &effectPicker},
    };
    for (const auto& r : rows) {
        // The links are set before the editor is built, because its constructor is what looks the
        // picker up. A new editor per row also starts with empty logs.
        test.show.links.presetsWnd = r.presetsWnd ? &links.presetsWnd : nullptr;
        links.presetsWnd.effectColorPicker = r.effectPickerShown ? &effectPicker : nullptr;
        links.presetsWnd.selPresetsWnd = r.panel ? &links.selPresetsWnd : nullptr;
        links.selPresetsWnd.firstColorPicker = r.panelPicker ? &panelPicker : nullptr;
        CTestEditor editor(&test.show.effectGenerator);
        EXPECT_EQ(editor.colorPicker.data(), r.expected) << r.name;
        // Both pickers speak, with red 1 and red 2. Comparing with a list of exactly one colour
        // proves both that the expected picker is connected and that the other is not.
        Emit(effectPicker, 1);
        Emit(panelPicker, 2);
        if (r.expected) {
            EXPECT_EQ(editor.colors, QList<COBColor>{COBColor(r.expected == &effectPicker ? 1 : 2, 2, 3, 4)}) << r.name;
            EXPECT_EQ(editor.modes, QList<eWChanMode>{WCHAN_LINEAR}) << r.name;
        } else {
            EXPECT_TRUE(editor.colors.isEmpty()) << r.name;
            EXPECT_TRUE(editor.modes.isEmpty()) << r.name;
        }
        // Without colour row and without force the picker keeps its colour.
        EXPECT_TRUE(effectPicker.wheel.isEmpty()) << r.name;
        EXPECT_TRUE(panelPicker.wheel.isEmpty()) << r.name;
    }
}

TEST_F(EffectWndTest, SetColorPickerShowsTheColourUnlessThePickToolIsOn)
{
    const COBColor forced(9, 8, 7, 6), firstSelected(10, 20, 30, 40);
    // While the tool is PAINT_PICK the wheel is left alone and the picker's last tool is selected
    // instead. Otherwise a forced colour wins over the swatches, and without force the first entry
    // of the selection counts: {1, 0} gives swatch 1, not swatch 0.
    const struct {
        const char* name;
        bool force;
        bool chooser;
        QList<int> selection;
        ePaintToolType tool;
        QList<COBColor> wheel;
        QList<ePaintToolType> selected;
    } rows[] = {
        {"forced", true, true, {1}, PAINT_PEN, {forced}, {}},
        {"forced while picking", true, true, {1}, PAINT_PICK, {}, {PAINT_LINE}},
        {"first selected swatch", false, true, {1, 0}, PAINT_NONE, {firstSelected}, {}},
        {"first selected while picking", false, true, {1}, PAINT_PICK, {}, {PAINT_LINE}},
        {"no selection", false, true, {}, PAINT_NONE, {}, {}},
        {"selection past the colours", false, true, {7}, PAINT_NONE, {}, {}},
        {"no colour row", false, false, {}, PAINT_NONE, {}, {}},
    };
    for (const auto& r : rows) {
        CTestEditor editor(&test.show.effectGenerator, r.chooser);
        // The last row has no colour row, and the pointer is null then.
        if (editor.colorChooser)
            editor.colorChooser->m_listSelected = r.selection;
        CFakeColorPicker picker;
        picker.tool = r.tool;
        picker.lastTool = PAINT_LINE;
        editor.SetColorPicker(&picker, forced, r.force);
        EXPECT_EQ(editor.colorPicker.data(), &picker) << r.name;
        EXPECT_EQ(picker.wheel, r.wheel) << r.name;
        EXPECT_EQ(picker.selected, r.selected) << r.name;
        // The picker is connected in every row, whether or not it was given a colour.
        Emit(picker, 5);
        EXPECT_EQ(editor.colors.size(), 1) << r.name;
    }

    // A null picker is none at all.
    CTestEditor editor(&test.show.effectGenerator);
    // Force is set here on purpose: with no picker there is no wheel to show the forced colour on.
    editor.SetColorPicker(nullptr, forced, true);
    EXPECT_EQ(editor.colorPicker.data(), nullptr);
}

TEST_F(EffectWndTest, TheColourRowTakesThePickersWhiteFlagAndRepaintsOnlyOnAChange)
{
    CTestEditor editor(&test.show.effectGenerator, true);
    editor.show();
    // Paint events only arrive once the window is exposed, so the counts below depend on this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                paints++;
            // Returning false passes the event on, so the colour row still paints while it is
            // being counted.
            return false;
        }
    } counter;
    editor.colorChooser->installEventFilter(&counter);
    // Paints left over from showing the window are handled first and then discarded by the reset,
    // so the count starts from the flag changes alone.
    QCoreApplication::processEvents();
    counter.paints = 0;

    effectPicker.white = true;
    editor.SetColorPicker(&effectPicker, COBColor(), false);
    // Repaints are queued, so each count is read only after the event loop has run.
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor.colorChooser->m_bWhite);
    EXPECT_EQ(counter.paints, 1);

    editor.SetColorPicker(&effectPicker, COBColor(), false);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1) << "the same flag again: no repaint";

    effectPicker.white = false;
    editor.SetColorPicker(&effectPicker, COBColor(), false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(editor.colorChooser->m_bWhite);
    EXPECT_EQ(counter.paints, 2);

    // A forced colour leaves the row alone.
    effectPicker.white = true;
    editor.SetColorPicker(&effectPicker, COBColor(), true);
    EXPECT_FALSE(editor.colorChooser->m_bWhite);
}

TEST_F(EffectWndTest, OnlyTheLastPickerDrivesTheEditor)
{
    CTestEditor editor(&test.show.effectGenerator);
    editor.SetColorPicker(&panelPicker, COBColor(), false);
    // Attaching the same picker again must replace the connection rather than add one, or each
    // colour would arrive twice.
    editor.SetColorPicker(&panelPicker, COBColor(), false);
    Emit(panelPicker, 1);
    EXPECT_EQ(editor.colors.size(), 1) << "attached twice, told once";
    EXPECT_EQ(editor.modes.size(), 1);

    editor.SetColorPicker(&effectPicker, COBColor(), false);
    // Red 2 comes from the picker just replaced and must be missing from the log, which goes from
    // 1 straight to 3.
    Emit(panelPicker, 2);
    Emit(effectPicker, 3);
    EXPECT_EQ(editor.colors, (QList<COBColor>{COBColor(1, 2, 3, 4), COBColor(3, 2, 3, 4)}));

    editor.SetColorPicker(nullptr, COBColor(), false);
    Emit(effectPicker, 4);
    EXPECT_EQ(editor.colors.size(), 2);

    // A picker that goes away leaves no dangling pointer behind.
    auto* shortLived = new CFakeColorPicker;
    editor.SetColorPicker(shortLived, COBColor(), false);
    delete shortLived;
    EXPECT_EQ(editor.colorPicker.data(), nullptr);
    // Attaching after the deletion shows that the editor copes with an earlier picker that no
    // longer exists.
    editor.SetColorPicker(&effectPicker, COBColor(), false);
    EXPECT_EQ(editor.colorPicker.data(), &effectPicker);
}

TEST_F(EffectWndTest, ResetEffectSliderLetsTheTileGo)
{
    CTestEditor editor(&test.show.effectGenerator);
    QTest::mousePress(&editor.speed, Qt::LeftButton, Qt::NoModifier, kPlus);
    ASSERT_FALSE(editor.cursorFader->isHidden());
    editor.ResetEffectSlider();
    EXPECT_TRUE(editor.cursorFader->isHidden());
    EXPECT_EQ(editor.speed.m_pAttachedSlider, nullptr);
    EXPECT_EQ(editor.currentSlider, nullptr);
    EXPECT_EQ(editor.cursorBox->m_pTitle->text(), QString("Cursor"));
    // The fader no longer writes the tile; the next press takes it again.
    editor.cursorFader->SetValue(1, true);
    EXPECT_EQ(editor.speed.GetValue(), 5);
    QTest::mousePress(&editor.speed, Qt::LeftButton, Qt::NoModifier, kPlus);
    EXPECT_EQ(editor.speed.m_pAttachedSlider, editor.cursorFader);
    EXPECT_EQ(editor.cursorBox->m_pTitle->text(), QString("Speed"));
}

TEST_F(EffectWndTest, BackgroundAndDefaults)
{
    // The base class itself, without a subclass: no tiles, no fader and no colour row, and -1 from
    // the step and timer calls.
    CEffectWnd wnd(&test.show.effectGenerator, nullptr);
    wnd.resize(50, 40);
    const QImage image = PaintedPixels(&wnd);
    EXPECT_EQ(image.pixel(0, 0), Rgb(pSkinManager->m_listColors.value(4)));
    // The opposite corner, the last pixel of 50 x 40, shows that the background covers the whole
    // window.
    EXPECT_EQ(image.pixel(49, 39), Rgb(pSkinManager->m_listColors.value(4)));
    EXPECT_EQ(wnd.GetCurStep(), -1);
    EXPECT_EQ(wnd.GetCurStepTime(), -1);
    EXPECT_EQ(wnd.OnTimer(40), -1);
    EXPECT_EQ(wnd.cursorFader, nullptr);
    EXPECT_EQ(wnd.cursorBox, nullptr);
    EXPECT_EQ(wnd.colorChooser, nullptr);
    EXPECT_FALSE(wnd.sliding);
    // Tiles pressed before the fader exists are ignored.
    CEffectSlider tile("Speed", 3);
    // Called directly, since this tile is not connected to the window. With no fader to bind,
    // neither the current tile nor the drag flag may change.
    wnd.OnEffectSliderChanged(&tile, true);
    EXPECT_EQ(wnd.currentSlider, nullptr);
    EXPECT_FALSE(wnd.sliding);

    // A stretching box may grow past the fader's 60 pixels; the fader lives in the box.
    wnd.CreateEffectSlider(true);
    EXPECT_EQ(wnd.cursorBox->minimumWidth(), 60);
    EXPECT_EQ(wnd.cursorBox->maximumWidth(), QWIDGETSIZE_MAX);
    EXPECT_EQ(wnd.cursorFader->parentWidget(), wnd.cursorBox);
    EXPECT_EQ(wnd.colorPicker.data(), nullptr) << "the fake panel has no colour control";
}

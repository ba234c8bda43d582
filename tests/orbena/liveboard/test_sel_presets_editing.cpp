// The faders of Orbena's preset selector row while the show moves their levels and while the
// user edits their number boxes (typing, the spin arrows, the arrow keys, the wheel, the
// keyboard focus going in and out): what the fader shows and what reaches the selection.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>
#include <memory>

#include "SelPresetsKit.h"
#include "liveboard/SelPresetsWnd.h"
#include "support/windows/PaintEventsKit.h"

namespace orbena {

namespace {

// A row of one plain channel (channel 0) for the two selected fixtures, at level 40 in both,
// in an active window with a line edit after it in the focus chain, which has the focus.
struct SEditingRow
{
    explicit SEditingRow(bool percent)
    {
        LiveSettings().m_bDisplayPercent = percent;
        kit.SelectTwo(kit.Profile([](COBMode* m) { AddTestChannel(m, CHANNEL_SPEED); }));
        for (CFixture* fixture : {kit.a, kit.b})
            kit.t.show.sceneDmxLevels[0][fixture->address] = 40;
        auto* column = new QVBoxLayout(&window);
        row = new CSelPresetsWnd(kit.a, &window);
        column->addWidget(row);
        after = new QLineEdit(&window);
        column->addWidget(after);
        row->UpdateDmxLevels(kit.a);
        window.resize(row->sizeHint().width(), 460);
        window.show();
        QApplication::setActiveWindow(&window);
        active = QTest::qWaitForWindowActive(&window);
        // The window gives its first box the focus: the user starts elsewhere.
        after->setFocus(Qt::OtherFocusReason);
    }
    CSliderCtrl* Fader() const { return row->GetPanels().first()->m_pValueSlider; }
    CFaderValueBox* Box() const { return Fader()->m_pSpin; }
    // The show's layer moves the level of the first fixture; the row refreshes from it.
    void ShowMoves(int level)
    {
        kit.t.show.sceneDmxLevels[0][kit.a->address] = static_cast<unsigned char>(level);
        row->UpdateDmxLevels(kit.a);
    }
    void Wheel(int steps)
    {
        const QPoint at(10, Box()->height() / 2);
        QWheelEvent wheel(at, Box()->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(Box(), &wheel);
    }
    // Where the box's up arrow is, as its spin box draws it.
    QPoint UpArrow() const
    {
        QSpinBox spin;
        spin.setFrame(false);
        spin.resize(Box()->size());
        QStyleOptionSpinBox option;
        option.initFrom(&spin);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxEditField;
        option.frame = false;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        return spin.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, &spin).center();
    }
    int Layer(const CFixture* fixture) const { return kit.Layer(fixture, 0); }

    COrbenaSelPresetsKit kit;
    QWidget window;
    CSelPresetsWnd* row = nullptr;
    QLineEdit* after = nullptr;
    bool active = false;
};

struct SInput
{
    const char* what;
    bool percent;
    std::function<void(SEditingRow&)> act;
    int shown;        // the fader's value, box and slider
    int layerA;       // the two fixtures' levels afterwards
    int layerB;
    bool editing;     // the box's spin box open (showing `shown`)
};

} // namespace

TEST(OrbenaSelPresetsEditing, TheFaderShowsTheLevelAndSendsWhatTheUserEnters)
{
    const auto typed = [](const char* keys) {
        return [keys](SEditingRow& r) {
            r.Box()->selectAll();
            QTest::keyClicks(r.Box(), keys);
            QTest::keyClick(r.Box(), Qt::Key_Enter);
        };
    };
    const auto focusIn = [](SEditingRow& r) { r.Box()->setFocus(Qt::TabFocusReason); };
    const SInput inputs[] = {
        // The show's own moves are shown and written nowhere: the other fixture keeps its level.
        {"the show moves the level", false, [](SEditingRow& r) { r.ShowMoves(90); }, 90, 90, 40, false},
        {"the show moves it again", false, [](SEditingRow& r) { r.ShowMoves(90); r.ShowMoves(7); }, 7, 7, 40, false},
        {"in percent", true, [](SEditingRow& r) { r.ShowMoves(255); }, 100, 255, 40, false},
        {"typed", false, typed("77"), 77, 77, 77, true},
        {"typed past the top", false, typed("300"), 30, 30, 30, true},
        {"typed in percent", true, typed("50"), 50, 127, 127, true},
        {"the up arrow key", false, [&](SEditingRow& r) { focusIn(r); QTest::keyClick(r.Box()->Editor(), Qt::Key_Up); },
         41, 41, 41, true},
        {"the down arrow key", false,
         [&](SEditingRow& r) { focusIn(r); QTest::keyClick(r.Box()->Editor(), Qt::Key_Down); }, 39, 39, 39, true},
        {"a click on the up arrow", false,
         [](SEditingRow& r) { QTest::mouseClick(r.Box(), Qt::LeftButton, Qt::NoModifier, r.UpArrow()); }, 41, 41, 41,
         true},
        {"the wheel", false, [](SEditingRow& r) { r.Wheel(2); }, 42, 42, 42, true},
        {"the focus comes in", false, focusIn, 40, 40, 40, true},
        {"the focus comes in and goes", false,
         [&](SEditingRow& r) { focusIn(r); r.after->setFocus(Qt::TabFocusReason); }, 40, 40, 40, false},
        {"Tab from the box", false,
         [&](SEditingRow& r) { focusIn(r); QTest::keyClick(r.Box()->Editor(), Qt::Key_Tab); }, 40, 40, 40, false},
        {"typed, then the focus goes", false,
         [&](SEditingRow& r) { typed("12")(r); r.after->setFocus(Qt::TabFocusReason); }, 12, 12, 12, false},
        // As with the box's own spin box: the show's move shows in the open editor.
        {"the show moves the level while the user edits", false, [&](SEditingRow& r) { focusIn(r); r.ShowMoves(90); },
         90, 90, 40, true},
    };
    for (const SInput& input : inputs) {
        SCOPED_TRACE(input.what);
        SEditingRow r(input.percent);
        ASSERT_TRUE(r.active);
        const int start = input.percent ? 40 * 100 / 255 : 40;
        ASSERT_EQ(r.Box()->value(), start);
        input.act(r);
        EXPECT_EQ(r.Box()->value(), input.shown);
        EXPECT_EQ(r.Fader()->m_pSlider->value(), input.shown);
        EXPECT_EQ(r.Layer(r.kit.a), input.layerA);
        EXPECT_EQ(r.Layer(r.kit.b), input.layerB);
        QSpinBox* editor = r.Box()->Editor();
        EXPECT_EQ(editor != nullptr, input.editing);
        if (editor) {
            EXPECT_EQ(editor->text(), QString::number(input.shown));
            EXPECT_EQ(QApplication::focusWidget(), editor);
        }
    }
}

} // namespace orbena

namespace orbena {

// The row's refreshes repaint only what moved, drawing each fader's number box and slider
// on its kept face: the screen they leave is what a whole rendering of the same row draws,
// as levels move (to the ends, in 0-255 and in percent), as a panel is pressed and while a
// box edits.
TEST(OrbenaSelPresetsEditing, PartialRepaintsMatchAWholeRendering)
{
    for (const bool percent : {false, true}) {
        SCOPED_TRACE(percent ? "percent" : "0-255");
        COrbenaSelPresetsKit kit;
        LiveSettings().m_bDisplayPercent = percent;
        kit.SelectTwo(kit.Profile([](COBMode* m) {
            AddTestChannel(m, CHANNEL_DIMMER);
            COBChannel* wheel = AddTestChannel(m, CHANNEL_GOBO_WHEEL);
            for (int p = 0; p < 4; ++p)
                AddTestPreset(wheel, PRESET_COLOR, p * 64, p * 64 + 63)->colors[0] = QColor(p * 60, 255 - p * 60, 90);
            AddTestChannel(m, CHANNEL_FOCUS, {}, true);
        }));
        CSelPresetsWnd row(kit.a, nullptr);
        row.setAttribute(Qt::WA_ShowWithoutActivating);
        row.resize(row.sizeHint().width(), 420);
        row.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
        const auto check = [&](const char* step) {
            SCOPED_TRACE(step);
            const QImage shown = OnScreen(&row);
            EXPECT_EQ(RenderedWhole(&row), shown);
        };
        const auto levels = [&](int base) {
            for (int a = 0; a < 8; ++a)
                kit.t.show.sceneDmxLevels[0][kit.a->address + a] = static_cast<unsigned char>(base + a * 37);
            row.UpdateDmxLevels(kit.a);
        };
        levels(0);
        check("first levels");
        levels(100);
        check("levels moved");
        for (int a = 0; a < 8; ++a)
            kit.t.show.sceneDmxLevels[0][kit.a->address + a] = a % 2 == 0 ? 255 : 0;
        row.UpdateDmxLevels(kit.a);
        check("levels at the ends");
        COrbenaSelPresetsKit::Press(*row.GetPanels().first(), 0);
        levels(50);
        check("a panel pressed");
        CSliderCtrl* fader = row.GetPanels().first()->m_pValueSlider;
        ASSERT_NE(fader, nullptr);
        QTest::mouseClick(fader->m_pSpin, Qt::LeftButton, Qt::NoModifier, QPoint(4, fader->m_pSpin->height() / 2));
        levels(20);
        check("a box editing");
    }
}

} // namespace orbena

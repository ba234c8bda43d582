/*
 * Checks the pan/tilt control: a pad, one slider column per pan or tilt channel, two rows of
 * stored positions and an offset window. Moves on the pad or a column go out as posChanged or
 * channelChanged signals and as echoes to the show's pan and tilt triggers. Levels set from
 * outside with SetPanTilt() and no emission move the widgets and are echoed, but send no signal.
 * Most tests build a head with the kit, place a control on the shared panel with NewCtrl(), and
 * compare signal spies and echoes. The echo list grows through a whole test, so its size is noted
 * before a step.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include "fixtures/OBPreset.h"
#include "options/DravikIniFile.h"
#include "presets/OffsetPreset.h"
#include "presets/PanTiltOffsetWnd.h"
#include "presets/PanTiltPresetCtrl.h"
#include "presets/PanTiltPresetWnd.h"
#include "presets/SelPresetsWnd.h"
#include "programmer/PanTiltPos.h"
#include "support/FakeShowLinks.h"
#include "support/PanTiltKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/PresetHostKit.h"
#include "support/windows/SkinKit.h"
#include "support/windows/SliderKit.h"
#include "widgets/DrvSlider.h"
#include "widgets/PosPreset.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderTriggerCtrl.h"
#include "widgets/ToolBarDragDrop.h"
#include "support/windows/LookKit.h"

namespace {

using Ctrl = CPanTiltPresetCtrl;

// The program's settings object, which the offset window's geometry needs, for one test.
struct CScopedDravikIni {
    // Saves the global pointer before replacing it, so that whatever was set before the test can
    // be put back.
    CScopedDravikIni() : old(pIniFile) { pIniFile = &ini; }
    // The destructor body runs before the members are destroyed, so the global never points at a
    // dead settings object.
    ~CScopedDravikIni() { pIniFile = old; }
    CDravikIniFile ini;
    CIniFile* old;
};

// Sends a drag step with the left button held and the given modifier keys. A move event names no
// button of its own, so the held one goes in the second button argument. sendEvent() delivers at
// once, so results can be read right after the call.
void Move(QWidget* w, QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent move(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, mods);
    QCoreApplication::sendEvent(w, &move);
}

// Shared ground for the tests: a skin, a visible panel and the four trigger records that echoes
// are matched against.
class PanTiltCtrl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        panel.resize(900, 500);
        // The panel has to be on screen, because isVisible() is false for children of a hidden
        // parent.
        panel.show();
        // Creates the coarse and fine records for pan and tilt that Trigger() hands out; they must
        // exist before a control echoes to them.
        for (obChannelType type : {CHANNEL_PAN, CHANNEL_TILT})
            for (bool fine : {false, true})
                show().AllocatePresetTrigger(type, 0, fine);
    }
    CShow& show() { return kit.show(); }

    Ctrl* NewCtrl(CFixture* head, bool b16Bit, bool master = false)
    {
        // The panel is the Qt parent and deletes the control, unless a test deletes it earlier.
        auto* ctrl = new Ctrl(head->profile, 0, b16Bit, master, &panel);
        ctrl->show();
        // Runs the pending show and layout events, so that sizes and visibility are final when the
        // test gets the control.
        QCoreApplication::processEvents();
        return ctrl;
    }
    // Two plain pans (the second joins the first beam's group) and a tilt, 16-bit.
    CFixture* TwoPanHead(int rangeStart = -1, int rangeEnd = 0)
    {
        return kit.Add("twopan", 1, [=](COBMode* m) {
            COBChannel* pan = AddTestChannel(m, CHANNEL_PAN, {}, true);
            // Without arguments the head has no presets. With (0, 127) the first pan gets a
            // position range of 0 to 127 and a rotation range of 128 to 255; the second pan never
            // gets one.
            if (rangeStart >= 0) {
                AddTestPreset(pan, PRESET_PAN, rangeStart, rangeEnd)->dmxDefault = 60;
                AddTestPreset(pan, PRESET_PAN_ROT, rangeEnd + 1, 255)->dmxDefault = 200;
            }
            AddTestChannel(m, CHANNEL_TILT, {}, true);
            AddTestChannel(m, CHANNEL_PAN, {}, true);
        });
    }
    // Two beams with a pan/tilt each and a master pan/tilt driving both.
    CFixture* MasterHead()
    {
        // Six 8-bit channels: pan and tilt for beam 0, the same for beam 1, then the pair that
        // drives both beams.
        return kit.Add("masterhead", 2, [](COBMode* m) {
            for (int b = 0; b < 2; ++b) {
                AddTestChannel(m, CHANNEL_PAN, {b});
                AddTestChannel(m, CHANNEL_TILT, {b});
            }
            AddTestChannel(m, CHANNEL_PAN, {0, 1});
            AddTestChannel(m, CHANNEL_TILT, {0, 1});
        });
    }
    // Returns the address of the record itself. Echoes are matched by this address, not by
    // content.
    const COBTrigger* Trigger(obChannelType type, bool fine) { return &show().presetTriggers[fine ? 1 : 0][type][0]; }
    // The echoes since `from`, as (record, value) pairs in order.
    QList<QPair<const COBTrigger*, int>> Echoes(int from = 0) const
    {
        QList<QPair<const COBTrigger*, int>> list;
        // The two lists of the host run in parallel: entry i of one is the record and entry i of
        // the other the value sent to it.
        for (int i = from; i < host.echoes.size(); i++)
            list.append({host.echoed[i], host.echoes[i]});
        return list;
    }
    // The expected echoes of a full position. The order counts, as the lists are compared item by
    // item: both coarse values first, then both fine ones.
    QList<QPair<const COBTrigger*, int>> Four(int pan, int tilt, int mpan, int mtilt)
    {
        return {{Trigger(CHANNEL_PAN, false), pan},
                {Trigger(CHANNEL_TILT, false), tilt},
                {Trigger(CHANNEL_PAN, true), mpan},
                {Trigger(CHANNEL_TILT, true), mtilt}};
    }

    // The order of these members matters: the panel is declared last and so destroyed first,
    // together with the controls it owns, while the show, the settings and the host still exist.
    CPanTiltKit kit;
    CFakeShowLinks links{kit.show()};
    CScopedDravikIni ini;
    CPresetHost host;
    CCursorRecorder cursor;
    CSelPresetsWnd panel;
};

} // namespace

TEST_F(PanTiltCtrl, RangeConversionBothWays)
{
    COBChannel channel;
    COBPreset* range = AddTestPreset(&channel, PRESET_PAN, 0, 127);
    COBPreset* single = AddTestPreset(&channel, PRESET_PAN, 90, 90);
    // Inside the range 0 to 127 a level is stretched to the pad's 0 to 255: 64 * 255 / 127 is
    // 128.5, cut to 128. A level outside gives 0. A range of a single level has no width to divide
    // by and gives full travel on a hit. Without a range the level passes unchanged.
    const struct {
        const COBPreset* range;
        int level, pad;
    } toPad[] = {{range, 200, 0}, {range, 64, 128}, {range, 127, 255}, {single, 90, 255}, {single, 91, 0},
                 {nullptr, 77, 77}};
    for (const auto& c : toPad)
        EXPECT_EQ(c.pad, Ctrl::LevelToPad(c.range, c.level)) << c.level;
    // The way back: the pad's ends land on the ends of the range, and without a range the value
    // passes through.
    EXPECT_EQ(127, Ctrl::PadToLevel(range, 255));
    EXPECT_EQ(0, Ctrl::PadToLevel(range, 0));
    EXPECT_EQ(33, Ctrl::PadToLevel(nullptr, 33));

    // Through the control: the first pan column shows the range preset; the pad follows it.
    Ctrl* ctrl = NewCtrl(TwoPanHead(0, 127), true);
    CPanTiltPresetWnd* wnd = ctrl->Axis(Ctrl::PAN).presetWnds.value(0);
    ASSERT_NE(nullptr, wnd);
    ctrl->SetPanTilt(64, 10, 0, 0, false);
    EXPECT_EQ(128, ctrl->GetPad()->GetPan());
    // 200 belongs to the rotation preset, outside the range, so the pad falls to 0 while the
    // preset's slider keeps the real level.
    ctrl->SetPanTilt(200, 10, 0, 0, false);
    EXPECT_EQ(0, ctrl->GetPad()->GetPan());
    EXPECT_EQ(200, wnd->pSlider->GetValue());
    // Starts from 0, so that the 255 read below can come only from the click.
    ctrl->GetPad()->SetPanTilt(0, 0);
    // A press with the right button takes the pad straight to the clicked point; x = 256 is the
    // far edge.
    QTest::mousePress(ctrl->GetPad(), Qt::RightButton, {}, QPoint(256, 128));
    QTest::mouseRelease(ctrl->GetPad(), Qt::RightButton, {}, QPoint(256, 128));
    EXPECT_EQ(255, ctrl->GetPad()->GetPan());
    EXPECT_EQ(127, wnd->pSlider->GetValue()) << "the pad's full travel is the range's end";
    EXPECT_EQ(255, ctrl->Axis(Ctrl::PAN).sliders[1]->GetValue()) << "a column without range takes the pad value";
}

TEST_F(PanTiltCtrl, SizesByDisplay)
{
    Ctrl* small = NewCtrl(kit.Head(true), true);
    small->SetDisplaySize(Ctrl::SIZE_NORMAL, true);
    small->SetDisplayType(Ctrl::DISPLAY_PRESET);
    EXPECT_EQ(139, small->minimumWidth());
    EXPECT_EQ(139, small->maximumWidth());
    EXPECT_EQ(164, small->minimumHeight());
    EXPECT_EQ(QSize(127, 127), small->GetPad()->size());
    EXPECT_EQ(4, small->GetCommonPos()->GetNbPos());
    EXPECT_EQ(4, small->GetFixturesPos()->GetNbPos());

    Ctrl* ctrl = NewCtrl(TwoPanHead(0, 127), true);
    ASSERT_EQ(2, ctrl->Axis(Ctrl::PAN).nChans);
    ASSERT_EQ(1, ctrl->Axis(Ctrl::TILT).nChans);
    // Three columns, two pans and one tilt, take 142 pixels, and the widths below follow from
    // that. Cursor display is 142 + 12 = 154. Default display is the preset width plus the columns
    // plus 6: 139 + 142 + 6 = 287 in normal size and 268 + 142 + 6 = 416 in big size.
    EXPECT_EQ(142, ctrl->GetSlidersWidth());
    const struct {
        Ctrl::eDisplayType type;
        Ctrl::eDisplaySize size;
        int width;
    } widths[] = {{Ctrl::DISPLAY_CURSOR, Ctrl::SIZE_BIG, 154},
                  {Ctrl::DISPLAY_DEFAULT, Ctrl::SIZE_NORMAL, 287},
                  {Ctrl::DISPLAY_DEFAULT, Ctrl::SIZE_BIG, 416},
                  {Ctrl::DISPLAY_PRESET, Ctrl::SIZE_BIG, 268}};
    for (const auto& c : widths) {
        ctrl->SetDisplaySize(c.size, true);
        ctrl->SetDisplayType(c.type);
        EXPECT_EQ(c.width, ctrl->maximumWidth()) << c.type << " " << c.size;
    }

    // The fine widgets in cursor display: only big and with "16 Bit" shown.
    CDrvSlider* fine = ctrl->Axis(Ctrl::PAN).fineSliders[1];
    // The fine sliders exist because the control was built as 16-bit; the display settings merely
    // show or hide them.
    ASSERT_NE(nullptr, fine);
    const struct {
        Ctrl::eDisplaySize size;
        bool shown16, visible;
    } fines[] = {{Ctrl::SIZE_BIG, false, false}, {Ctrl::SIZE_NORMAL, true, false}, {Ctrl::SIZE_BIG, true, true}};
    for (const auto& c : fines) {
        // OnShow16Bit() flips the state, so it is called only when the state differs from the
        // wanted one.
        if (ctrl->Is16BitShown() != c.shown16)
            ctrl->OnShow16Bit();
        ctrl->SetDisplaySize(c.size, true);
        ctrl->SetDisplayType(Ctrl::DISPLAY_CURSOR);
        EXPECT_EQ(c.visible, fine->isVisible()) << c.size << c.shown16;
        // The first pan column has presets, and the fine slider inside its preset window must
        // follow the same rule.
        EXPECT_EQ(c.visible, ctrl->Axis(Ctrl::PAN).presetWnds[0]->pFineSlider->isVisible());
    }
}

TEST_F(PanTiltCtrl, PadAndColumnsLevelFlow)
{
    Ctrl* ctrl = NewCtrl(TwoPanHead(), true);
    const Ctrl::SAxis& pan = ctrl->Axis(Ctrl::PAN);
    // posChanged carries a whole position and channelChanged a single column. Of channelChanged's
    // arguments the test reads 0 as the axis, 1 as the column, 2 and 3 as the coarse and fine
    // levels and 4 as the offset.
    QSignalSpy pos(ctrl, &Ctrl::posChanged);
    QSignalSpy channel(ctrl, &Ctrl::channelChanged);

    // Offsets from the window first: the pad then carries them.
    ctrl->GetOffsetAction()->trigger();
    ASSERT_NE(nullptr, ctrl->GetOffsetWnd());
    ctrl->GetOffsetWnd()->pPanSlider->SetValue(5, true);
    ctrl->GetOffsetWnd()->pTiltSlider->SetValue(-3, true);
    ASSERT_EQ(2, channel.count());
    EXPECT_EQ(5, channel.at(0).at(4).toInt());
    EXPECT_EQ(1, channel.at(1).at(0).toInt()) << "the tilt offset on the tilt axis";
    EXPECT_EQ(-3, channel.at(1).at(4).toInt());
    // Drops the two offset signals, so that the zero count after the pad click speaks for the
    // click alone.
    channel.clear();

    int from = host.echoes.size();
    QTest::mousePress(ctrl->GetPad(), Qt::RightButton, {}, QPoint(100, 50));
    QTest::mouseRelease(ctrl->GetPad(), Qt::RightButton, {}, QPoint(100, 50));
    ASSERT_EQ(1, pos.count());
    const QList<QVariant> args = pos.at(0);
    // Pan grows with x and tilt grows upwards. The expected numbers fit 100 * 256 - 1 = 25599,
    // which splits into 99 and 255, and (256 - 50) * 256 = 52736, which splits into 206 and 0. The
    // offsets 5 and -3 set earlier travel along.
    EXPECT_EQ((QList<int>{99, 206, 255, 0, 5, -3, 0}),
              (QList<int>{args[0].value<unsigned char>(), args[1].value<unsigned char>(),
                          args[2].value<unsigned char>(), args[3].value<unsigned char>(), args[4].toInt(),
                          args[5].toInt(), args[6].toInt()}));
    EXPECT_EQ(0, channel.count()) << "the columns follow without a word";
    EXPECT_EQ(99, pan.sliders[0]->GetValue());
    EXPECT_EQ(99, pan.sliders[1]->GetValue());
    EXPECT_EQ(255, pan.fineLevels[1]);
    EXPECT_EQ(206, ctrl->Axis(Ctrl::TILT).sliders[0]->GetValue());
    for (const Ctrl::SAxis* axis : {&pan, &ctrl->Axis(Ctrl::TILT)})
        for (CPresetModeCtrl* mode : axis->modes)
            EXPECT_EQ(CPresetModeCtrl::MODE_LIVE, mode->m_nMode) << "no scene edited: live";
    EXPECT_EQ(Four(99, 206, 255, 0), Echoes(from));

    // The second pan column: its own channel signal and one coarse echo.
    from = host.echoes.size();
    // Moving a later column by hand changes that column alone. The first one and the pad stay at
    // 99, so the two pans may now differ.
    pan.sliders[1]->SetValue(40, true);
    ASSERT_EQ(1, channel.count());
    EXPECT_EQ(0, channel.at(0).at(0).toInt());
    EXPECT_EQ(1, channel.at(0).at(1).toInt());
    EXPECT_EQ(40, channel.at(0).at(2).value<unsigned char>());
    EXPECT_EQ(99, ctrl->GetPad()->GetPan()) << "only the first column moves the pad";
    EXPECT_EQ((QList<QPair<const COBTrigger*, int>>{{Trigger(CHANNEL_PAN, false), 40}}), Echoes(from));

    // A fine slider: the pad's coarse value with the new fine one, echoed on the fine trigger.
    from = host.echoes.size();
    pan.fineSliders[0]->SetValue(17, true);
    ASSERT_EQ(2, channel.count());
    EXPECT_EQ(99, channel.at(1).at(2).value<unsigned char>());
    EXPECT_EQ(17, channel.at(1).at(3).value<unsigned char>());
    // The coarse part stays and the fine part is replaced: 99 * 256 + 17 = 25361.
    EXPECT_EQ(99 * 256 + 17, ctrl->GetPad()->GetPan16());
    EXPECT_EQ((QList<QPair<const COBTrigger*, int>>{{Trigger(CHANNEL_PAN, true), 17}}), Echoes(from));

    // The levels of the selection: shown silently, offsets back to 0, echoed.
    pos.clear();
    channel.clear();
    from = host.echoes.size();
    // The last argument turns emission off. An outside level replaces the position and also clears
    // the offsets, or the old 5 and -3 would be applied to the new selection.
    ctrl->SetPanTilt(10, 20, 30, 40, false);
    EXPECT_EQ(0, pos.count());
    EXPECT_EQ(0, channel.count());
    EXPECT_EQ(10, pan.sliders[0]->GetValue());
    // QPoint serves as a pair here, so one check covers both axes: 10 * 256 + 30 = 2590 and 20 *
    // 256 + 40 = 5160.
    EXPECT_EQ(QPoint(10 * 256 + 30, 20 * 256 + 40), QPoint(ctrl->GetPad()->GetPan16(), ctrl->GetPad()->GetTilt16()));
    EXPECT_EQ(0, ctrl->Axis(Ctrl::PAN).nOffset);
    EXPECT_EQ(0, ctrl->Axis(Ctrl::TILT).nOffset);
    EXPECT_EQ(Four(10, 20, 30, 40), Echoes(from));

    // One column from the panel: with emission the channel signal, without it the echo alone.
    from = host.echoes.size();
    ctrl->SetSubPan(1, 70, 7, true);
    ASSERT_EQ(1, channel.count());
    EXPECT_EQ(1, channel.at(0).at(1).toInt());
    EXPECT_EQ(70, pan.sliders[1]->GetValue());
    EXPECT_EQ(7, pan.fineLevels[1]);
    ctrl->SetSubPan(0, 80, 8, false);
    EXPECT_EQ(1, channel.count());
    EXPECT_EQ(80, pan.sliders[0]->GetValue());
    // Both entries come from the call for column 0; the emitting call for column 1 added no echo.
    EXPECT_EQ((QList<QPair<const COBTrigger*, int>>{{Trigger(CHANNEL_PAN, false), 80}, {Trigger(CHANNEL_PAN, true), 8}}),
              Echoes(from));

    // Pan held by an effect: its slots are deaf.
    ctrl->SetChannelEffectMode(CHANNEL_PAN);
    channel.clear();
    // These are direct calls. Disabling a widget in Qt stops mouse and keyboard input but not
    // code, so the control itself has to ignore the change.
    pan.sliders[1]->SetValue(90, true);
    pan.fineSliders[0]->SetValue(3, true);
    EXPECT_EQ(0, channel.count());
}

TEST_F(PanTiltCtrl, PositionRows)
{
    CFixture* head = kit.Head(true);
    // A stored position holds 16 bits per axis, coarse byte first: 0x1234 is coarse 0x12 and fine
    // 0x34.
    ini.ini.m_posPresets[0] = QPoint(0x1234, 0x5678);
    CPanTiltPos* memory = show().GetPanTiltPos(2);
    // The three lists run in parallel, so one entry goes into each for the same head.
    memory->fixtures << head;
    memory->fixtureIds << head->id;
    memory->positions << QPoint(0x4011, 0x8022);
    Ctrl* ctrl = NewCtrl(head, true);
    QSignalSpy pos(ctrl, &Ctrl::posChanged);
    QSignalSpy recalled(ctrl, &Ctrl::presetPos);

    CPosPreset* common = ctrl->GetCommonPos();
    QTest::mouseClick(common, Qt::LeftButton, {}, common->GetSquare(0).center());
    EXPECT_EQ(QPoint(0x1234, 0x5678), QPoint(ctrl->GetPad()->GetPan16(), ctrl->GetPad()->GetTilt16()));
    ASSERT_EQ(1, pos.count());
    // The signal gives both coarse bytes before the fine ones, so 0x1234 and 0x5678 arrive as
    // 0x12, 0x56, 0x34, 0x78.
    EXPECT_EQ(0x12, pos.at(0).at(0).value<unsigned char>());
    EXPECT_EQ(0x56, pos.at(0).at(1).value<unsigned char>());
    EXPECT_EQ(0x34, pos.at(0).at(2).value<unsigned char>());
    EXPECT_EQ(0x78, pos.at(0).at(3).value<unsigned char>());

    CPosPreset* memories = ctrl->GetFixturesPos();
    // Memory 1 has no entries, so the click sends nothing and the pad stays where it was.
    QTest::mouseClick(memories, Qt::LeftButton, {}, memories->GetSquare(1).center());
    EXPECT_EQ(0, recalled.count()) << "an empty memory";
    EXPECT_EQ(0x1234, ctrl->GetPad()->GetPan16());

    // A filled memory is announced by its index through presetPos, without a posChanged. The pad
    // and columns still move, to the position stored for this head.
    QTest::mouseClick(memories, Qt::LeftButton, {}, memories->GetSquare(2).center());
    ASSERT_EQ(1, recalled.count());
    EXPECT_EQ(2, recalled.at(0).at(0).toInt());
    EXPECT_EQ(1, pos.count()) << "each head goes to its own position: the panel's work";
    EXPECT_EQ(QPoint(0x4011, 0x8022), QPoint(ctrl->GetPad()->GetPan16(), ctrl->GetPad()->GetTilt16()));
    EXPECT_EQ(0x40, ctrl->Axis(Ctrl::PAN).sliders[0]->GetValue());
    EXPECT_EQ(0x80, ctrl->Axis(Ctrl::TILT).sliders[0]->GetValue());
    EXPECT_EQ(0x22, ctrl->Axis(Ctrl::TILT).fineLevels[0]);
}

TEST_F(PanTiltCtrl, Precision)
{
    Ctrl* ctrl = NewCtrl(kit.Head(true), true);
    ctrl->SetPrecision(5);
    // Precision 5 gives the pad a gain of 0.6. The value returns at the end, once the fine toggle
    // is off again.
    EXPECT_FLOAT_EQ(0.6f, ctrl->GetPad()->GetGain());
    for (int p = 1; p <= 10; p++) {
        ctrl->SetPrecision(p);
        EXPECT_EQ(p, ctrl->GetPrecision());
    }
    // The loop leaves 10 behind; the gain checked at the end needs 5 again.
    ctrl->SetPrecision(5);

    // Shift on the pad lights the fine icon while the toggle is off.
    CPanTiltGridCtrl* pad = ctrl->GetPad();
    QTest::mousePress(pad, Qt::LeftButton, {}, QPoint(50, 50));
    Move(pad, QPoint(55, 50), Qt::ShiftModifier);
    // Icon 48 stands for fine movement and 49 for normal movement. Shift counts just for the drag,
    // so releasing the button brings 49 back.
    EXPECT_EQ(48, ctrl->GetPrecisionIcon());
    QTest::mouseRelease(pad, Qt::LeftButton, Qt::ShiftModifier, QPoint(55, 50));
    EXPECT_EQ(49, ctrl->GetPrecisionIcon());

    ctrl->GetPrecisionAction()->trigger();
    EXPECT_TRUE(ctrl->IsFinePrecision());
    // The toggle overrides the gain but leaves the precision setting alone, so switching it off
    // restores 0.6 from the 5 still stored.
    EXPECT_FLOAT_EQ(0.1f, pad->GetGain());
    EXPECT_EQ(48, ctrl->GetPrecisionIcon());
    // The same Shift drag with the toggle on: its end must not put back the normal icon.
    QTest::mousePress(pad, Qt::LeftButton, {}, QPoint(50, 50));
    Move(pad, QPoint(55, 50), Qt::ShiftModifier);
    QTest::mouseRelease(pad, Qt::LeftButton, Qt::ShiftModifier, QPoint(55, 50));
    EXPECT_EQ(48, ctrl->GetPrecisionIcon()) << "the toggle keeps its icon";
    ctrl->GetPrecisionAction()->trigger();
    EXPECT_FLOAT_EQ(0.6f, pad->GetGain());
    EXPECT_EQ(49, ctrl->GetPrecisionIcon());
}

TEST_F(PanTiltCtrl, OffsetWindow)
{
    QList<CFixture*> heads{kit.Head(true), kit.Head(true), kit.Head(true)};
    // Three selected heads allow the references 0 to 2, which is the slider maximum checked below.
    kit.Select({heads[0], heads[1], heads[2]});
    // A stored place far off any screen, so the window has to find a place of its own, while the
    // stored size still counts.
    ini.ini.m_rcOffsetWnd = QRect(-20000, -20000, 120, 140);
    Ctrl* ctrl = NewCtrl(heads[0], true);
    // These levels come back in the offset signal below: tilt coarse 60 and fine 2.
    ctrl->SetPanTilt(50, 60, 1, 2, false);
    QSignalSpy pos(ctrl, &Ctrl::posChanged);
    QSignalSpy channel(ctrl, &Ctrl::channelChanged);

    ctrl->GetOffsetAction()->trigger();
    CPanTiltOffsetWnd* wnd = ctrl->GetOffsetWnd();
    ASSERT_NE(nullptr, wnd);
    const QPoint corner = ctrl->GetToolBar()->mapToGlobal(QPoint(0, 0));
    // Placed above the tool bar; it never shrinks below what its sliders and presets need.
    EXPECT_EQ(corner + QPoint(80, -180), wnd->geometry().topLeft());
    EXPECT_EQ(wnd->minimumSizeHint().expandedTo(QSize(120, 140)), wnd->size());
    EXPECT_EQ(2, wnd->pRefSlider->GetMax());

    // Just the moved axis is reported: axis 1, column 0, level 60 with fine 2, and the offset -9.
    wnd->pTiltSlider->SetValue(-9, true);
    ASSERT_EQ(1, channel.count());
    EXPECT_EQ((QList<int>{1, 0, 60, 2, -9, 0}),
              (QList<int>{channel.at(0).at(0).toInt(), channel.at(0).at(1).toInt(),
                          channel.at(0).at(2).value<unsigned char>(), channel.at(0).at(3).value<unsigned char>(),
                          channel.at(0).at(4).toInt(), channel.at(0).at(5).toInt()}));

    // The reference: both axes once, with the reference the slider allows.
    wnd->pRefSlider->SetValue(5, true);
    // The reference concerns both axes, so it goes out as one posChanged and no channelChanged.
    // The slider stops the requested 5 at its maximum of 2.
    ASSERT_EQ(1, pos.count());
    EXPECT_EQ(2, ctrl->GetOffsetRef()) << "the reference kept to the selection";
    EXPECT_EQ(-9, pos.at(0).at(5).toInt());
    EXPECT_EQ(1, channel.count());

    // A display change closes the window and remembers where it stood.
    const QRect where = wnd->geometry();
    // The geometry is read before this call because the window no longer exists after it.
    ctrl->SetDisplayType(Ctrl::DISPLAY_CURSOR);
    EXPECT_EQ(nullptr, ctrl->GetOffsetWnd());
    EXPECT_EQ(where, ini.ini.m_rcOffsetWnd);

    // Closed by its own means it only hides; the next one takes its place.
    ctrl->GetOffsetAction()->trigger();
    // A QPointer turns null when its object is deleted. It is still valid after reject(), so the
    // window was hidden and not destroyed; when it is null later, the next window has replaced it.
    QPointer<CPanTiltOffsetWnd> hidden = ctrl->GetOffsetWnd();
    hidden->reject();
    EXPECT_FALSE(hidden->isVisible());
    ctrl->GetOffsetAction()->trigger();
    EXPECT_TRUE(hidden.isNull());
    EXPECT_TRUE(ctrl->GetOffsetWnd()->isVisible());
}

TEST_F(PanTiltCtrl, ModesAndEffectHolds)
{
    Ctrl* ctrl = NewCtrl(TwoPanHead(), true);
    const Ctrl::SAxis& pan = ctrl->Axis(Ctrl::PAN);
    const Ctrl::SAxis& tilt = ctrl->Axis(Ctrl::TILT);
    // Levels other than 0, so that the drop to 0 on a hold can be seen.
    ctrl->SetPanTilt(100, 100, 0, 0, false);

    ctrl->SetChannelEffectMode(CHANNEL_PAN);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(0, pan.sliders[i]->GetValue());
        EXPECT_FALSE(pan.sliders[i]->isEnabled());
        EXPECT_FALSE(pan.fineSliders[i]->isEnabled());
        EXPECT_EQ(CPresetModeCtrl::MODE_EFFECT, pan.modes[i]->m_nMode);
    }
    EXPECT_EQ(0, ctrl->GetPad()->GetPan16());
    // With pan held and tilt free, the button for the whole control shows the mixed state.
    EXPECT_EQ(CPresetModeCtrl::MODE_ON_OFF, ctrl->GetPanTiltMode()->m_nMode);

    // Unforced, the held columns stay; forced, they go while an "on" column stays on.
    ctrl->SetChanMode(CPresetModeCtrl::MODE_OFF, CPresetModeCtrl::MODE_OFF, false);
    EXPECT_EQ(CPresetModeCtrl::MODE_EFFECT, pan.modes[0]->m_nMode);
    // Tilt is switched on so that the forced call meets one held axis and one column that is on.
    ctrl->SetTiltChanMode(0, CPresetModeCtrl::MODE_ON, false);
    ctrl->SetChanMode(CPresetModeCtrl::MODE_OFF, CPresetModeCtrl::MODE_OFF, true);
    EXPECT_EQ(CPresetModeCtrl::MODE_OFF, pan.modes[0]->m_nMode);
    EXPECT_EQ(CPresetModeCtrl::MODE_ON, tilt.modes[0]->m_nMode);
    EXPECT_TRUE(pan.sliders[0]->isEnabled());
    // The forced call also ends the hold itself: the lock is gone and the sliders can be used
    // again.
    EXPECT_FALSE(pan.bLocked);

    // The whole-control button in live edit mode: every column not held goes live; the four
    // values are echoed.
    ctrl->SetChannelEffectMode(CHANNEL_TILT);
    ctrl->SetSubPan(0, 33, 4, false);
    QSignalSpy modes(ctrl, &Ctrl::modeChanged);
    // Taken after SetSubPan(), which echoes too; the list below must start at the button click.
    const int from = host.echoes.size();
    QTest::mouseClick(ctrl->GetPanTiltMode(), Qt::LeftButton);
    ASSERT_EQ(1, modes.count());
    // -1 for both axis and column means the whole control.
    EXPECT_EQ((QList<QVariant>{-1, -1, true}), modes.at(0));
    EXPECT_EQ(CPresetModeCtrl::MODE_LIVE, pan.modes[0]->m_nMode);
    EXPECT_EQ(CPresetModeCtrl::MODE_LIVE, pan.modes[1]->m_nMode);
    EXPECT_EQ(CPresetModeCtrl::MODE_EFFECT, tilt.modes[0]->m_nMode);
    // Pan is at the 33 and 4 just set. Tilt was brought to 0 by its hold and is echoed as 0 even
    // though the hold keeps it from going live.
    EXPECT_EQ(Four(33, 0, 4, 0), Echoes(from));

    // A column's own button: its axis and index, and the pan echo for the first column.
    modes.clear();
    QTest::mouseClick(pan.modes[1], Qt::LeftButton);
    ASSERT_EQ(1, modes.count());
    // Axis 0, column 1; the last argument is false because one column was switched and not the
    // whole control.
    EXPECT_EQ((QList<QVariant>{0, 1, false}), modes.at(0));
}

TEST_F(PanTiltCtrl, CapabilitiesAndTriggers)
{
    // 8-bit: no fine widgets or echoes, the trigger button edits the coarse trigger at once.
    Ctrl* plain = NewCtrl(kit.Head(false), false);
    EXPECT_EQ(nullptr, plain->GetTool16BitAction());
    EXPECT_EQ(nullptr, plain->Get16BitAction());
    EXPECT_EQ(nullptr, plain->Axis(Ctrl::PAN).fineSliders[0]);
    int from = host.echoes.size();
    // The fine values 3 and 4 have nowhere to go in an 8-bit control, so two echoes are sent
    // instead of four.
    plain->SetPanTilt(1, 2, 3, 4, false);
    EXPECT_EQ(2, host.echoes.size() - from);
    QTest::mouseClick(plain->Axis(Ctrl::TILT).triggers[0], Qt::LeftButton);
    ASSERT_EQ(1, host.edited.size());
    EXPECT_EQ(Trigger(CHANNEL_TILT, false), host.edited[0]);
    EXPECT_TRUE(host.modified);
    EXPECT_TRUE(plain->Axis(Ctrl::TILT).triggers[0]->m_bMidi) << "the mark follows the accepted edit";

    // 16-bit: the MSB/LSB menu; only the first column's button edits.
    Ctrl* wide = NewCtrl(TwoPanHead(), true);
    QStringList entries;
    // Takes the place of the menu on screen, so nothing waits for a user. It notes the entries and
    // then picks the second one, LSB, which leads to the fine trigger.
    wide->menuRunner = [&](QMenu* menu, const QPoint&) {
        for (QAction* act : menu->actions())
            entries << act->text();
        menu->actions().at(1)->trigger();
    };
    // The button of a later column opens no menu, so the list of entries stays empty.
    QTest::mouseClick(wide->Axis(Ctrl::PAN).triggers[1], Qt::LeftButton);
    EXPECT_TRUE(entries.isEmpty());
    QTest::mouseClick(wide->Axis(Ctrl::PAN).triggers[0], Qt::LeftButton);
    EXPECT_EQ((QStringList{"MSB", "LSB"}), entries);
    // The host's list is shared by all controls of the test: the first entry is the 8-bit edit
    // from above.
    ASSERT_EQ(2, host.edited.size());
    EXPECT_EQ(Trigger(CHANNEL_PAN, true), host.edited[1]);
    ASSERT_NE(nullptr, wide->GetTool16BitAction());

    // A master control: no memory row, its handle, inert trigger buttons.
    Ctrl* master = NewCtrl(MasterHead(), false, true);
    EXPECT_EQ(0 - 3000, master->GetId());
    EXPECT_EQ(nullptr, master->GetFixturesPos());
    EXPECT_EQ(QStringLiteral("Master"), master->GetHandle()->m_strTitle);
    EXPECT_EQ(QStringLiteral("Master PT"), master->GetTitle());
    // The head has three pan channels, but just the one that drives both beams belongs to the
    // master control.
    ASSERT_EQ(1, master->Axis(Ctrl::PAN).nChans);
    QTest::mouseClick(master->Axis(Ctrl::PAN).triggers[0], Qt::LeftButton);
    // Still the two edits from before: the click on the master's button added none.
    EXPECT_EQ(2, host.edited.size());
}

TEST_F(PanTiltCtrl, Look)
{
    CFixture* ranged = TwoPanHead(0, 127);
    CFixture* master = MasterHead();
    // Each row is one picture: the head to show, the display type and size, whether the fine
    // widgets are switched on and whether pan is held by an effect.
    const struct {
        const char* name;
        CFixture* head;
        bool master;
        Ctrl::eDisplayType type;
        Ctrl::eDisplaySize size;
        bool fine, heldPan;
    } looks[] = {
        {"cursor_big_fine", ranged, false, Ctrl::DISPLAY_CURSOR, Ctrl::SIZE_BIG, true, false},
        {"cursor_normal", ranged, false, Ctrl::DISPLAY_CURSOR, Ctrl::SIZE_NORMAL, false, false},
        {"preset_big", ranged, false, Ctrl::DISPLAY_PRESET, Ctrl::SIZE_BIG, false, false},
        {"preset_normal", ranged, false, Ctrl::DISPLAY_PRESET, Ctrl::SIZE_NORMAL, false, false},
        {"default_big_fine", ranged, false, Ctrl::DISPLAY_DEFAULT, Ctrl::SIZE_BIG, true, false},
        {"default_normal_held", ranged, false, Ctrl::DISPLAY_DEFAULT, Ctrl::SIZE_NORMAL, false, true},
        {"master_default", master, true, Ctrl::DISPLAY_DEFAULT, Ctrl::SIZE_BIG, false, false},
    };
    for (const auto& look : looks) {
        // The ranged head is 16-bit and the master head 8-bit, so the 16-bit argument is the
        // opposite of the master flag.
        Ctrl* ctrl = NewCtrl(look.head, !look.master, look.master);
        ctrl->SetDisplaySize(look.size, true);
        ctrl->SetDisplayType(look.type);
        if (look.fine)
            ctrl->OnShow16Bit();
        // 64 lies inside the pan range of 0 to 127, so the pad shows pan near its middle in the
        // pictures of the ranged head.
        ctrl->SetPanTilt(64, 180, 0, 0, false);
        if (look.heldPan)
            ctrl->SetChannelEffectMode(CHANNEL_PAN);
        // Uses the full width of the display type and at least the height the layout asks for, so
        // no widget is cut off in the picture.
        ctrl->resize(ctrl->maximumWidth(), qMax(ctrl->minimumHeight(), ctrl->layout()->minimumSize().height()));
        // The resize and the layout must be carried out before the picture is taken.
        QCoreApplication::processEvents();
        const QImage image = Grabbed(ctrl);
        // The test checks only that a picture was made. How it looks is not compared here; the
        // picture is handed to SaveLook() under the row's name.
        EXPECT_FALSE(image.isNull());
        SaveLook(image, QStringLiteral("presets_pantilt_%1").arg(look.name));
        // Deleted at once so that controls do not pile up on the panel. Qt takes a deleted child
        // off its parent's list, so the panel will not delete it again.
        delete ctrl;
    }
}

#include <gtest/gtest.h>

#include <QAction>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "fixtures/OBChannel.h"
#include "presets/ChannelPresetList.h"
#include "presets/OffsetPreset.h"
#include "presets/PanTiltGridCtrl.h"
#include "presets/PanTiltOffsetWnd.h"
#include "presets/PanTiltPresetWnd.h"
#include "presets/ScrollPresetList.h"
#include "programmer/PanTiltPos.h"
#include "support/FakeShowLinks.h"
#include "support/ProgrammerKit.h"
#include "support/SceneKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "support/windows/SliderKit.h"
#include "widgets/DrvSlider.h"
#include "widgets/PaintedFace.h"
#include "widgets/PosPreset.h"
#include "support/windows/LookKit.h"

namespace {

// One report of the pad: `pan` and `tilt` are the coarse bytes, `mpan` and `mtilt` the fine ones,
// so the 16-bit pan is pan * 256 + mpan.
struct Reported {
    int pan, tilt, mpan, mtilt;
};

// The pan/tilt control as the pad and the rows see it.
class CPadOwner : public QWidget, public IPanTiltPadOwner
{
public:
    // The pad is a Qt child of this widget, which deletes it. SetSize(false) gives the 256 pixel
    // pad that the coordinates in most tests assume.
    CPadOwner() : pad(new CPanTiltGridCtrl(this)) { pad->SetSize(false); }
    CPanTiltGridCtrl* GetPad() const override { return pad; }
    // Appends instead of overwriting, so a test can check each report of a drag and not just the
    // last one. The flag at the end is ignored.
    void SetPanTilt(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan, unsigned char ucMTilt,
                    bool) override
    {
        reported.append({ucPan, ucTilt, ucMPan, ucMTilt});
    }
    CPanTiltGridCtrl* pad;
    QList<Reported> reported;
};

// A pan channel that positions the head in its lower half and rotates it in the upper one.
void MakeRangedPan(COBChannel& channel)
{
    channel.type = CHANNEL_PAN;
    channel.name = "Pan";
    // The two ranges meet at 127/128 without a gap, and each default lies inside its own range.
    // The window test relies on 200 falling in the second preset and 60 in the first.
    AddTestPreset(&channel, PRESET_PAN, 0, 127)->dmxDefault = 63;
    AddTestPreset(&channel, PRESET_PAN_ROT, 128, 255)->dmxDefault = 192;
}

// Sends a move with the left button held and with chosen modifiers straight to the widget.
// sendEvent returns after the widget has handled it, so the caller can check the result on the
// next line.
void Move(QWidget* w, QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent move(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, mods);
    QCoreApplication::sendEvent(w, &move);
}

class PanTiltParts : public ::testing::Test
{
protected:
    void SetUp() override { UseTestSkin(1); }
    CShow& show() { return kit.show(); }
    // Fixtures with pan and tilt (coarse and fine) and one without; `n` of the first kind.
    QList<CFixture*> Patch(int n)
    {
        // The last argument makes a channel 16 bit, so a head needs a coarse and a fine address
        // for each of the two. Fixtures are patched 10 addresses apart and don't overlap.
        CFixtureProfile* moving = AddBuiltProfile(show(), "moving.dpf", 1, [](COBMode* m) {
            AddTestChannel(m, CHANNEL_PAN, {}, true);
            AddTestChannel(m, CHANNEL_TILT, {}, true);
        });
        QList<CFixture*> list;
        for (int i = 0; i < n; i++)
            list.append(kit.Patch(moving, 0, i * 10));
        return list;
    }

    // Declared first because the links and the sink are built on its show. Members are destroyed
    // in reverse order, so the show outlives both.
    CSceneKit kit;
    CFakeShowLinks links{kit.show()};
    CScopedShowSink sink{kit.show()};
    CScopedIniFile ini;
    CCursorRecorder cursor;
};

} // namespace

TEST_F(PanTiltParts, PadMarkerFollowsTheValues)
{
    CPadOwner owner;
    CPanTiltGridCtrl& pad = *owner.pad;
    EXPECT_EQ(QSize(256, 256), pad.size());
    // Tilt grows upwards while y grows downwards: tilt 0 puts the marker at y = 256. Full pan
    // gives x = 256, one beyond the last pixel column of the pad.
    pad.SetPanTilt(65535, 0);
    EXPECT_EQ(QPoint(256, 256), pad.GetMarker());
    pad.SetPanTilt(0, 0);
    EXPECT_EQ(QPoint(0, 256), pad.GetMarker());
    // The casts choose the overload taking four bytes, in the order coarse pan, coarse tilt, fine
    // pan, fine tilt. That makes pan 1 * 256 + 3 = 259 and tilt 2 * 256 + 4 = 516.
    pad.SetPanTilt(static_cast<unsigned char>(1), static_cast<unsigned char>(2), static_cast<unsigned char>(3),
                   static_cast<unsigned char>(4));
    EXPECT_EQ(259, pad.GetPan16());
    EXPECT_EQ(516, pad.GetTilt16());
    EXPECT_EQ(1, pad.GetPan());

    // Right press: absolute, the marker drawn back from the value.
    QTest::mousePress(&pad, Qt::RightButton, {}, QPoint(100, 50));
    ASSERT_EQ(1, owner.reported.size());
    EXPECT_EQ(25599, pad.GetPan16());
    EXPECT_EQ(52736, pad.GetTilt16());
    const Reported& r = owner.reported[0];
    EXPECT_EQ(99, r.pan);
    EXPECT_EQ(255, r.mpan);
    EXPECT_EQ(206, r.tilt);
    EXPECT_EQ(0, r.mtilt);
    EXPECT_EQ(99, pad.GetMarker().x());
    EXPECT_EQ((QList<bool>{true}), cursor.blanks);
    QTest::mouseRelease(&pad, Qt::RightButton, {}, QPoint(100, 50));
    EXPECT_EQ((QList<bool>{true, false}), cursor.blanks);
    // The pointer is hidden during the drag and can drift from the marker, so the release has to
    // put it back on the marker.
    EXPECT_EQ(pad.mapToGlobal(pad.GetMarker()), cursor.moves.last());

    // A left press without movement reports the point one pixel right of and below the marker.
    pad.SetPanTilt(32768, 32768);
    // The expected values are computed from the marker and not from the press at (20, 30): a left
    // press works relative to where the marker stands. With the marker at x = 128, 129 * 255.996
    // gives a pan of 33023.
    const QPoint m = pad.GetMarker();
    QTest::mousePress(&pad, Qt::LeftButton, {}, QPoint(20, 30));
    const float inv = 65535.0f / 256;
    EXPECT_EQ(static_cast<int>((m.x() + 1) * inv), pad.GetPan16());
    EXPECT_EQ(65535 - static_cast<int>((m.y() + 1) * inv), pad.GetTilt16());
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, QPoint(20, 30));
}

TEST_F(PanTiltParts, PadDragsWithTwoGainsAndStopsAtTheEdges)
{
    CPadOwner owner;
    CPanTiltGridCtrl& pad = *owner.pad;
    QSignalSpy shift(&pad, &CPanTiltGridCtrl::shiftPressed);
    pad.SetPanTilt(32768, 32768);
    QTest::mousePress(&pad, Qt::LeftButton, {}, QPoint(50, 50));
    const QPoint start = pad.GetMarker();
    // A plain drag is scaled down: 10 pixels of pointer travel move the marker by about 6. The
    // tolerance of 1 covers the rounding between pixels and 16-bit values.
    Move(&pad, QPoint(60, 50));
    EXPECT_NEAR(6, pad.GetMarker().x() - start.x(), 1);
    EXPECT_EQ(start.y(), pad.GetMarker().y());

    // Shift mid-drag: re-anchored on the marker without a jump, then a tenth of the move.
    const QPoint before = pad.GetMarker();
    // This move only switches the gain. Its own 10 pixels must not reach the marker, otherwise
    // pressing Shift would make the head jump.
    Move(&pad, QPoint(70, 50), Qt::ShiftModifier);
    ASSERT_EQ(1, shift.count());
    EXPECT_TRUE(shift.at(0).at(0).toBool());
    EXPECT_NEAR(before.x(), pad.GetMarker().x(), 1);
    EXPECT_NEAR(before.y(), pad.GetMarker().y(), 1);
    EXPECT_EQ(pad.mapToGlobal(before), cursor.moves.last()) << "the pointer jumps to the marker";
    const QPoint anchored = pad.GetMarker();
    // Measured from the marker and not from (70, 50), because the pointer was moved there when
    // Shift took effect. 10 pixels from that anchor give about 1 pixel of marker travel.
    Move(&pad, anchored + QPoint(10, 0), Qt::ShiftModifier);
    EXPECT_NEAR(1, pad.GetMarker().x() - anchored.x(), 1);
    // Shift is still held at the release, yet the end of the drag must signal `false`, so that a
    // listener isn't left in the fine state.
    QTest::mouseRelease(&pad, Qt::LeftButton, Qt::ShiftModifier, anchored);
    ASSERT_EQ(2, shift.count());
    EXPECT_FALSE(shift.at(1).at(0).toBool());

    // Past the edges: 0 and 65535.
    QTest::mousePress(&pad, Qt::LeftButton, {}, QPoint(128, 128));
    // Even at the reduced gain the 872 pixels to the right exceed the pad's width, so pan must be
    // clamped. The upward move clamps tilt to its maximum, and the opposite move takes both to 0.
    Move(&pad, QPoint(1000, -1000));
    EXPECT_EQ(65535, pad.GetPan16());
    EXPECT_EQ(65535, pad.GetTilt16());
    Move(&pad, QPoint(-1000, 1000));
    EXPECT_EQ(0, pad.GetPan16());
    EXPECT_EQ(0, pad.GetTilt16());
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, QPoint(0, 0));

    // A locked pan is reported as 0 whatever the drag.
    pad.LockPan(true);
    // The drags before the lock reported other pans, so they are dropped first. The check for a
    // non-empty list keeps the loop below from passing without having looked at anything.
    owner.reported.clear();
    QTest::mousePress(&pad, Qt::LeftButton, {}, QPoint(128, 128));
    Move(&pad, QPoint(200, 100));
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, QPoint(200, 100));
    ASSERT_FALSE(owner.reported.isEmpty());
    for (const Reported& r : owner.reported) {
        EXPECT_EQ(0, r.pan);
        EXPECT_EQ(0, r.mpan);
    }
    EXPECT_EQ(0, pad.GetMarker().x());
}

// The pad starts big, so the loop covers the change to small and the change back. The values must
// survive both, since only the marker and the background depend on the size.
TEST_F(PanTiltParts, PadSizesRebuildTheBackground)
{
    CPadOwner owner;
    CPanTiltGridCtrl& pad = *owner.pad;
    pad.SetPanTilt(40000, 20000);
    const struct {
        bool small;
        int size, axis;
    } sizes[] = {{true, 127, 63}, {false, 256, 128}};
    for (const auto& c : sizes) {
        pad.SetSize(c.small);
        EXPECT_EQ(QSize(c.size, c.size), pad.size());
        ASSERT_NE(nullptr, pad.GetBackground());
        const QImage image = pad.GetBackground()->toImage();
        EXPECT_EQ(QSize(c.size, c.size), image.size());
        // Two probes lie on the axes, which cross at half the size, 127 / 2 = 63 or 256 / 2 = 128.
        // The third lies 4 pixels left of the vertical axis and must show a different skin colour.
        EXPECT_EQ(KitColor(12).rgb(), image.pixel(c.axis, 30)) << c.size;
        EXPECT_EQ(KitColor(12).rgb(), image.pixel(30, c.axis)) << c.size;
        EXPECT_EQ(KitColor(54).rgb(), image.pixel(c.axis - 4, 33)) << c.size;
        EXPECT_EQ(40000, pad.GetPan16());
        EXPECT_EQ(20000, pad.GetTilt16());
    }
}

TEST_F(PanTiltParts, PositionRows)
{
    QList<CFixture*> fixtures = Patch(1);
    CFixtureProfile* plain = AddBuiltProfile(show(), "plain.dpf", 1, [](COBMode* m) { AddTestChannel(m, CHANNEL_DIMMER); });
    CFixture* dimmer = kit.Patch(plain, 0, 100);
    ini.ini.m_posPresets[0] = QPoint(65535, 0);
    ini.ini.m_posPresets[1] = QPoint(0, 65535);
    CPadOwner owner;
    CPosPreset common(4, true, &owner);
    common.resize(100, 22);
    // The row was never shown, and Qt delays the resize event of a hidden widget, so the squares
    // are computed by an explicit call. Width 100 holds four squares of 24 pixels pitch after a
    // margin of 4.
    common.UpdateRects();
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(4 + 24 * i, common.GetSquare(i).left()) << i;
    const QPoint l0 = common.GetSquare(0).topLeft();
    const QPoint l1 = common.GetSquare(1).topLeft();
    // The dot's corner moves from 0 to 16 pixels within a square. Full pan with tilt 0 is bottom
    // right, (16, 16); pan 0 with full tilt is top left, (0, 0).
    EXPECT_EQ(l0 + QPoint(16, 16), common.DotCorner(0));
    EXPECT_EQ(l1, common.DotCorner(1));
    QSignalSpy picked(&common, &CPosPreset::posSelected);
    QTest::mouseClick(&common, Qt::LeftButton, {}, common.GetSquare(0).center());
    ASSERT_EQ(1, picked.count());
    EXPECT_EQ(65535, picked.at(0).at(0).toInt());
    EXPECT_EQ(0, picked.at(0).at(1).toInt());

    // An empty memory: the dot in the middle, a click gives its index.
    CPosPreset memories(4, false, &owner);
    memories.resize(100, 22);
    memories.UpdateRects();
    EXPECT_EQ(memories.GetSquare(2).topLeft() + QPoint(8, 8), memories.DotCorner(2));
    QSignalSpy memory(&memories, &CPosPreset::posSelected);
    QTest::mouseClick(&memories, Qt::LeftButton, {}, memories.GetSquare(2).center());
    ASSERT_EQ(1, memory.count());
    EXPECT_EQ(2, memory.at(0).at(0).toInt());
    // The second argument tells the two kinds of row apart: a common square sends pan and tilt, a
    // memory sends its index and -1.
    EXPECT_EQ(-1, memory.at(0).at(1).toInt());

    // Save runs through the menu; `data` overrides the square the menu was opened on.
    QStringList entries;
    // -100 means that the menu keeps the index it was opened with. The lambda captures by
    // reference, so assigning `data` later affects both rows.
    int data = -100;
    const auto save = [&](QMenu* menu, const QPoint&) {
        entries.clear();
        for (QAction* act : menu->actions())
            entries << act->text();
        if (data != -100)
            menu->actions().at(0)->setData(data);
        menu->actions().at(0)->trigger();
    };
    // The runner receives the finished menu and triggers its entry directly, so no popup waits for
    // a user.
    memories.menuRunner = save;
    common.menuRunner = save;
    owner.pad->SetPanTilt(1000, 2000);

    // No fixture selected: the dot moves, the memory does not; a rebuilt row shows it again.
    QTest::mouseClick(&memories, Qt::RightButton, {}, memories.GetSquare(1).center());
    EXPECT_EQ(QStringList{GetOBWord(8)}, entries);
    EXPECT_EQ(QPoint(1000, 2000), memories.GetPos(1));
    EXPECT_TRUE(show().GetPanTiltPos(1)->positions.isEmpty());
    CPosPreset rebuilt(4, false, &owner);
    EXPECT_EQ(QPoint(32767, 32767), rebuilt.GetPos(1));

    // Two selected, one without pan/tilt: one position stored.
    kit.Select({fixtures[0], dimmer});
    QTest::mouseClick(&memories, Qt::RightButton, {}, memories.GetSquare(1).center());
    EXPECT_EQ(1, show().GetPanTiltPos(1)->positions.size());
    EXPECT_EQ(QList<CFixture*>{fixtures[0]}, show().GetPanTiltPos(1)->fixtures);

    // A common square writes the settings; an index outside the shown squares does nothing.
    QTest::mouseClick(&common, Qt::RightButton, {}, common.GetSquare(3).center());
    EXPECT_EQ(QPoint(1000, 2000), ini.ini.m_posPresets[3]);
    // Index 6 is beyond this row's four squares although the settings do have an entry 6. Neither
    // that entry nor square 2, on which the menu was opened, may take the new pad position.
    data = 6;
    owner.pad->SetPanTilt(5, 5);
    QTest::mouseClick(&common, Qt::RightButton, {}, common.GetSquare(2).center());
    EXPECT_NE(QPoint(5, 5), ini.ini.m_posPresets[6]);
    EXPECT_NE(QPoint(5, 5), common.GetPos(2));
}

TEST_F(PanTiltParts, OffsetWindow)
{
    kit.Select({Patch(3)[0]});
    QList<CFixture*> three = show().globalGroup->fixtures.mid(0, 3);
    // Replaces the selection of one fixture by all three, because the reference slider's maximum
    // depends on the number selected.
    show().curGroup->selectedFixtures = three;
    ini.ini.m_iOffsetPan[0] = 12;
    ini.ini.m_iOffsetTilt[0] = -7;
    // Deliberately too large: with three fixtures the reference runs from 0 to 2, so picking this
    // preset must clamp 5 to 2.
    ini.ini.m_iOffsetRef[0] = 5;
    CPanTiltOffsetWnd wnd(3, 4, 1, nullptr);
    EXPECT_EQ(3, wnd.pPanSlider->GetValue());
    EXPECT_EQ(2, wnd.pRefSlider->GetMax());
    QSignalSpy pan(wnd.pPanSlider, &CDrvSlider::sliderMoved);
    QSignalSpy tilt(wnd.pTiltSlider, &CDrvSlider::sliderMoved);
    QSignalSpy ref(wnd.pRefSlider, &CDrvSlider::sliderMoved);

    COffsetPreset* presets = wnd.pOffsetPresets;
    presets->resize(78, 180);
    presets->UpdateRects();
    // Squares run down a column first, with a pitch of 34 pixels: square 4 is at 10 + 4 * 34 =
    // 146, and square 5 starts the second column at x = 10 + 34.
    EXPECT_EQ(QPoint(10, 10), presets->GetSquare(0).topLeft());
    EXPECT_EQ(QPoint(10, 146), presets->GetSquare(4).topLeft());
    EXPECT_EQ(QPoint(44, 10), presets->GetSquare(5).topLeft());

    QTest::mouseClick(presets, Qt::LeftButton, {}, presets->GetSquare(0).center());
    // Pan and tilt are set silently, and the reference slider alone emits. One click thus causes
    // one signal instead of three, two of which would be sent with the preset half applied.
    EXPECT_EQ(0, pan.count());
    EXPECT_EQ(0, tilt.count());
    ASSERT_EQ(1, ref.count());
    EXPECT_EQ(2, ref.at(0).at(0).toInt());
    EXPECT_EQ(12, wnd.pPanSlider->GetValue());
    EXPECT_EQ(-7, wnd.pTiltSlider->GetValue());

    // The reset buttons: one emission each, also at 0.
    for (int round = 0; round < 2; round++) {
        QTest::mouseClick(wnd.pPanReset, Qt::LeftButton);
        QTest::mouseClick(wnd.pTiltReset, Qt::LeftButton);
        QTest::mouseClick(wnd.pRefReset, Qt::LeftButton);
    }
    EXPECT_EQ(2, pan.count());
    EXPECT_EQ(2, tilt.count());
    // One emission came from the preset click and two from the reset rounds. In the second round
    // the sliders already stood at 0.
    EXPECT_EQ(3, ref.count());
    EXPECT_EQ(0, wnd.pPanSlider->GetValue());

    // A new selection: the reference back to 0 without a word to the control.
    wnd.pRefSlider->SetValue(2, false);
    show().curGroup->selectedFixtures = three.mid(0, 2);
    wnd.Update();
    EXPECT_EQ(0, wnd.pRefSlider->GetValue());
    EXPECT_EQ(1, wnd.pRefSlider->GetMax());
    EXPECT_EQ(3, ref.count());

    // Save writes the three sliders into the settings.
    wnd.pPanSlider->SetValue(-20, false);
    wnd.pTiltSlider->SetValue(30, false);
    wnd.pRefSlider->SetValue(1, false);
    presets->menuRunner = [](QMenu* menu, const QPoint&) { menu->actions().at(0)->trigger(); };
    QTest::mouseClick(presets, Qt::RightButton, {}, presets->GetSquare(7).center());
    EXPECT_EQ(-20, ini.ini.m_iOffsetPan[7]);
    EXPECT_EQ(30, ini.ini.m_iOffsetTilt[7]);
    EXPECT_EQ(1, ini.ini.m_iOffsetRef[7]);
    EXPECT_EQ(-20, presets->GetPan(7));
}

TEST_F(PanTiltParts, PresetWindowOfARangedChannel)
{
    COBChannel channel;
    MakeRangedPan(channel);
    CPanTiltPresetWnd wnd(&channel, nullptr, false, false, nullptr);
    wnd.resize(70, 300);
    wnd.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(0, wnd.GetPTPreset());
    // indexOf gives -1 for a widget that isn't in the layout: the fine slider object exists, but
    // without the 16-bit flag it isn't placed.
    EXPECT_LT(wnd.layout()->indexOf(wnd.pFineSlider), 0);
    EXPECT_EQ(2, wnd.layout()->count()) << "the list and the slider alone";
    QSignalSpy moved(wnd.pSlider, &CDrvSlider::sliderMoved);

    wnd.SetValue(200, false);
    EXPECT_EQ(1, wnd.GetCurrentPreset());
    EXPECT_EQ(128, wnd.pSlider->GetMin());
    EXPECT_EQ(255, wnd.pSlider->GetMax());
    EXPECT_EQ(200, wnd.pSlider->GetValue());
    EXPECT_FALSE(wnd.IsPTPresetSelected());
    EXPECT_EQ(0, moved.count());
    // 0 lies inside the first preset's range, 0 to 127, yet it selects no preset. It is also
    // emitted although the second argument asks for silence.
    wnd.SetValue(0, false);
    EXPECT_EQ(-1, wnd.GetCurrentPreset());
    ASSERT_EQ(1, moved.count()) << "the reset to 0 is emitted";
    EXPECT_EQ(0, moved.at(0).at(0).toInt());

    CChannelPresetList* list = wnd.pPresetList->GetList();
    moved.clear();
    // 60 is inside the first preset's range, so the click keeps it instead of jumping to the
    // default 63. Clicking the same cell again releases the preset, opens the full range and emits
    // 0.
    wnd.pSlider->SetValue(60, false);
    QTest::mouseClick(list, Qt::LeftButton, {}, list->GetCell(0).center());
    EXPECT_TRUE(wnd.IsPTPresetSelected());
    ASSERT_EQ(1, moved.count());
    EXPECT_EQ(60, moved.at(0).at(0).toInt());
    QTest::mouseClick(list, Qt::LeftButton, {}, list->GetCell(0).center());
    EXPECT_EQ(-1, wnd.GetCurrentPreset());
    EXPECT_EQ(0, wnd.pSlider->GetMin());
    EXPECT_EQ(255, wnd.pSlider->GetMax());
    EXPECT_EQ(0, moved.last().at(0).toInt());
    moved.clear();
    // From 0 the click takes the default 63, although 0 is within the range: 0 counts as "no level
    // yet".
    QTest::mouseClick(list, Qt::LeftButton, {}, list->GetCell(0).center());
    ASSERT_EQ(1, moved.count());
    EXPECT_EQ(63, moved.at(0).at(0).toInt());

    // With the 16-bit flag the fine slider is placed (hidden until the control shows it).
    CPanTiltPresetWnd fine(&channel, nullptr, true, false, nullptr);
    EXPECT_EQ(wnd.pFineSlider->isHidden(), true);
    // The fine slider sits in a nested layout, where indexOf on the window's own layout doesn't
    // find it, so each sub-layout is searched.
    bool placed = false;
    for (int i = 0; i < fine.layout()->count(); i++)
        if (QLayout* sub = fine.layout()->itemAt(i)->layout())
            placed |= sub->indexOf(fine.pFineSlider) >= 0;
    EXPECT_TRUE(placed);
}

TEST_F(PanTiltParts, Look)
{
    const struct {
        const char* name;
        int pan, tilt;
    } marks[] = {{"origin", 0, 0}, {"middle", 32768, 32768}, {"far", 65535, 65535}};
    for (bool small : {false, true})
        for (const auto& m : marks) {
            CPadOwner owner;
            owner.pad->SetSize(small);
            owner.pad->SetPanTilt(m.pan, m.tilt);
            const QImage image = Grabbed(owner.pad);
            EXPECT_EQ(owner.pad->size(), image.size());
            SaveLook(image, QStringLiteral("presets_pad_%1_%2").arg(small ? "small" : "big", m.name));
        }

    // Rows: stored common positions and one stored memory beside empty ones.
    QList<CFixture*> fixtures = Patch(2);
    kit.Select({fixtures[0], fixtures[1]});
    ini.ini.m_posPresets[0] = QPoint(65535, 65535);
    ini.ini.m_posPresets[1] = QPoint(0, 0);
    CPadOwner owner;
    owner.pad->SetPanTilt(60000, 10000);
    {
        // This row exists just to store memory 3 from the pad's position. It is gone before
        // `memories` is built, so the picture shows what the show holds and not what a row
        // remembered.
        CPosPreset saver(8, false, &owner);
        saver.menuRunner = [](QMenu* menu, const QPoint&) { menu->actions().at(0)->trigger(); };
        saver.resize(200, 22);
        QTest::mouseClick(&saver, Qt::RightButton, {}, saver.GetSquare(3).center());
    }
    // `rows` must be declared before the two rows it adopts. They are then destroyed first and
    // leave their parent; the other way round, `rows` would delete objects that live on the stack.
    QWidget rows;
    CPosPreset common(8, true, &owner);
    CPosPreset memories(8, false, &owner);
    common.setParent(&rows);
    memories.setParent(&rows);
    common.setGeometry(0, 0, 200, 22);
    memories.setGeometry(0, 24, 200, 22);
    rows.resize(200, 48);
    EXPECT_FALSE(show().GetPanTiltPos(3)->positions.isEmpty()) << "the heads' own levels, stored";
    SaveLook(Grabbed(&rows), QStringLiteral("presets_pos_rows"));

    CPanTiltOffsetWnd wnd(5, -5, 0, nullptr);
    wnd.resize(300, 260);
    wnd.show();
    QCoreApplication::processEvents();
    SaveLook(Grabbed(&wnd), QStringLiteral("presets_offset_wnd"));
    const QImage presets = PaintedPixels(wnd.pOffsetPresets);
    EXPECT_TRUE(HasInk(presets, wnd.pOffsetPresets->GetSquare(0)));

    COBChannel channel;
    MakeRangedPan(channel);
    CPanTiltPresetWnd presetWnd(&channel, nullptr, false, false, nullptr);
    presetWnd.resize(70, 300);
    presetWnd.show();
    QCoreApplication::processEvents();
    presetWnd.SetValue(200, false);
    SaveLook(Grabbed(&presetWnd), QStringLiteral("presets_pt_preset_wnd"));
}

// Beam layouts (the 2D tab's view), the beam assignment grid and the channel target
// dialog, on profiles and channels built in code.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "patch/AssignBeamDlg.h"
#include "patch/AssignBeamWnd.h"
#include "patch/BeamItem.h"
#include "patch/BeamsView.h"
#include "patch/PatchTab.h"
#include "patch/TargetDlg.h"
#include "patch/TimeEdit.h"
#include "patch/TwoDTab.h"
#include "support/ProfileKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBBoxHook.h"

namespace {

// The tests drive the beam view with mouse events and compare beam rectangles in pixels with the
// grid positions stored in the profile. The assignment grid and the target dialog are built on
// channels added to the profile's first mode: the grid changes the channels as it is clicked, the
// dialog only when Apply is called. Tests that need target channels publish the profile through
// pEditProfile before building the dialog, which fills its list at that moment. The destructor
// clears that pointer and the box hook.
class BeamsTargetsTest : public ::testing::Test
{
protected:
    BeamsTargetsTest() { UseTestSkin(1); }
    ~BeamsTargetsTest() override
    {
        pEditProfile = nullptr;
        SetOBBoxHook(nullptr);
    }

    void Press(QWidget* w, const QPoint& p, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mousePress(w, Qt::LeftButton, mods, p);
    }
    // Built by hand because a drag needs the left button reported as held. The button argument
    // stays empty, since a move changes no button.
    void Move(QWidget* w, const QPoint& p)
    {
        QMouseEvent event(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
    void Release(QWidget* w, const QPoint& p, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mouseRelease(w, Qt::LeftButton, mods, p);
    }
    QList<QPoint> Places() const
    {
        QList<QPoint> places;
        for (const CBeamItem* item : view.Items())
            places << item->rect.topLeft();
        return places;
    }
    // Turns the stored positions into points that can be compared as a list. They are in beam
    // steps, not pixels.
    QList<QPointF> Stored(const COBProfile& p) const
    {
        QList<QPointF> positions;
        for (const COBProfile::obBeamPos& pos : p.beamPos)
            positions << QPointF(pos.x, pos.y);
        return positions;
    }

    CBeamsView view;
    CFixtureProfile profile;
};

}  // namespace

TEST_F(BeamsTargetsTest, BeamLayouts)
{
    // The argument is an index, not a count: 0 gives one beam and 11 gives twelve.
    view.UpdateBeamNumber(0, obShapeType(0));
    ASSERT_EQ(view.Items().size(), 1);
    // QRect's corners are inclusive, so 10 to 29 is a beam 20 pixels wide.
    EXPECT_EQ(view.Items().first()->rect, QRect(QPoint(10, 10), QPoint(29, 29)));
    EXPECT_EQ(view.size(), QSize(100, 80));
    SetTestBeams(&profile, 3);
    view.GetBeamPositions(&profile);
    // A single beam needs no layout, so the three positions set before are removed rather than
    // kept.
    EXPECT_TRUE(profile.beamPos.isEmpty());

    view.UpdateBeamNumber(11, obShapeType(1));
    ASSERT_EQ(view.Items().size(), 12);
    // Ten beams fit in a row, 20 pixels apart from x = 10: beam 9 is at 10 + 9 × 20 = 190, and
    // beam 10 starts the second row.
    EXPECT_EQ(view.Items().at(9)->rect.topLeft(), QPoint(190, 10));
    EXPECT_EQ(view.Items().at(10)->rect.topLeft(), QPoint(10, 30));
    EXPECT_EQ(view.Items().at(11)->rect.topLeft(), QPoint(30, 30));
    EXPECT_EQ(view.width(), view.height());
    // 209 is the right edge of beam 9 (190 + 19). The view is twice that plus 11, 440 pixels,
    // which leaves room to drag.
    EXPECT_EQ(view.width(), 2 * (209 + 11));

    profile.beamPos = {{0, 0}, {1, 0}, {0, 1}};
    view.UpdateProfile(&profile);
    // One step is one beam width, so the stored (1, 0) lands at x = 10 + 20 = 30.
    EXPECT_EQ(Places(), QList<QPoint>({{10, 10}, {30, 10}, {10, 30}}));
    // Dragged as a whole to the right: the same positions are stored.
    for (CBeamItem* item : view.Items())
        item->bSelected = true;
    Press(&view, QPoint(15, 15));
    Move(&view, QPoint(55, 15));
    Release(&view, QPoint(55, 15));
    // The grip moves 40 pixels from 15 to 55, and the selected beams keep their distances.
    EXPECT_EQ(Places(), QList<QPoint>({{50, 10}, {70, 10}, {50, 30}}));
    view.GetBeamPositions(&profile);
    // Positions are stored relative to the leftmost and topmost beam: 50 becomes 0 and 70 becomes
    // (70 − 50) / 20 = 1. Where the group lies in the view is not kept.
    EXPECT_EQ(Stored(profile), QList<QPointF>({{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_EQ(profile.beamPosMaxX, 1.0f);
}

TEST_F(BeamsTargetsTest, DraggingSnapsAndStaysInside)
{
    struct Case {
        QPoint by;
        QPoint at;
    };
    // Places snap down to multiples of 10: a drag by 7 from 10 reaches 17 and gives 10, one by 13
    // reaches 23 and gives 20. A drag by -40 would end at -30 and is held at 0.
    for (const Case& c : {Case{{7, 3}, {10, 10}}, Case{{13, 0}, {20, 10}}, Case{{-40, 0}, {0, 10}}}) {
        // Lays the beams out again, so that each case starts from x = 10 and not from where the
        // last drag ended.
        view.UpdateBeamNumber(1, obShapeType(0));
        Press(&view, QPoint(15, 15));
        Move(&view, QPoint(15, 15) + c.by);
        Release(&view, QPoint(15, 15) + c.by);
        EXPECT_EQ(view.Items().first()->rect.topLeft(), c.at) << c.by.x() << "," << c.by.y();
        // The second beam was not selected, so it must stay where it is.
        EXPECT_EQ(view.Items().at(1)->rect.topLeft(), QPoint(30, 10));
    }
}

TEST_F(BeamsTargetsTest, BeamSelection)
{
    view.UpdateBeamNumber(2, obShapeType(0));
    auto selected = [this]() {
        QList<bool> s;
        for (const CBeamItem* item : view.Items())
            s << item->bSelected;
        return s;
    };
    // Beams 0, 1 and 2 cover x = 10 to 29, 30 to 49 and 50 to 69, so 15 falls in the first and 35
    // in the second.
    Press(&view, QPoint(15, 15));
    Release(&view, QPoint(15, 15));
    Press(&view, QPoint(35, 15), Qt::ControlModifier);
    Release(&view, QPoint(35, 15), Qt::ControlModifier);
    EXPECT_EQ(selected(), QList<bool>({true, true, false}));
    // A plain click on a selected beam keeps the selection: both drag together.
    Press(&view, QPoint(15, 15));
    Move(&view, QPoint(15, 35));
    Release(&view, QPoint(15, 35));
    // Both selected beams move down by 20, while the third stays at y = 10.
    EXPECT_EQ(Places(), QList<QPoint>({{10, 30}, {30, 30}, {50, 10}}));
    EXPECT_EQ(selected(), QList<bool>({true, true, false}));
    // Ctrl-click on a selected beam deselects it.
    Press(&view, QPoint(35, 35), Qt::ControlModifier);
    // The drag has moved beam 1 to (30, 30), so the click has to go to (35, 35) to hit it.
    Release(&view, QPoint(35, 35), Qt::ControlModifier);
    EXPECT_EQ(selected(), QList<bool>({true, false, false}));
    // A Ctrl band over no beam clears the selection.
    Press(&view, QPoint(80, 70), Qt::ControlModifier);
    // Both ends lie clear of the beams, so the press starts a band and not a drag.
    Move(&view, QPoint(90, 75));
    Release(&view, QPoint(90, 75), Qt::ControlModifier);
    EXPECT_EQ(selected(), QList<bool>({false, false, false}));
}

TEST_F(BeamsTargetsTest, AssignmentGrid)
{
    // Without positions: one beam column.
    COBChannel* red = AddTestChannel(profile.modes[0], CHANNEL_RED);
    COBChannel* pan = AddTestChannel(profile.modes[0], CHANNEL_PAN, {0, 2});
    {
        CAssignBeamWnd grid(&profile);
        EXPECT_EQ(grid.width(), 361);
        // The profile has no beam positions, but the grid still offers one beam to assign.
        EXPECT_EQ(grid.BeamCount(), 1);
    }
    SetTestBeams(&profile, 4);
    red->beams = {5, 1};
    CAssignBeamWnd grid(&profile);
    // With four beams only 0 to 3 exist. Building the grid removes the 5 from the channel itself,
    // not just from the display.
    EXPECT_EQ(red->beams, QList<int>({1}));
    red->beams.clear();
    // Column 0 is not a beam, so beam n sits in column n + 1 and beam 2 in column 3.
    const QPoint beam2 = grid.CellRect(0, 3).center();
    QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, beam2);
    EXPECT_EQ(red->beams, QList<int>({2}));
    QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, beam2);
    EXPECT_TRUE(red->beams.isEmpty());
    const QImage shown = grid.grab().toImage();
    const QImage mark = pSkinManager->m_listIcons16.at(51).toImage();
    // An empty beam list is drawn as a mark in column 0. The grab is converted to the icon's
    // format first, so that the pixels can be compared.
    EXPECT_TRUE(ShowsPicture(shown.convertToFormat(mark.format()), mark, grid.CellRect(0, 0).topLeft() + QPoint(2, 2)));
    QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, grid.CellRect(1, 0).center());
    // Clicking column 0 clears the row's single beams: pan had 0 and 2 and ends with an empty
    // list.
    EXPECT_TRUE(pan->beams.isEmpty());

    // Two hundred beams: the last column is beam 199, and the dialog scrolls.
    SetTestBeams(&profile, 200);
    CAssignBeamDlg dlg(&profile);
    // The height follows the grid plus 84 and is capped at 400. The older grid can stand in for
    // the dialog's, because beams add columns and not rows.
    EXPECT_EQ(dlg.size(), QSize(600, std::min(grid.height() + 84, 400)));
    EXPECT_EQ(dlg.windowTitle(), "Assign");
    CAssignBeamWnd* wide = dlg.Grid();
    QTest::mouseClick(wide, Qt::LeftButton, Qt::NoModifier, wide->CellRect(0, 200).center());
    // Column 200 is beam 199. The dialog's grid writes to the same channel object, so no Apply is
    // needed.
    EXPECT_EQ(red->beams, QList<int>({199}));
    dlg.show();
    QCoreApplication::processEvents();
    EXPECT_GT(dlg.Area()->horizontalScrollBar()->maximum(), 0);
}

TEST_F(BeamsTargetsTest, TargetRanges)
{
    COBChannel* index = AddTestChannel(profile.modes[0], CHANNEL_GOBO_INDEX);
    index->UpdateParams();
    COBPreset* carried = AddTestPreset(index, PRESET_GOBO_INDEX, 0, 100);
    // A preset of another type on the same channel, with a maximum of its own that Apply must
    // leave alone.
    COBPreset* other = AddTestPreset(index, PRESET_GOBO, 101, 200);
    other->paramMax = 33;
    pEditProfile = &profile;
    {
        CTargetDlg dlg(index);
        EXPECT_EQ(dlg.MinCombo()->currentText(), "0 d");
        // The range comes from UpdateParams, which gives the channel its defaults of 0 to 720
        // degrees.
        EXPECT_EQ(dlg.MaxCombo()->currentText(), "720 d");
        EXPECT_EQ(dlg.MinLabel()->text(), "Angle Min :");
        dlg.MinCombo()->setCurrentText("90 d");
        dlg.MaxCombo()->setCurrentText("180 d");
        dlg.Apply(index);
    }
    EXPECT_EQ(index->paramMin, 90);
    EXPECT_EQ(index->paramMax, 180);
    // Apply also passes the range on to the channel's preset of the matching type, so that the two
    // do not drift apart.
    EXPECT_EQ(carried->paramMax, 180);
    EXPECT_EQ(other->paramMax, 33);

    COBChannel* rotation = AddTestChannel(profile.modes[0], CHANNEL_GOBO_ROT);
    rotation->UpdateParams();
    CTargetDlg hz(rotation);
    // 0 to 5 Hz in steps of 0.1, so entry 25 is 2.5 Hz.
    EXPECT_EQ(hz.MinCombo()->count(), 51);
    EXPECT_EQ(hz.MinCombo()->itemText(1), "0.1 Hz");
    EXPECT_EQ(hz.MinCombo()->itemText(25), "2.5 Hz");
    EXPECT_EQ(hz.MaxCombo()->currentText(), "5 Hz");

    COBChannel* speed = AddTestChannel(profile.modes[0], CHANNEL_SPEED);
    speed->UpdateParams();
    struct Case {
        int storedMin, storedMax;
        int setMaxMs;   // -1: accepted as it opened
        int min, max;
    };
    // Storing back the shown time would lose the minute in 65000 ms, so an unedited time has to
    // keep its stored value. Once edited, 7 s replaces it completely.
    for (const Case& c : {Case{1000, 10000, 2500, 1000, 2500}, Case{1000, 65000, -1, 1000, 65000},
                          Case{1000, 65000, 7000, 1000, 7000}}) {
        speed->paramMin = c.storedMin;
        speed->paramMax = c.storedMax;
        // Built anew for each case, because the dialog reads the stored times when it is created.
        CTargetDlg dlg(speed);
        EXPECT_EQ(dlg.MinLabel()->text(), "Speed Min :");
        if (c.storedMax == 10000) {
            EXPECT_EQ(dlg.MinTime()->time(), QTime(0, 0, 1, 0));
            EXPECT_EQ(dlg.MaxTime()->time(), QTime(0, 0, 10, 0));
        }
        // 2500 ms is split into 2 s and 500 ms, since QTime takes no more than 999 in its last
        // part.
        if (c.setMaxMs >= 0)
            dlg.MaxTime()->setTime(QTime(0, 0, c.setMaxMs / 1000, c.setMaxMs % 1000));
        dlg.Apply(speed);
        EXPECT_EQ(speed->paramMin, c.min);
        EXPECT_EQ(speed->paramMax, c.max) << c.setMaxMs;
    }
}

TEST_F(BeamsTargetsTest, TargetList)
{
    COBMode* mode = profile.modes[0];
    for (obChannelType t : {CHANNEL_PAN, CHANNEL_TILT, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_COLOR_WHEEL})
        AddTestChannel(mode, t);
    COBChannel* rotation = AddTestChannel(mode, CHANNEL_COLOR_WHEEL_ROT);
    AddTestChannel(mode, CHANNEL_DIMMER, {}, true);
    AddTestChannel(mode, CHANNEL_SPEED);
    rotation->UpdateParams();
    COBPreset* carried = AddTestPreset(rotation, PRESET_COLOR_WHEEL_ROT, 0, 100);
    // Called once the channels are complete, before the dialogs look for targets among them.
    profile.UpdateChannelsPtrs();

    // Without an edited profile only the empty entry.
    {
        CTargetDlg alone(rotation);
        EXPECT_EQ(alone.TargetCombo()->count(), 1);
    }
    pEditProfile = &profile;
    CTargetDlg dlg(rotation);
    QStringList texts;
    for (int i = 0; i < dlg.TargetCombo()->count(); ++i)
        texts << dlg.TargetCombo()->itemText(i);
    EXPECT_EQ(texts, QStringList({"", "Pan / Tilt", "RGB", mode->channels.at(5)->name, rotation->name,
                                  mode->channels.at(7)->name}));
    // The channel behind each entry. The empty entry has -1, and a group has its first channel: 0
    // for pan and tilt, 2 for RGB.
    EXPECT_EQ(dlg.TargetIndexes(), QList<int>({-1, 0, 2, 5, 6, 7}));
    dlg.TargetCombo()->setCurrentIndex(3);
    dlg.Apply(rotation);
    // Entry 3 stands for channel 5, so storing the list row instead of the index would fail here.
    EXPECT_EQ(rotation->targetIndex, 5);
    EXPECT_EQ(rotation->target, mode->channels.at(5));
    // The target reaches the channel's matching preset too, just as a range does.
    EXPECT_EQ(carried->target, mode->channels.at(5));
    // Reopened on its target; the empty entry removes it.
    CTargetDlg again(rotation);
    EXPECT_EQ(again.TargetCombo()->currentIndex(), 3);
    again.TargetCombo()->setCurrentIndex(0);
    again.Apply(rotation);
    EXPECT_EQ(rotation->targetIndex, -1);
    // Index and pointer have to be cleared together, or the channel would still name a target it
    // no longer has.
    EXPECT_EQ(rotation->target, nullptr);

    // Refused: nothing changes.
    rotation->paramMax = 7;
    SetOBBoxHook([](QDialog* box, const COBBoxInfo&) {
        // Changes the choice before refusing, so the checks below show that a rejected dialog
        // drops its edits and does not merely find nothing to store.
        box->findChild<QComboBox*>()->setCurrentIndex(2);
        box->reject();
    });
    EXPECT_FALSE(CTargetDlg::EditTarget(rotation, nullptr));
    EXPECT_EQ(rotation->targetIndex, -1);
    EXPECT_EQ(rotation->paramMax, 7);
    SetOBBoxHook([](QDialog* box, const COBBoxInfo&) {
        box->findChild<QComboBox*>()->setCurrentIndex(2);
        box->accept();
    });
    EXPECT_TRUE(CTargetDlg::EditTarget(rotation, nullptr));
    // Entry 2 is "RGB", whose first channel has index 2. The same choice as in the refused round,
    // now accepted, reaches the channel.
    EXPECT_EQ(rotation->targetIndex, 2);
}

// The 2D tab with twelve beams, two selected; the assignment grid of four beams with its
// marks; the target dialogs of a Gobo Index and a Speed channel. OB_PICTURES_DIR keeps the grabs.
TEST_F(BeamsTargetsTest, LooksAsDrawn)
{
    pEditProfile = &profile;
    C2DTab tab;
    tab.resize(500, 300);
    // 11 is the index for twelve beams, so items 3 and 10 exist. One is selected in each row of
    // the layout.
    tab.UpdateBeamNumber(11);
    tab.BeamsView()->Items().at(3)->bSelected = true;
    tab.BeamsView()->Items().at(10)->bSelected = true;
    tab.show();
    CPlaceholderScan scan;
    scan.Widget(&tab, "2D tab");

    AddTestChannel(profile.modes[0], CHANNEL_RED, {0});
    AddTestChannel(profile.modes[0], CHANNEL_GREEN, {1, 3});
    AddTestChannel(profile.modes[0], CHANNEL_DIMMER);
    COBChannel* index = AddTestChannel(profile.modes[0], CHANNEL_GOBO_INDEX);
    COBChannel* speed = AddTestChannel(profile.modes[0], CHANNEL_SPEED);
    index->UpdateParams();
    speed->UpdateParams();
    // The beams are set before the assignment dialog is built, because the grid takes its columns
    // from the profile at that moment.
    SetTestBeams(&profile, 4);
    CAssignBeamDlg assign(&profile);
    assign.show();
    scan.Widget(&assign, "beam assignment");
    CTargetDlg angle(index);
    angle.show();
    scan.Widget(&angle, "target gobo index");
    CTargetDlg time(speed);
    time.show();
    scan.Widget(&time, "target speed");
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

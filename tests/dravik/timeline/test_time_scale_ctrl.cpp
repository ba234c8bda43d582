/*
 * Drives the time ruler through direct calls and synthetic mouse events, and checks its cursor,
 * markers, zoom thumb and signals. The fixture hangs a fake timeline window on a test show, builds
 * one ruler on that show and records the ruler's signals as text in one list, so a test can
 * compare which signals came and in what order. Tests clear that list just before the action they
 * check. Where a test aims at a given time, it asks the ruler for the pixel with GetTimeAbscisse.
 * Times are in milliseconds.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QStringList>

#include <memory>

#include "mainwindow/DravikKeys.h"
#include "show/Page.h"
#include "show/TimeMarker.h"
#include "show/TriggerButton.h"
#include "support/FakeShowLinks.h"
#include "support/ShowKit.h"
#include "support/windows/SkinKit.h"
#include "support/windows/SliderKit.h"
#include "timeline/TimeScaleCtrl.h"
#include "support/windows/LookKit.h"

namespace {

// The window's marker list is the ruler's, as the show renumbers buttons from it.
class CRulerWnd : public CFakeTimeLineWnd
{
public:
    // Takes the ruler pointer by reference, because the window is built before the ruler exists
    // and must see the pointer once SetUp fills it in.
    CRulerWnd(CShowCallLog& log, const CTimeScaleCtrl*& ruler) : CFakeTimeLineWnd(log), ruler(ruler) {}
    // Empty as long as no ruler is set, so the window can be asked at any time between its
    // construction and SetUp.
    QList<CTimeMarker*> GetMarkers() const override { return ruler ? ruler->GetMarkers() : QList<CTimeMarker*>(); }
    const CTimeScaleCtrl*& ruler;
};

class TimeScale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin();
        // The link has to be in place before the ruler is built on this show.
        show.links.timeLineWnd = &wnd;
        ruler.reset(new CTimeScaleCtrl(show));
        rulerPtr = ruler.get();
        ruler->resize(1000, CTimeScaleCtrl::HEIGHT);
        ruler->SetTimeMax(20000);
        ruler->show();
        // The signals are connected last, so nothing that the sizing, SetTimeMax and show() above
        // send ends up in calls. The bool arguments are written as 1 or 0, as in
        // "selChanged(1,0)".
        QObject::connect(ruler.get(), &CTimeScaleCtrl::markerChanged,
                         [this](bool update) { calls.append(QStringLiteral("markerChanged(%1)").arg(update)); });
        QObject::connect(ruler.get(), &CTimeScaleCtrl::selChanged, [this](bool sel, bool mouse) {
            calls.append(QStringLiteral("selChanged(%1,%2)").arg(sel).arg(mouse));
        });
        QObject::connect(ruler.get(), &CTimeScaleCtrl::undoPoint, [this] { calls.append("undoPoint"); });
        QObject::connect(ruler.get(), &CTimeScaleCtrl::timeChanged, [this] { calls.append("timeChanged"); });
        QObject::connect(ruler.get(), &CTimeScaleCtrl::posLock, [this] { calls.append("posLock"); });
        QObject::connect(ruler.get(), &CTimeScaleCtrl::posUnlock, [this] { calls.append("posUnlock"); });
        QObject::connect(ruler.get(), &CTimeScaleCtrl::posChanged, [this] { calls.append("posChanged"); });
        QObject::connect(ruler.get(), &CTimeScaleCtrl::timeMarkerChanged, [this] { calls.append("timeMarkerChanged"); });
    }
    void TearDown() override
    {
        // The ruler goes while the window it is linked to still exists. The two plain pointers are
        // cleared after it: testShow is declared before wnd and so outlives it, and must not keep
        // a link to a destroyed window.
        ruler.reset();
        rulerPtr = nullptr;
        show.links.timeLineWnd = nullptr;
    }
    // Gives the first marker in list order with exactly this time, or nullptr. With equal times
    // the later ones are not found.
    CTimeMarker* MarkerAt(int time)
    {
        for (CTimeMarker* m : ruler->GetMarkers())
            if (m->time == time)
                return m;
        return nullptr;
    }
    QList<int> Times() const
    {
        QList<int> times;
        for (CTimeMarker* m : ruler->GetMarkers())
            times.append(m->time);
        return times;
    }
    // The row decides what is hit: the tests press at y 45 to move the cursor, at 25 to hit a
    // marker and at 5 for the thumb and its grips.
    void Press(int x, int y = 45, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        SendMouse(ruler.get(), QEvent::MouseButtonPress, QPoint(x, y), mods);
    }
    void Move(int x, int y = 45) { SendMouse(ruler.get(), QEvent::MouseMove, QPoint(x, y)); }
    void Release(int x, int y = 45) { SendMouse(ruler.get(), QEvent::MouseButtonRelease, QPoint(x, y)); }

    CTestShow testShow;
    CShow& show = testShow.show;
    CShowCallLog log;
    const CTimeScaleCtrl* rulerPtr = nullptr;
    // Binds to log and rulerPtr, so both must stay declared above it.
    CRulerWnd wnd{log, rulerPtr};
    std::unique_ptr<CTimeScaleCtrl> ruler;
    QStringList calls;
};

TEST(TimeScaleSteps, StepTable)
{
    // Both sides of a limit are covered: a span of 19999 has steps of 1000 with five parts of 200
    // each, while 20000 already has steps of 5000 with parts of 1000. Six parts are used where
    // they give round units: 60000 / 6 is 10 seconds, 3600000 / 6 is 10 minutes.
    const struct { int span, step, subdivisions; } cases[] = {
        {19999, 1000, 5}, {20000, 5000, 5}, {119999, 5000, 5}, {360000, 60000, 6},
        {1200000, 300000, 5}, {21600000, 3600000, 6},
    };
    for (const auto& c : cases) {
        int step = 0, sub = 0;
        CTimeScaleCtrl::StepOf(c.span, step, sub);
        EXPECT_EQ(step, c.step) << c.span;
        EXPECT_EQ(sub, c.subdivisions) << c.span;
    }
}

TEST(TimeScaleSteps, TickLabels)
{
    // Parts that are zero are left out, so 3630 is "1h 30s" without minutes. 86400 is the last
    // labelled second; beyond 24 hours the label is empty.
    const struct { int seconds; const char* label; } cases[] = {
        {5, "5s"}, {90, "1m 30s"}, {120, "2m"}, {3600, "1h"}, {3630, "1h 30s"}, {3660, "1h 1m"},
        {3661, "1h 1m 1s"}, {86400, "24h"}, {86460, ""}, {90000, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTimeScaleCtrl::TickLabel(c.seconds), QString::fromLatin1(c.label)) << c.seconds;
}

TEST_F(TimeScale, ClickPutsTheCursorOnTheRoundedTime)
{
    calls.clear();
    // Aims at 1234 on purpose, a time that is not round, so that the 1200 below can only come from
    // rounding.
    const int x = ruler->GetTimeAbscisse(1234);
    Press(x);
    Release(x);
    EXPECT_EQ(ruler->GetCurTime(), 1200);
    // The cursor stands at the pixel of the rounded time, which need not be the pixel that was
    // clicked.
    EXPECT_EQ(ruler->GetCurX(), ruler->GetTimeAbscisse(1200));
    // One click gives one posChanged, enclosed by the lock and the unlock.
    EXPECT_EQ(calls, QStringList({"posLock", "posChanged", "posUnlock"}));
    EXPECT_TRUE(show.mainWndFlags.modified);
}

TEST_F(TimeScale, SetTimeMaxCapsAt24Hours)
{
    // A cursor away from 0 is needed to see that SetTimeMax puts it back, even though 5000 would
    // fit the new length.
    ruler->SetCurTime(5000, false);
    calls.clear();
    // 90000000 is 25 hours; the limit of 86400000 is 24.
    ruler->SetTimeMax(90000000);
    EXPECT_EQ(ruler->GetTimeMax(), 86400000);
    EXPECT_EQ(ruler->GetCurTime(), 0);
    EXPECT_EQ(calls.count("timeChanged"), 1);
}

TEST_F(TimeScale, InitWaitsForTheFirstShowAndRestoresTheView)
{
    CTimeScaleCtrl fresh(show);
    fresh.resize(1000, CTimeScaleCtrl::HEIGHT);
    fresh.SetTimeMax(600000);
    // Before the first show the values are only kept: the cursor is still at 0 on the next line
    // and takes 120000 once the widget is shown.
    fresh.Init(120000, 250, 400);
    EXPECT_EQ(fresh.GetCurTime(), 0);
    fresh.show();
    EXPECT_EQ(fresh.GetCurTime(), 120000);
    EXPECT_EQ(fresh.GetThumb().left(), 250);
    EXPECT_EQ(fresh.GetThumb().width(), 400);
    EXPECT_EQ(fresh.GetZoomPos(), 250);
    EXPECT_EQ(fresh.GetZoomSize(), 400);

    // Zoom position and size do not depend on the widget's width. At 1000 pixels they equal the
    // thumb's pixels; at 700 one pixel is worth about 1.4 units, hence the tolerance of 2.
    fresh.resize(700, CTimeScaleCtrl::HEIGHT);
    EXPECT_NEAR(fresh.GetZoomPos(), 250, 2);
    EXPECT_NEAR(fresh.GetZoomSize(), 400, 2);

    fresh.Init(0, -1, -1);      // invalid: the whole track
    EXPECT_EQ(fresh.GetThumb().width(), 700);
    EXPECT_EQ(fresh.GetZoomPercent(), 100);
    // The time 0 passed with the invalid view is not taken either; the cursor stays where it was.
    EXPECT_EQ(fresh.GetCurTime(), 120000);

    // On a widget already shown, Init works at once and needs no second show.
    fresh.Init(60000, 100, 200);
    EXPECT_EQ(fresh.GetCurTime(), 60000);
    EXPECT_NEAR(fresh.GetZoomPos(), 100, 2);
    EXPECT_NEAR(fresh.GetZoomSize(), 200, 2);
}

TEST_F(TimeScale, MarkerNavigation)
{
    for (int t : {1000, 5000, 9000})
        ruler->AddMarker(t);
    // With no current marker the search starts at the cursor. The marker at 5000 lies exactly on
    // it and is passed over, so the next one is 9000.
    ruler->SetCurTime(5000, false);
    // A global that other code may have set; cleared so that the 2 below is known to come from
    // NextMarker.
    lastSelectedArea = 0;
    calls.clear();
    EXPECT_EQ(ruler->GetNextMarker(), MarkerAt(9000));
    ruler->NextMarker();
    EXPECT_EQ(ruler->GetCurMarker(), MarkerAt(9000));
    EXPECT_EQ(ruler->GetSelectedMarkers(), QList<CTimeMarker*>({MarkerAt(9000)}));
    EXPECT_EQ(lastSelectedArea, 2);
    EXPECT_EQ(calls, QStringList({"selChanged(1,0)"}));
    calls.clear();
    ruler->NextMarker();            // nothing beyond
    EXPECT_EQ(ruler->GetCurMarker(), MarkerAt(9000));
    EXPECT_TRUE(calls.isEmpty());

    // Without a current marker the search starts at the cursor again, which is still at 5000. That
    // is why the step back gives 1000; from the marker at 9000 it would give 5000.
    ruler->ResetMarkerSelection();
    ruler->PrevMarker();
    EXPECT_EQ(ruler->GetCurMarker(), MarkerAt(1000));
    // Nothing lies before the first marker, so the selection stays.
    ruler->PrevMarker();
    EXPECT_EQ(ruler->GetCurMarker(), MarkerAt(1000));
    ruler->SetSelMarker(1);
    EXPECT_EQ(ruler->GetCurMarker(), MarkerAt(5000));
    // Only indices 0 to 2 exist; one outside the list changes nothing.
    ruler->SetSelMarker(7);
    EXPECT_EQ(ruler->GetCurMarker(), MarkerAt(5000));
}

TEST_F(TimeScale, AddingAndSortingKeepsEqualTimesInOrder)
{
    CTimeMarker* first = ruler->AddMarker(8000);
    calls.clear();
    // Adding by position rounds 2010 to 2000, records an undo point and appends without sorting,
    // so the earlier time comes second in the list for now.
    CTimeMarker* clicked = ruler->AddMarker(QPoint(ruler->GetTimeAbscisse(2010), 45));
    EXPECT_EQ(clicked->time, 2000);
    EXPECT_EQ(ruler->GetMarkers(), QList<CTimeMarker*>({first, clicked}));     // unsorted
    EXPECT_EQ(calls, QStringList({"undoPoint"}));
    // Adding by time sorts the whole list, which also moves the clicked marker to the front. The
    // two markers at 8000 keep the order in which they were added.
    CTimeMarker* same = ruler->AddMarker(8000);
    EXPECT_EQ(ruler->GetMarkers(), QList<CTimeMarker*>({clicked, first, same}));
}

TEST_F(TimeScale, DraggingMarkers)
{
    CTimeMarker* a = ruler->AddMarker(4000);
    CTimeMarker* b = ruler->AddMarker(6000);
    CTimeMarker* late = ruler->AddMarker(7000);
    // Select both, then drag the first by about a second to the right.
    Press(a->x, 25);
    Release(a->x, 25);
    // Ctrl adds b to the selection, so that the drag below moves a and b together.
    Press(b->x, 25, Qt::ControlModifier);
    Release(b->x, 25);
    calls.clear();
    const int x = b->x;
    Press(x, 25);
    // The move is worth 1400 ms and b is the marker held: b goes from 6000 to 7400 and a follows
    // from 4000 to 5400, keeping the 2000 between them. The pointer has left the marker row by
    // now, which does not end the drag.
    Move(x + ruler->GetTimeAbscisse(2400) - ruler->GetTimeAbscisse(1000));
    // Released near the starting pixel, yet b stays at 7400: the moves set the time, not the
    // release.
    Release(x + 1);
    EXPECT_EQ(b->time - a->time, 2000);
    EXPECT_EQ(b->time, 7400);
    // b has passed late (7000), so the two have changed places in the list.
    EXPECT_EQ(ruler->GetMarkers(), QList<CTimeMarker*>({a, late, b}));     // sorted at the end
    EXPECT_TRUE(calls.contains("timeMarkerChanged"));
    EXPECT_TRUE(calls.contains("undoPoint"));

    // Before 0: the marker stays at its last positive time.
    Press(a->x, 25);
    Move(a->x - ruler->GetTimeAbscisse(3000));
    // Read in the middle of the drag, while the marker is still above 0; the move to pixel 0 that
    // follows must leave this value alone.
    const int kept = a->time;
    EXPECT_GT(kept, 0);
    Move(0);
    Release(0);
    EXPECT_EQ(a->time, kept);

    // A click without a move neither sorts nor adds an undo point.
    calls.clear();
    Press(late->x, 25);
    Release(late->x, 25);
    // Only these two are ruled out, as the click may still report a change of selection.
    EXPECT_FALSE(calls.contains("undoPoint"));
    EXPECT_FALSE(calls.contains("timeMarkerChanged"));

    // Locked: a drag moves nothing.
    ruler->LockMarkers();
    Press(late->x, 25);
    Move(late->x + 100, 25);
    Release(late->x + 100, 25);
    EXPECT_EQ(late->time, 7000);
}

TEST_F(TimeScale, CtrlSelection)
{
    CTimeMarker* a = ruler->AddMarker(2000);
    CTimeMarker* b = ruler->AddMarker(4000);
    CTimeMarker* c = ruler->AddMarker(6000);
    // Each row continues from the state the row before it left. Ctrl toggles one marker: taking
    // out the current c in the fourth row makes b current, the last one still selected, and taking
    // out the only one in the seventh leaves no current marker.
    const struct { CTimeMarker* marker; bool ctrl; QList<CTimeMarker*> selected; CTimeMarker* current; } steps[] = {
        {a, false, {a}, a},          {b, true, {a, b}, b},       {c, true, {a, b, c}, c},
        {c, true, {a, b}, b},        {a, true, {b}, b},          {b, false, {b}, b},
        {b, true, {}, nullptr},      {a, true, {a}, a},
    };
    int n = 0;
    for (const auto& s : steps) {
        Press(s.marker->x, 25, s.ctrl ? Qt::ControlModifier : Qt::NoModifier);
        Release(s.marker->x, 25);
        EXPECT_EQ(ruler->GetSelectedMarkers(), s.selected) << n;
        EXPECT_EQ(ruler->GetCurMarker(), s.current) << n;
        ++n;
    }
    // A plain click on a selected marker keeps the whole selection.
    Press(b->x, 25, Qt::ControlModifier);
    Release(b->x, 25);
    // Pressing a selected marker must not reduce the selection, or several markers could not be
    // dragged together.
    Press(a->x, 25);
    Release(a->x, 25);
    EXPECT_EQ(ruler->GetSelectedMarkers(), QList<CTimeMarker*>({a, b}));
}

TEST_F(TimeScale, RemoveSelectedUnlinksButtonsAndRenumbers)
{
    CPage* page = show.AddPage("P");
    CTimeMarker* a = ruler->AddMarker(1000);
    CTimeMarker* b = ruler->AddMarker(2000);
    CTimeMarker* c = ruler->AddMarker(3000);
    CTriggerButton* toB = page->AddTriggerButton("B");
    CTriggerButton* toC = page->AddTriggerButton("B");
    // Both buttons are linked by hand with pointer, tab and list index, so the removal has one
    // link to cut and one index to lower.
    toB->marker = b;
    toB->timeTab = show.timeShow.curTab;
    toB->markerIndex = 1;
    toC->marker = c;
    toC->timeTab = show.timeShow.curTab;
    toC->markerIndex = 2;

    calls.clear();
    // Without a current marker nothing happens, not even an undo point.
    ruler->RemoveSelected();        // no current marker
    EXPECT_TRUE(calls.isEmpty());

    ruler->SelectMarker(b, true);
    // Cleared so that the flag checked below can only have been set by the removal.
    show.mainWndFlags.modified = false;
    ruler->RemoveSelected();
    EXPECT_EQ(ruler->GetMarkers(), QList<CTimeMarker*>({a, c}));
    // The link is cut, so the button keeps no pointer to a removed marker.
    EXPECT_EQ(toB->marker, nullptr);
    EXPECT_EQ(toC->marker, c);
    // c has moved from index 2 to 1 in the list.
    EXPECT_EQ(toC->markerIndex, 1);
    // The selection is reported as gone before the undo point is recorded.
    EXPECT_EQ(calls, QStringList({"selChanged(0,0)", "undoPoint"}));
    EXPECT_TRUE(show.mainWndFlags.modified);
    EXPECT_EQ(ruler->GetCurMarker(), nullptr);
}

TEST_F(TimeScale, GripsAndThumb)
{
    // Right grip dragged far left: the thumb stays 60 pixels wide.
    const QRect thumb = ruler->GetThumb();
    // Five pixels inside the edge lies on the grip; a press at the thumb's centre drags the whole
    // thumb instead.
    Press(thumb.right() - 5, 5);
    Move(-500, 5);
    Release(-500, 5);
    EXPECT_EQ(ruler->GetThumb().width(), CTimeScaleCtrl::THUMB_MIN);
    EXPECT_EQ(ruler->GetThumb().left(), 0);

    // Right grip out again, then the thumb dragged past the end keeps its width.
    Press(ruler->GetThumb().right() - 5, 5);
    Move(400, 5);
    Release(400, 5);
    const int width = ruler->GetThumb().width();
    EXPECT_GT(width, CTimeScaleCtrl::THUMB_MIN);
    EXPECT_LT(ruler->GetSpan(), 20000);
    Press(ruler->GetThumb().center().x(), 5);
    Move(5000, 5);
    Release(5000, 5);
    EXPECT_EQ(ruler->GetThumb().width(), width);
    // QRect::right() is left + width - 1, so the last pixel of the track is TrackWidth() - 1.
    EXPECT_EQ(ruler->GetThumb().right(), ruler->TrackWidth() - 1);
    EXPECT_GT(ruler->GetFirstTime(), 0);

    // Left grip past the right end: 60 wide, inside the track.
    Press(ruler->GetThumb().left() + 5, 5);
    Move(5000, 5);
    Release(5000, 5);
    EXPECT_EQ(ruler->GetThumb().width(), CTimeScaleCtrl::THUMB_MIN);
    EXPECT_EQ(ruler->GetThumb().right(), ruler->TrackWidth() - 1);
}

TEST_F(TimeScale, AutomaticPagingWhileDraggingTheCursor)
{
    ruler->SetTimeMax(600000);
    ruler->SetZoom(20);
    // Goes some pages forward first, so that there is room to page back.
    ruler->NextPage(3);
    const int first = ruler->GetFirstTime();
    ASSERT_GE(first, 41);
    calls.clear();
    Press(500);
    // 3 percent of the track, which is pixel 30 at a width of 1000: near enough to the left edge
    // to start paging back.
    Move(ruler->TrackWidth() * 3 / 100);
    EXPECT_EQ(ruler->PagingDirection(), -1);
    EXPECT_TRUE(ruler->PagingTimer().isActive());
    // Each page moves the thumb back; the view's start follows on its scale's units.
    for (int i = 0; i < 4; ++i) {
        const int left = ruler->GetThumb().left();
        // Stands in for the timer's tick, so the test does not have to wait for it.
        ruler->OnPrevPage();
        EXPECT_LT(ruler->GetThumb().left(), left) << i;
    }
    EXPECT_LT(ruler->GetFirstTime(), first);
    EXPECT_EQ(ruler->GetCurX(), ruler->GetTimeAbscisse(ruler->GetCurTime()));
    Move(ruler->TrackWidth() * 3 / 100 + 10);        // back to the right: paging stops
    EXPECT_EQ(ruler->PagingDirection(), 0);
    EXPECT_FALSE(ruler->PagingTimer().isActive());
    // Cleared again so that only the release is compared; the posLock of the press came earlier.
    calls.clear();
    Release(40);
    EXPECT_EQ(calls, QStringList({"posChanged", "posUnlock"}));
}

TEST_F(TimeScale, LookOverThreeSpans)
{
    const struct { int length; const char* file; } spans[] = {
        {20000, "ruler_20s"}, {360000, "ruler_6min"}, {86400000, "ruler_24h"}};
    for (const auto& s : spans) {
        // This is the ruler's own Release(), not the fixture's mouse helper of the same name.
        ruler->Release();
        ruler->SetTimeMax(s.length);
        // Markers at one to four fifths, for example 4000, 8000, 12000 and 16000 at a length of
        // 20000. The fixed indices below rely on there being four.
        for (int i = 1; i <= 4; ++i)
            ruler->AddMarker(s.length / 5 * i);
        ruler->GetMarkers()[1]->pause = true;
        ruler->GetMarkers()[3]->pause = true;
        ruler->SelectMarker(ruler->GetMarkers()[2], true);
        ruler->SelectMarker(ruler->GetMarkers()[3], false);
        ruler->SetCurTime(s.length / 3, false);
        const QImage image = ruler->grab().toImage();
        SaveLook(image, QLatin1String(s.file));
        // Something is drawn at the cursor and the marker lines.
        EXPECT_NE(image.pixel(ruler->GetCurX(), CTimeScaleCtrl::HEIGHT - 12), image.pixel(3, 30)) << s.file;
    }
}

TEST_F(TimeScale, EmptyNegativeAndSqueezedScalesStayFinite)
{
    // A negative length counts as 0. A drag across such a scale must leave the cursor at 0, and
    // grab() makes the ruler paint itself in that state.
    for (int length : {0, -5}) {
        ruler->SetTimeMax(length);
        EXPECT_EQ(ruler->GetTimeMax(), 0);
        Press(300);
        Move(900);
        Release(900);
        EXPECT_GE(ruler->GetCurTime(), 0);
        EXPECT_LE(ruler->GetCurTime(), 0);
        ruler->grab();
    }
    CTimeScaleCtrl narrow(show);
    narrow.resize(60, CTimeScaleCtrl::HEIGHT);
    narrow.SetTimeMax(86400000);
    narrow.show();
    int x = 30;
    // At 60 pixels a whole day has no usable width: the middle of the widget gives the first time,
    // not noon.
    EXPECT_EQ(narrow.GetTimeValue(x), narrow.GetFirstTime());
    SendMouse(&narrow, QEvent::MouseButtonPress, QPoint(30, 45));
    SendMouse(&narrow, QEvent::MouseMove, QPoint(50, 45));
    SendMouse(&narrow, QEvent::MouseButtonRelease, QPoint(50, 45));
    EXPECT_GE(narrow.GetCurTime(), 0);
    narrow.grab();
}

} // namespace

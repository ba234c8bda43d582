/*
 * Drives the time line editor with synthetic mouse and drag events, then checks block times,
 * selection, reported changes and some painted pixels. A drag is a press, one move and a release;
 * the press decides what is grabbed, so its point is taken from the block's current rect. EventLog
 * gathers the reported changes as pairs: first the kind (0 for a moved start, 1 for a moved end, 2
 * for a whole block moved, -1 after a line with blocks is removed), then the block. Ruler, host,
 * lock and show state come from the fixture and are shared with the editor.
 */
#include <QDropEvent>
#include <QImage>
#include <QAbstractButton>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>

#include "mainwindow/DravikKeys.h"
#include "show/MediaTimeBlock.h"
#include "show/TimeLineRules.h"
#include "timeline/TimeLineSkin.h"

#include <QtMath>
#include "support/windows/SliderKit.h"
#include "support/windows/TimeLineKit.h"
#include "support/windows/LookKit.h"

namespace {

using TimeLineCtrl = TimeLineEditorTest;


// Modifiers go with the press only. A Ctrl click in these tests is a press with Ctrl followed by a
// plain release, so the editor has to settle the selection from the press.
void Press(QWidget* w, const QPoint& p, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    SendMouse(w, QEvent::MouseButtonPress, p, mods);
}
void Move(QWidget* w, const QPoint& p)
{
    SendMouse(w, QEvent::MouseMove, p);
}
void Release(QWidget* w, const QPoint& p)
{
    SendMouse(w, QEvent::MouseButtonRelease, p);
}
// Builds its own event with the right button set. No release follows, so the tests that use it
// expect the menu callback to run on the press itself.
void RightPress(QWidget* w, const QPoint& p)
{
    QMouseEvent e(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A scene dragged from the page grid and dropped at `p`; whether the drop was accepted.
bool DropSceneAt(QWidget* w, const QPoint& p, const QString& format = QStringLiteral("ob-scenebut"))
{
    // The three events below only keep a pointer to this object, so it has to outlive them.
    // sendEvent returns after the event is handled, which makes a local variable enough.
    QMimeData data;
    // The payload stays empty because the format name alone marks the drag as a scene. Which scene
    // is meant comes from the host's current scene, which DroppingScenes sets before its drops.
    data.setData(format, QByteArray());
    // The enter event has to go first: Qt hands the later move and drop to the widget that
    // accepted the enter. When the enter is refused, the drop stays unaccepted and the function
    // returns false.
    QDragEnterEvent enter(p, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    QDragMoveEvent move(p, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QDropEvent drop(p, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
    return drop.isAccepted();
}

TEST_F(TimeLineCtrl, LayoutStacksLinesAndPlacesBlocksInView)
{
    SetLines({LINE_MUSIC, LINE_VIDEO, LINE_SCENE, LINE_SCENE});
    const int heights[] = {47, 47, 32, 32};
    int y = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(editor->lines[i]->rect, QRect(0, y, 1000, heights[i])) << i;
        y += heights[i];
    }
    EXPECT_EQ(editor->musicLine, editor->lines[0]);
    EXPECT_EQ(editor->videoLine, editor->lines[1]);

    // Zoomed on 5 s .. about 10 s: one block starts before the view, one ends after it.
    ruler->SetZoom(30);
    ruler->NextPage(0.5f);
    const int first = ruler->GetFirstTime();
    const int last = ruler->GetLastTime();
    // The block below starts 1000 ms before the view, so the view has to begin later than 1000 for
    // that start to stay above 0.
    ASSERT_GT(first, 1000);
    // Half of this block is visible: it runs from 1000 ms before the view's start to 1000 ms after
    // it. The next one begins 1000 ms before the view's end and runs 2000 ms past it. The third
    // ends at 500, before the view begins.
    CTimeBlock* before = AddBlock(2, first - 1000, 2000);
    CTimeBlock* after = AddBlock(3, last - 1000, 3000);
    CTimeBlock* outside = AddBlock(3, 0, 500);
    // A block's rect covers its visible part only, so a start before the view is clamped to x 0. A
    // block wholly out of view gets a null rect.
    EXPECT_EQ(before->rect.left(), 0);
    EXPECT_TRUE(outside->rect.isNull());
    EventLog events(editor.get());

    // A press at the left edge of a block cut by the view's start moves it: no resize area.
    const QPoint leftEdge(before->rect.left() + 2, before->rect.center().y());
    Press(editor.get(), leftEdge);
    Move(editor.get(), leftEdge + QPoint(40, 0));
    Release(editor.get(), leftEdge + QPoint(40, 0));
    EXPECT_EQ(before->length, 2000);
    // Kind 2 is a whole move. Had the press landed in a resize area, the kind would be 0 and the
    // length would have changed.
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.at(0).first, 2);

    // The same at the right edge of a block cut by the view's end.
    const QPoint rightEdge(after->rect.right() - 2, after->rect.center().y());
    Press(editor.get(), rightEdge);
    Move(editor.get(), rightEdge - QPoint(40, 0));
    Release(editor.get(), rightEdge - QPoint(40, 0));
    EXPECT_EQ(after->length, 3000);
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events.at(1).first, 2);

    // A hidden block is never hit.
    Press(editor.get(), QPoint(1, Y(3)));
    Release(editor.get(), QPoint(1, Y(3)));
    EXPECT_FALSE(editor->SelectedBlocks().contains(outside));
}

TEST_F(TimeLineCtrl, SnappingToMarkersAndNeighbours)
{
    SetLines({LINE_SCENE});
    CTimeMarker* marker = ruler->AddMarker(8000);
    CTimeBlock* block = AddBlock(0, 4000, 2000);
    EventLog events(editor.get());

    // The right edge within 10 pixels of the marker ends the block there.
    QPoint p(block->rect.right() - 1, Y(0));
    // Pressing one pixel inside the right edge grabs the end, not the block. The pointer is let go
    // 7 pixels short of the marker, inside the 10 pixel reach, so the block becomes 4000 .. 8000.
    Press(editor.get(), p);
    Move(editor.get(), QPoint(X(8000) - 7, Y(0)));
    Release(editor.get(), QPoint(X(8000) - 7, Y(0)));
    EXPECT_EQ(block->stop, 8000);
    EXPECT_EQ(events.last().first, 1);

    // The left edge near a marker starts the block there and attaches it.
    CTimeMarker* early = ruler->AddMarker(3000);
    p = QPoint(block->rect.left() + 1, Y(0));
    // Now the start is grabbed and let go 8 pixels to the right of the marker. It jumps back to
    // 3000 while the end stays, so the length goes from 4000 to 5000.
    Press(editor.get(), p);
    Move(editor.get(), QPoint(X(3000) + 8, Y(0)));
    Release(editor.get(), QPoint(X(3000) + 8, Y(0)));
    EXPECT_EQ(block->start, 3000);
    EXPECT_EQ(block->stop, 8000);       // the length grew with the start
    // This link is what lets the block follow the marker in the next step; being at the same time
    // as a marker is not the same as being attached to it.
    EXPECT_EQ(block->startMarker, early);
    EXPECT_EQ(events.last().first, 0);

    // The marker moves, the block follows; moved where the block cannot go, it lets go.
    ruler->SelectMarker(early, true);
    // The time is written straight into the marker, which tells the editor nothing. The
    // OnMarkerChanged call after it is what moves the attached block.
    early->time = 2000;
    editor->OnMarkerChanged();
    EXPECT_EQ(block->start, 2000);
    EXPECT_EQ(block->startMarker, early);
    CTimeBlock* previous = AddBlock(0, 0, 1000);
    Q_UNUSED(previous);
    early->time = 0;
    editor->OnMarkerChanged();
    // The marker asks for 0, but the previous block starts there and has to keep 40 ms, so the
    // start stops at 0 + 40. Marker and block now disagree, and the link is dropped.
    EXPECT_EQ(block->start, 40);
    EXPECT_EQ(block->startMarker, nullptr);
    Q_UNUSED(marker);
}

TEST_F(TimeLineCtrl, MovingSnapsToThePreviousEndAndStretchingStopsAtItsStart)
{
    SetLines({LINE_SCENE});
    CTimeBlock* previous = AddBlock(0, 1000, 2000);     // 1000 .. 3000
    CTimeBlock* block = AddBlock(0, 6000, 2000);
    // Moved so that its start comes within 10 pixels of 3000.
    const QPoint p(block->rect.center().x(), Y(0));
    Press(editor.get(), p);
    // A negative shift that leaves the start 6 pixels to the right of 3000. The press was in the
    // middle of the block, so the snap moves it whole, from 6000 .. 8000 to 3000 .. 5000.
    const int dx = X(3000) + 6 - X(6000);
    Move(editor.get(), p + QPoint(dx, 0));
    Release(editor.get(), p + QPoint(dx, 0));
    EXPECT_EQ(block->start, 3000);
    EXPECT_EQ(block->length, 2000);

    // Its left edge dragged far left: it stops 40 ms after the previous start, which keeps
    // 40 ms.
    const QPoint edge(block->rect.left() + 1, Y(0));
    Press(editor.get(), edge);
    Move(editor.get(), QPoint(0, Y(0)));
    Release(editor.get(), QPoint(0, Y(0)));
    // The previous block starts at 1000, so the limit is 1000 + 40. Its own end is pulled back
    // from 3000 to the same 1040, so the two blocks touch and do not overlap.
    EXPECT_EQ(block->start, 1040);
    EXPECT_EQ(previous->stop, 1040);
}

TEST_F(TimeLineCtrl, SelectionLockAndMoves)
{
    SetLines({LINE_MUSIC, LINE_SCENE, LINE_SCENE});
    CTimeBlock* a = AddBlock(1, 2000, 1000);
    CTimeBlock* b = AddBlock(1, 5000, 1000);
    // Starts at 400, closer to 0 than the others, so it is the one that meets the lower limit when
    // the three are dragged left together.
    CTimeBlock* c = AddBlock(2, 400, 1000);
    QSignalSpy sel(editor.get(), &CTimeLineCtrl::selChanged);
    QList<CTimeBlock*> menus;
    editor->blockMenu = [&](CTimeBlock* block, const QPoint&) { menus.append(block); };
    int defaultMenus = 0;
    editor->defaultMenu = [&](const QPoint&) { ++defaultMenus; };

    // Locked: selection and menus work, a drag moves nothing.
    editor->SetBlockLock(true);
    // Cleared first, so that the 1 expected below can only come from the right press.
    lastSelectedArea = 0;
    RightPress(editor.get(), a->rect.center());
    EXPECT_EQ(menus, QList<CTimeBlock*>({a}));
    EXPECT_EQ(lastSelectedArea, 1);
    Press(editor.get(), b->rect.center());
    Move(editor.get(), b->rect.center() + QPoint(100, 0));
    Release(editor.get(), b->rect.center() + QPoint(100, 0));
    EXPECT_EQ(b->start, 5000);
    // A right press on free space opens the default menu in place of the block menu. It also drops
    // the selection, which selChanged reports with false.
    RightPress(editor.get(), QPoint(990, Y(1)));
    EXPECT_EQ(defaultMenus, 1);
    EXPECT_EQ(sel.last().at(0).toBool(), false);
    editor->SetBlockLock(false);

    // Three blocks move by one offset, none below 0.
    Press(editor.get(), a->rect.center());
    Release(editor.get(), a->rect.center());
    Press(editor.get(), b->rect.center(), Qt::ControlModifier);
    Release(editor.get(), b->rect.center());
    Press(editor.get(), c->rect.center(), Qt::ControlModifier);
    Release(editor.get(), c->rect.center());
    ASSERT_EQ(editor->SelectedBlocks().size(), 3);
    const QPoint from = b->rect.center();
    // This press carries no Ctrl. A plain press on a block that is already selected has to keep
    // the selection, or only b would move.
    Press(editor.get(), from);
    Move(editor.get(), from - QPoint(X(1000), 0));
    Release(editor.get(), from - QPoint(X(1000), 0));
    EXPECT_EQ(a->start, 1000);
    EXPECT_EQ(b->start, 4000);
    // The drag asks for 1000 ms to the left. From 400 that would be -600, so c is held at 0, while
    // a and b still move the full 1000.
    EXPECT_EQ(c->start, 0);

    // A click on free space clears the selection.
    sel.clear();
    Press(editor.get(), QPoint(990, Y(2)));
    Release(editor.get(), QPoint(990, Y(2)));
    EXPECT_TRUE(editor->SelectedBlocks().isEmpty());
    ASSERT_EQ(sel.size(), 1);
    EXPECT_FALSE(sel.at(0).at(0).toBool());

    // One scene block goes to another scene line; a music block stays on its line.
    Press(editor.get(), c->rect.center());
    // Only the line changes, not the time. Block c covers 0 .. 1000 and block a on the target line
    // starts at 1000, so there is just enough room.
    Move(editor.get(), QPoint(c->rect.center().x(), Y(1)));
    Release(editor.get(), QPoint(c->rect.center().x(), Y(1)));
    EXPECT_TRUE(editor->lines[1]->blocks.contains(c));
    EXPECT_FALSE(editor->lines[2]->blocks.contains(c));

    auto* song = new CMediaTimeBlock;
    song->start = 8000;
    song->length = 2000;
    editor->musicLine->blocks.append(song);
    // The block was put into the list directly, so it has no place on screen yet. This call gives
    // it the rect that the press below aims at.
    editor->UpdateLineBlocks(editor->musicLine, true);
    Press(editor.get(), song->rect.center());
    Move(editor.get(), QPoint(song->rect.center().x(), Y(2)));
    Release(editor.get(), QPoint(song->rect.center().x(), Y(2)));
    EXPECT_TRUE(editor->musicLine->blocks.contains(song));
}

TEST_F(TimeLineCtrl, ReleaseReportsWhatChanged)
{
    SetLines({LINE_SCENE});
    CTimeBlock* block = AddBlock(0, 4000, 2000);
    EventLog events(editor.get());
    // A press and release without a move is a plain click and must report no change, although it
    // selects the block.
    Press(editor.get(), block->rect.center());
    Release(editor.get(), block->rect.center());
    EXPECT_TRUE(events.isEmpty());
    // Pixels to drag, the part to grab (1 the left edge, -1 the right edge, 0 the middle) and the
    // kind of change expected. The rows run on the same block, so each grab point is worked out
    // from the rect the drag before left behind.
    const struct { int dx; int x; int type; } drags[] = {
        {-40, 1, 0}, {40, -1, 1}, {60, 0, 2}};
    for (const auto& d : drags) {
        const int x = d.x == 1 ? block->rect.left() + 1 : d.x == -1 ? block->rect.right() - 1 : block->rect.center().x();
        Press(editor.get(), QPoint(x, Y(0)));
        Move(editor.get(), QPoint(x + d.dx, Y(0)));
        Release(editor.get(), QPoint(x + d.dx, Y(0)));
        ASSERT_FALSE(events.isEmpty());
        EXPECT_EQ(events.last().first, d.type);
        EXPECT_EQ(events.last().second, block);
    }
    EXPECT_EQ(events.size(), 3);
}

TEST_F(TimeLineCtrl, DroppingScenes)
{
    SetLines({LINE_MUSIC, LINE_SCENE});
    CSceneTimeBlock* empty = AddBlock(1, 10000, 2000);
    QSignalSpy undo(editor.get(), &CTimeLineCtrl::undoPoint);

    // Without a current scene: accepted, nothing changes.
    EXPECT_TRUE(DropSceneAt(editor.get(), QPoint(X(3000), Y(1))));
    EXPECT_EQ(editor->lines[1]->blocks.size(), 1);

    host.scene = scenes[1];
    host.page = page;
    show.mainWndFlags.modified = false;
    EXPECT_TRUE(DropSceneAt(editor.get(), empty->rect.center()));
    EXPECT_EQ(empty->scene, scenes[1]);
    EXPECT_EQ(empty->start, 10000);
    EXPECT_EQ(empty->title, "P1 - P1.2");
    // The spy was there before the first drop, so a count of 1 also shows that the drop without a
    // current scene took no undo point.
    EXPECT_EQ(undo.size(), 1);
    EXPECT_TRUE(show.mainWndFlags.modified);

    // On free space: 10 % of the visible span at the rounded drop time.
    DropSceneAt(editor.get(), QPoint(X(3000) + 1, Y(1)));
    ASSERT_EQ(editor->lines[1]->blocks.size(), 2);
    // New blocks go to the end of the list, whatever their time: this one starts at 3000 and still
    // comes after the one at 10000.
    const CTimeBlock* dropped = editor->lines[1]->blocks.last();
    EXPECT_EQ(dropped->start, 3000);
    EXPECT_EQ(dropped->length, TimeLineRules::RoundTime((ruler->GetLastTime() - ruler->GetFirstTime()) / 10));

    // Not on the music line, not with the lock refused, not for another format.
    DropSceneAt(editor.get(), QPoint(X(3000), Y(0)));
    EXPECT_TRUE(editor->musicLine->blocks.isEmpty());
    lock.m_bAllow = false;
    EXPECT_FALSE(DropSceneAt(editor.get(), QPoint(X(15000), Y(1))));
    lock.m_bAllow = true;
    EXPECT_FALSE(DropSceneAt(editor.get(), QPoint(X(15000), Y(1)), "text/plain"));
    EXPECT_EQ(editor->lines[1]->blocks.size(), 2);
    // Equal counts mean that the lock was asked about time line editing and about no other action.
    EXPECT_EQ(lock.m_listAsked.count(EA_TIMELINE_EDIT), lock.m_listAsked.size());

    // At the cursor where a block starts already: a warning, no block.
    ruler->SetCurTime(3000, false);
    QStringList warnings;
    // The hook collects the text where a message box would otherwise wait for a user.
    SetOBBoxHook([&](QDialog*, const COBBoxInfo& info) { warnings.append(info.text); });
    // The time -1 stands for the cursor, so SetCurTime decides the place: 3000 is already the
    // start of a block and is refused, 16000 is free.
    editor->DropScene(page, scenes[0], 1, -1);
    EXPECT_EQ(warnings, QStringList({"Not enough space to insert new block"}));
    EXPECT_EQ(editor->lines[1]->blocks.size(), 2);
    ruler->SetCurTime(16000, false);
    editor->DropScene(page, scenes[0], 1, -1);
    EXPECT_EQ(editor->lines[1]->blocks.last()->start, 16000);
}

TEST_F(TimeLineCtrl, AddingAndRemovingLines)
{
    SetLines({LINE_MUSIC, LINE_VIDEO, LINE_SCENE, LINE_SCENE});
    editor->AddLine(4);
    // The line is the fifth, but its number counts the scene lines only: two were there, so this
    // is the third.
    EXPECT_EQ(editor->lines[4]->name, "Line 3");
    EXPECT_EQ(editor->GetNbLines(), 5);
    EXPECT_EQ(editor->GetLineType(4), LINE_SCENE);

    AddBlock(2, 1000, 1000);
    // The hook below captures this by reference, so changing it later changes the answer without
    // setting a new hook.
    bool yes = false;
    int asked = 0;
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        ++asked;
        auto* question = qobject_cast<QMessageBox*>(box);
        ASSERT_TRUE(question);
        question->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    EventLog events(editor.get());
    EXPECT_FALSE(editor->RemoveLine(2));
    EXPECT_EQ(editor->GetNbLines(), 5);
    yes = true;
    EXPECT_TRUE(editor->RemoveLine(2));
    EXPECT_EQ(asked, 2);
    // Both removals ran with the log in place. One event means that the refused one reported
    // nothing.
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.at(0).first, -1);
    EXPECT_TRUE(editor->RemoveLine(0));         // no blocks: no question
    // The editor keeps a separate pointer to the music line, which has to be cleared along with
    // the line.
    EXPECT_EQ(editor->musicLine, nullptr);
    EXPECT_EQ(asked, 2);

    SetLines({LINE_SCENE});
    EXPECT_FALSE(editor->RemoveLine(0));
}

TEST_F(TimeLineCtrl, WaveformFillsAndWraps)
{
    SetLines({LINE_MUSIC});
    editor->musicLine->wave = true;
    auto* song = new CMediaTimeBlock;
    song->start = 2000;
    song->length = 8000;
    // The media runs from 2000 to 5000 and the block to 10000. The 5000 ms left over are empty or
    // filled again, depending on the loop flag.
    song->mediaLength = 3000;
    // With samples of 1.0 and a peak of 1.0 the wave fills the full height, so pixels close to the
    // top and the bottom of the block can be tested.
    song->samples[0] = QVector<float>(300, 1.0f);
    song->peak[0] = 1.0f;
    song->loop = false;
    editor->musicLine->blocks.append(song);
    editor->UpdateLineBlocks(editor->musicLine, true);
    const QColor wave = TimeLineSkin::Color(TimeLineSkin::WAVE, Qt::green);

    QImage image = editor->grab().toImage();
    const QRect r = song->rect;
    const int mediaEnd = X(5000);
    EXPECT_EQ(QColor(image.pixel(X(3000), r.top() + 2)), wave);         // full height
    EXPECT_EQ(QColor(image.pixel(X(3000), r.bottom() - 2)), wave);
    EXPECT_NE(QColor(image.pixel(mediaEnd + 20, r.bottom() - 2)), wave); // stops at the media end

    song->loop = true;
    // The loop flag was written straight into the block, so the background has to be drawn anew
    // before the next grab.
    editor->UpdateBackground();
    image = editor->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(mediaEnd + 20, r.bottom() - 2)), wave); // wraps
    // The line between two rounds may fall a pixel to either side of the computed end. Five
    // columns are searched, and one that is not wave coloured is enough.
    bool separator = false;
    for (int x = mediaEnd - 2; x <= mediaEnd + 2; ++x)
        separator |= QColor(image.pixel(x, r.bottom() - 2)) != wave;
    EXPECT_TRUE(separator);
}

TEST_F(TimeLineCtrl, EngineLinkAndRemovedScenes)
{
    EXPECT_EQ(show.links.timeLineCtrl, editor.get());
    SetLines({LINE_SCENE, LINE_SCENE});
    CSceneTimeBlock* a = AddBlock(0, 1000, 1000, scenes[0]);
    CSceneTimeBlock* b = AddBlock(1, 1000, 1000, scenes[1]);
    show.RemoveScene(scenes[0], page, false);
    // The block outlives its scene: it loses scene, page and title but keeps its time, and the
    // block that uses another scene is left alone.
    EXPECT_EQ(a->scene, nullptr);
    EXPECT_EQ(a->page, nullptr);
    EXPECT_EQ(a->title, "EMPTY");
    EXPECT_EQ(a->start, 1000);
    EXPECT_EQ(b->scene, scenes[1]);
    // Destroying the editor has to clear the link in the show, or the show would keep a pointer to
    // an object that is gone.
    editor.reset();
    EXPECT_EQ(show.links.timeLineCtrl, nullptr);
}

TEST_F(TimeLineCtrl, Look)
{
    SetLines({LINE_MUSIC, LINE_VIDEO, LINE_SCENE, LINE_SCENE});
    editor->musicLine->wave = true;
    auto* song = new CMediaTimeBlock;
    song->start = 1000;
    song->length = 12000;
    song->mediaLength = 5000;
    song->file = "/music/intro.wav";
    song->UpdateTitle();
    // A rectified sine under a ramp that starts again every 50 samples, going from a factor of 0.3
    // up to about 0.99. The picture then shows both quiet and loud parts.
    for (int i = 0; i < 500; ++i)
        song->samples[0].append(float(qAbs(qSin(i / 9.0)) * (0.3 + 0.7 * (i % 50) / 50.0)));
    song->peak[0] = 1.0f;
    editor->musicLine->blocks.append(song);
    auto* clip = new CMediaTimeBlock;
    clip->start = 3000;
    clip->length = 6000;
    clip->file = "/video/clip.mp4";
    clip->UpdateTitle();
    editor->videoLine->blocks.append(clip);
    scenes[0]->displayColor = QColor(230, 120, 70);
    scenes[1]->displayColor = QColor(70, 160, 230);
    AddBlock(2, 0, 4000, scenes[0]);
    CSceneTimeBlock* selected = AddBlock(2, 5000, 3000, scenes[1]);
    AddBlock(3, 2000, 3000);
    AddBlock(3, 9000, 5000, scenes[0]);
    for (CTimeLine* line : editor->lines)
        editor->UpdateLineBlocks(line, false);
    ruler->AddMarker(4000);
    ruler->SelectMarker(ruler->AddMarker(11000), true);
    // Brings the rects up to date before the click below reads the selected block's centre.
    editor->UpdateRects();
    Press(editor.get(), selected->rect.center());
    Release(editor.get(), selected->rect.center());
    ruler->SetCurTime(6000, false);
    host.scene = scenes[2];
    QMimeData data;
    data.setData("ob-scenebut", QByteArray());
    // Enter and move are sent without a drop, so the picture is taken in the middle of a drag,
    // over free space on the last line.
    QDragEnterEvent enter(QPoint(X(15000), Y(3)), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.get(), &enter);
    QDragMoveEvent move(QPoint(X(15000), Y(3)), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.get(), &move);
    const QImage image = editor->grab(QRect(0, 0, 1000, 160)).toImage();
    SaveLook(image, QStringLiteral("timeline_editor"));
    // 3500 lies in the block 0 .. 4000 and takes its scene's colour. 4500 on the line below lies
    // in 2000 .. 5000, a block without a scene, which is painted red.
    EXPECT_EQ(QColor(image.pixel(X(3500), Y(2))), scenes[0]->displayColor);
    EXPECT_EQ(QColor(image.pixel(X(4500), Y(3))), QColor(Qt::red));     // the empty block
}

} // namespace

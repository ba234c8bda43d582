/*
 * Holds a tab's lines and blocks and keeps what is derived from them current. An edit changes a
 * block, UpdateLineBlocks has TimeLineRules work the line out again, and UpdateBlocks then turns
 * times into rectangles with the ruler's abscissae and redraws the background. UpdateRects stacks
 * the lines and must come before the blocks are placed, since their rectangles are cut to the
 * line's band. The selection holds plain pointers, so it is cleared before selected blocks are
 * deleted.
 */
#include "timeline/TimeLineCtrl.h"

#include <QCursor>
#include <QMessageBox>

#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "options/DravikIniFile.h"
#include "show/MediaTimeBlock.h"
#include "show/SceneTimeBlock.h"
#include "show/Show.h"
#include "show/TimeLineRules.h"
#include "show/TimeMarker.h"
#include "timeline/TimeLineWords.h"
#include "timeline/TimeScaleCtrl.h"
#include "widgets/OBMessageBox.h"

CTimeLineCtrl::CTimeLineCtrl(CShow& show, ITimeLineHost& host, CTimeScaleCtrl* ruler, QWidget* parent)
    : QWidget(parent), ruler(ruler), m_show(show), m_host(host)
{
    setAcceptDrops(true);
    setMouseTracking(true);
    // Without a settings object blockLock keeps its default, false.
    if (auto* settings = static_cast<CDravikIniFile*>(pIniFile))
        blockLock = settings->m_bLock[EA_TIMELINE_EDIT - 1];
    lines.append(new CTimeLine(GetOBWord(TimeLineWords::LINE) + QStringLiteral(" 1"), LINE_SCENE));
    blockMenu = [this](CTimeBlock* block, const QPoint& globalPos) { ShowBlockMenu(block, globalPos); };
    defaultMenu = [this](const QPoint& globalPos) { ShowDefaultMenu(globalPos); };
    m_link.Install(show.links.lifetime, show.links.timeLineCtrl, this);
}

CTimeLineCtrl::~CTimeLineCtrl()
{
    // The link goes first, so that the show no longer reaches this control while its lines are
    // being deleted.
    m_link.Remove();
    Release();
    ClearClipboard();
}

void CTimeLineCtrl::Release()
{
    ResetSelection();
    // Copied blocks outlive the tab; the lines they came from do not.
    for (SClip& clip : m_clipboard)
        clip.line = nullptr;
    qDeleteAll(lines);
    lines.clear();
    // Both media pointers point into the lines just deleted.
    musicLine = nullptr;
    videoLine = nullptr;
}

void CTimeLineCtrl::SetLines(const QList<CTimeLine*>& newLines)
{
    // Deletes the current lines, so `newLines` must be a separate list that contains none of them.
    Release();
    lines = newLines;
    for (CTimeLine* line : qAsConst(lines)) {
        // The first music line and the first video line are taken; a further one stays in the list
        // without becoming musicLine or videoLine.
        if (line->type == LINE_MUSIC && !musicLine)
            musicLine = static_cast<CMediaTimeLine*>(line);
        else if (line->type == LINE_VIDEO && !videoLine)
            videoLine = static_cast<CMediaTimeLine*>(line);
        // No redraw yet, because the lines have no rectangles until UpdateShow lays them all out.
        UpdateLineBlocks(line, false);
    }
    UpdateShow();
}

void CTimeLineCtrl::UpdateShow()
{
    // An empty tab gets one scene line, as in the constructor; RemoveLine keeps to the same rule
    // by refusing the last line.
    if (lines.isEmpty())
        lines.append(new CTimeLine(GetOBWord(TimeLineWords::LINE) + QStringLiteral(" 1"), LINE_SCENE));
    UpdateRects();
    UpdateMarkers();
}

QString CTimeLineCtrl::GetLineName(int line) const
{
    return line >= 0 && line < lines.size() ? lines.at(line)->name : QString();
}

int CTimeLineCtrl::GetLineType(int line) const
{
    return line >= 0 && line < lines.size() ? lines.at(line)->type : -1;
}

void CTimeLineCtrl::AddLine(int index)
{
    // With two scene lines and a music line this is 3 + 1 - 1, so the new line is number 3.
    int number = lines.size() + 1;
    if (musicLine)
        --number;
    if (videoLine)
        --number;
    // The count of scene lines plus one, whatever the media lines.
    auto* line = new CTimeLine(GetOBWord(TimeLineWords::LINE) + QStringLiteral(" %1").arg(number), LINE_SCENE);
    // An index out of range puts the line at the nearer end.
    lines.insert(qBound(0, index, lines.size()), line);
    UpdateRects();
    SetModified();
}

bool CTimeLineCtrl::RemoveLine(int index)
{
    if (lines.size() <= 1 || index < 0 || index >= lines.size())
        return false;
    CTimeLine* line = lines.at(index);
    // The question is asked only for a line that has blocks; an empty one goes at once.
    if (!line->blocks.isEmpty()
        && OBQuestion(this, GetOBWord(TimeLineWords::WARNING), GetOBWord(TimeLineWords::REMOVE_QUESTION)) != QMessageBox::Yes)
        return false;
    ResetSelection();
    curLine = nullptr;
    if (line == musicLine)
        musicLine = nullptr;
    if (line == videoLine)
        videoLine = nullptr;
    // Sent while the blocks still exist, because the event list holds pointers to them that it
    // does not own.
    for (CTimeBlock* block : qAsConst(line->blocks))
        emit eventPoint(-1, block);
    for (SClip& clip : m_clipboard)
        if (clip.line == line)
            clip.line = nullptr;
    lines.removeAt(index);
    delete line;
    UpdateRects();
    SetModified();
    return true;
}

void CTimeLineCtrl::DropLine(int from, int to)
{
    if (from < 0 || from >= lines.size())
        return;
    CTimeLine* line = lines.takeAt(from);
    // `to` counts in the list without the moved line: in A, B, C, moving 0 to 2 gives B, C, A. A
    // value out of range moves the line to the end.
    if (to < 0 || to > lines.size())
        lines.append(line);
    else
        lines.insert(to, line);
    UpdateRects();
    SetModified();
}

CTimeLine* CTimeLineCtrl::LineOf(const CTimeBlock* block) const
{
    for (CTimeLine* line : lines)
        if (line->blocks.contains(const_cast<CTimeBlock*>(block)))
            return line;
    return nullptr;
}

void CTimeLineCtrl::UpdateRects()
{
    // The lines are stacked without gaps: a scene line over a media line takes rows 0 to 31 and 32
    // to 78, and the minimum height becomes 80.
    int y = 0;
    const int w = width();
    for (CTimeLine* line : qAsConst(lines)) {
        const int h = line->IsMedia() ? MEDIA_LINE_HEIGHT : SCENE_LINE_HEIGHT;
        line->rect = QRect(0, y, w, h);
        y += h;
    }
    setMinimumHeight(y + 1);
    UpdateBlocks(nullptr);
}

void CTimeLineCtrl::UpdateBlocks(CTimeLine* only)
{
    const int first = ruler->GetFirstTime();
    const int last = ruler->GetLastTime();
    for (CTimeLine* line : qAsConst(lines)) {
        if (only && line != only)
            continue;
        const QRect band = line->rect;
        for (CTimeBlock* block : qAsConst(line->blocks)) {
            // A stop of 0 or less means an open end, so such a block is not left out for ending
            // too early. A block that starts right at the last visible time, or stops right at the
            // first, is out of view and gets a null rectangle.
            if (block->start >= last || (block->stop > 0 && block->stop <= first) || band.isNull()) {
                block->rect = QRect();
                continue;
            }
            const int left = qMax(band.left(), ruler->GetTimeAbscisse(block->start));
            const int stopX = block->stop > 0 ? ruler->GetTimeAbscisse(block->stop) : band.right() - 1;
            // QRect includes its right edge, so one is taken off to keep a block clear of the
            // next: with its stop at x 200 it ends at 199. An open or clipped block ends two
            // pixels before the band's right edge.
            const int right = qMin(stopX, band.right() - 1) - 1;
            block->rect = QRect(QPoint(left, band.top() + 1), QPoint(right, band.bottom() - 1));
        }
    }
    UpdateBackground();
}

void CTimeLineCtrl::UpdateLineBlocks(CTimeLine* line, bool redraw)
{
    // This changes the block data alone. With `redraw` false the rectangles stay as they were, for
    // a caller that lays everything out afterwards.
    TimeLineRules::UpdateLineBlocks(line);
    if (redraw)
        UpdateBlocks(line);
}

void CTimeLineCtrl::UpdateMarkers()
{
    TimeLineRules::UpdateMarkers(lines, ruler->GetMarkers());
}

void CTimeLineCtrl::ResetSelection()
{
    curBlock = nullptr;
    m_selected.clear();
}

void CTimeLineCtrl::ResetSelected(CTimeBlock* block)
{
    const int index = SelectedIndex(block);
    if (index >= 0)
        m_selected.removeAt(index);
    if (m_selected.isEmpty()) {
        curBlock = nullptr;
    } else {
        // The last block still selected becomes the current one, and curLine follows it. When none
        // is left, curLine keeps its value.
        curBlock = m_selected.last().block;
        curLine = m_selected.last().line;
    }
}

int CTimeLineCtrl::SelectedIndex(const CTimeBlock* block) const
{
    for (int i = 0; i < m_selected.size(); ++i)
        if (m_selected.at(i).block == block)
            return i;
    return -1;
}

QList<CTimeBlock*> CTimeLineCtrl::SelectedBlocks() const
{
    QList<CTimeBlock*> blocks;
    for (const SSelected& s : m_selected)
        blocks.append(s.block);
    return blocks;
}

void CTimeLineCtrl::OnTimeChanged()
{
    // The ruler's visible range decides each block's abscissae, so all the lines are placed again.
    UpdateBlocks(nullptr);
}

void CTimeLineCtrl::OnCurPosChanged(int time)
{
    Q_UNUSED(time);
    // The play position moves no block, so a repaint is enough.
    update();
}

void CTimeLineCtrl::OnMarkerChanged()
{
    if (!ruler->GetCurMarker())
        return;
    bool movedAny = false;
    if (moveMarker) {
        const QList<CTimeMarker*> selected = ruler->GetSelectedMarkers();
        for (CTimeLine* line : qAsConst(lines)) {
            bool moved = false;
            for (CTimeBlock* block : qAsConst(line->blocks)) {
                if (!block->startMarker || !selected.contains(block->startMarker))
                    continue;
                const int wanted = block->startMarker->time;
                // The marker's new time may lie outside what the block is allowed. If the marker
                // goes to 5000 and the block's latest start is 4000, the block stops at 4000 and
                // lets go of the marker, since the two no longer share a time.
                const int t = qBound(GetBlockStartTimeMin(line, block), wanted, GetBlockStartTimeMax(block));
                if (t != wanted)
                    block->startMarker = nullptr;
                block->start = t;
                moved = true;
                if (block == curBlock)
                    emit timeBlockChanged();
            }
            if (moved) {
                // Done once per line, after all its blocks have moved, as it works on the line as
                // a whole.
                UpdateLineBlocks(line, true);
                movedAny = true;
            }
        }
    }
    // A moved block has already had the background redrawn through UpdateBlocks; with none moved
    // it has to be asked for here.
    if (!movedAny)
        UpdateBackground();
    SetModified();
}

void CTimeLineCtrl::OrCurrent(CTimeLine*& line, CTimeBlock*& block) const
{
    // A given line is replaced when the block is null. A given block with a null line is not
    // looked up, so a caller that names a block passes its line too.
    if (!block) {
        block = curBlock;
        line = curBlock ? LineOf(curBlock) : nullptr;
    }
}

int CTimeLineCtrl::GetBlockStartTimeMin(CTimeLine* line, CTimeBlock* block) const
{
    OrCurrent(line, block);
    return TimeLineRules::GetBlockStartTimeMin(line, block);
}

int CTimeLineCtrl::GetBlockStartTimeMax(CTimeBlock* block) const
{
    return TimeLineRules::GetBlockStartTimeMax(block ? block : curBlock, ruler->GetTimeMax());
}

int CTimeLineCtrl::GetBlockStopTimeMin(CTimeBlock* block) const
{
    return TimeLineRules::GetBlockStopTimeMin(block ? block : curBlock);
}

int CTimeLineCtrl::GetBlockStopTimeMax(CTimeLine* line, CTimeBlock* block) const
{
    OrCurrent(line, block);
    return TimeLineRules::GetBlockStopTimeMax(line, block, ruler->GetTimeMax());
}

int CTimeLineCtrl::GetBlockLenMax(CTimeLine* line, CTimeBlock* block) const
{
    OrCurrent(line, block);
    return TimeLineRules::GetBlockLenMax(line, block, ruler->GetTimeMax());
}

int CTimeLineCtrl::GetAllBlocksMaxTime() const
{
    return TimeLineRules::GetAllBlocksMaxTime(lines, ruler->GetTimeMax());
}

void CTimeLineCtrl::DropScene(CPage* page, CScene* scene, int line, int time)
{
    if (line < 0 || line >= lines.size() || lines.at(line)->IsMedia())
        return;
    // A negative time means the cursor. The other overload reads the cursor's time and calls back
    // here with it, so that time must not be negative or the two would call each other without
    // end.
    if (time < 0) {
        DropScene(page, scene, lines.at(line), -1);
        return;
    }
    auto* block = new CSceneTimeBlock;
    block->page = page;
    block->scene = scene;
    block->start = TimeLineRules::RoundTime(time);
    const int span = ruler->GetLastTime() - ruler->GetFirstTime();
    // The new block is a tenth of the visible span, but at least one time step: with 60000 in
    // view, 6000 is what gets rounded.
    block->length = qMax(TimeLineRules::kTimeStep, TimeLineRules::RoundTime(span / 10));
    block->UpdateTitle();
    lines.at(line)->blocks.append(block);
    UpdateLineBlocks(lines.at(line), true);
    emit undoPoint();
    SetModified();
}

void CTimeLineCtrl::DropScene(CPage* page, CScene* scene, CTimeLine* line, int x)
{
    if (!line || line->IsMedia())
        return;
    int start;
    if (x == -1) {
        start = ruler->GetCurTime();
        for (const CTimeBlock* block : qAsConst(line->blocks)) {
            // A drop at the cursor is refused only when a block starts at exactly that time; the
            // cursor may lie inside a longer block.
            if (block->start == start) {
                OBWarning(this, GetOBWord(TimeLineWords::WARNING), GetOBWord(TimeLineWords::NO_SPACE));
                return;
            }
        }
    } else {
        // A point left of time zero counts as 0, which also keeps the call below from being taken
        // for a drop at the cursor.
        start = qMax(0, ruler->GetTimeValue(x));
    }
    DropScene(page, scene, lines.indexOf(line), start);
}

void CTimeLineCtrl::SetModified()
{
    m_show.mainWndFlags.modified = true;
}

void CTimeLineCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The line rectangles span the widget's width, so a new width means new lines and blocks.
    UpdateRects();
}

bool CTimeLineCtrl::AddMarker()
{
    // Takes the pointer's global position, as there is no mouse event to read it from.
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    if (!rect().contains(pointer))
        return false;
    // The ruler shares the editor's abscissae.
    ruler->AddMarker(QPoint(pointer.x(), 0));
    update();
    emit markerAdded();
    SetModified();
    return true;
}

void CTimeLineCtrl::AddMarker(int t)
{
    ruler->AddMarker(t);
    update();
    emit markerAdded();
    SetModified();
}

void CTimeLineCtrl::RemoveBlock(CTimeBlock* block)
{
    CTimeLine* line = LineOf(block);
    if (!line)
        return;
    // Noted before anything is cleared. If the block is in the selection, the whole selection
    // goes, not just this entry.
    const bool selected = SelectedIndex(block) >= 0 || curBlock == block;
    line->blocks.removeOne(block);
    if (selected) {
        ResetSelection();
        emit selChanged(false);
    }
    // The block has left its line and the selection by now, so the update and repaint that follow
    // cannot reach it. No eventPoint is sent, unlike in RemoveSelected: the event list drops its
    // rows before it asks for this removal.
    delete block;
    UpdateLineBlocks(line, true);
    emit undoPoint();
    SetModified();
}

void CTimeLineCtrl::RemoveBlockEnd(CTimeBlock* block)
{
    CTimeLine* line = LineOf(block);
    if (!line)
        return;
    block->length = -1;
    // The length alone was changed; the line has to be worked out again for the block's end to
    // follow.
    UpdateLineBlocks(line, true);
    emit undoPoint();
    SetModified();
}

void CTimeLineCtrl::RemoveSelected()
{
    if (!curBlock)
        return;
    // Each removal repaints the lines, and the painting reads the selection and the current
    // block: both go before the first block does.
    const QList<SSelected> selected = m_selected;
    ResetSelection();
    for (int i = selected.size() - 1; i >= 0; --i) {
        CTimeBlock* block = selected.at(i).block;
        // The line is looked up again instead of taken from the stored entry. LineOf compares
        // pointers without reading the block, so an entry that is on no line is skipped.
        CTimeLine* line = LineOf(block);
        if (!line)
            continue;
        // Must come before the delete, while the event list can still use the block.
        emit eventPoint(-1, block);
        line->blocks.removeOne(block);
        delete block;
        UpdateLineBlocks(line, true);
    }
    emit selChanged(false);
    // Sent once after the loop, so removing several blocks makes a single undo point.
    emit undoPoint();
    SetModified();
}

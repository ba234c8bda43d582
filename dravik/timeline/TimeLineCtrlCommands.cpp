// The block editor's commands: block times through the time dialog, removal, copy and
// paste, scene colours and the media blocks' options.

#include "timeline/TimeLineCtrl.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileInfo>

#include "frame/MainWndHost.h"
#include "patch/OBFileDialogs.h"
#include "playback/Scene.h"
#include "show/MediaTimeBlock.h"
#include "show/SceneTimeBlock.h"
#include "show/TimeLineRules.h"
#include "timeline/FilterDlg.h"
#include "timeline/TimeDlg.h"
#include "timeline/TimeLineHost.h"
#include "timeline/TimeScaleCtrl.h"
#include "widgets/OBMessageBox.h"

namespace {
// The wait cursor over work the user sees happen, with the pending paints done first.
template <typename F>
void WithWaitCursor(F f)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
    f();
    QApplication::restoreOverrideCursor();
}
}

bool CTimeLineCtrl::EditAllowed()
{
    return MainWndHost().EnableAction(EA_TIMELINE_EDIT);
}

CMediaTimeBlock* CTimeLineCtrl::CurMediaBlock() const
{
    CTimeLine* line = curBlock ? LineOf(curBlock) : nullptr;
    return line && line->IsMedia() ? static_cast<CMediaTimeBlock*>(curBlock) : nullptr;
}

void CTimeLineCtrl::OnTimeStart()
{
    if (!curBlock || !EditAllowed())
        return;
    int time = curBlock->start;
    if (!CTimeDlg::Ask(this, time, GetBlockStartTimeMin(), ruler->GetTimeMax()))
        return;
    for (const SSelected& s : qAsConst(m_selected)) {
        s.block->start = time;
        UpdateLineBlocks(LineOf(s.block), true);
    }
    emit timeBlockChanged();
    SetModified();
}

void CTimeLineCtrl::OnTimeStop()
{
    if (!curBlock || !EditAllowed())
        return;
    int time = curBlock->stop > 0 ? curBlock->stop : ruler->GetTimeMax();
    if (!CTimeDlg::Ask(this, time, GetBlockStopTimeMin(), GetBlockStopTimeMax()))
        return;
    for (const SSelected& s : qAsConst(m_selected)) {
        s.block->length = time - s.block->start;
        UpdateLineBlocks(LineOf(s.block), true);
    }
    emit timeBlockChanged();
    SetModified();
}

void CTimeLineCtrl::OnRemoveSelected()
{
    if (EditAllowed())
        RemoveSelected();
}

void CTimeLineCtrl::ClearClipboard()
{
    for (const SClip& clip : qAsConst(m_clipboard))
        delete clip.block;
    m_clipboard.clear();
}

void CTimeLineCtrl::OnCopy()
{
    if (!curBlock || !EditAllowed())
        return;
    ClearClipboard();
    for (const SSelected& s : qAsConst(m_selected)) {
        CTimeLine* line = LineOf(s.block);
        if (!line)
            continue;
        CTimeBlock* copy;
        if (line->IsMedia())
            copy = new CMediaTimeBlock(static_cast<const CMediaTimeBlock*>(s.block));
        else
            copy = new CSceneTimeBlock(static_cast<const CSceneTimeBlock*>(s.block));
        // A copy outlives the markers of the tab it came from.
        copy->startMarker = nullptr;
        m_clipboard.append({copy, line, line->type});
    }
}

void CTimeLineCtrl::OnPaste()
{
    if (m_clipboard.isEmpty() || !curLine || !lines.contains(curLine) || !EditAllowed())
        return;
    ResetSelection();
    int x = m_pressPos.x();
    const int t = qMax(0, ruler->GetTimeValue(x));
    if (m_clipboard.size() == 1) {
        PasteBlock(t, 0, curLine);
    } else {
        const int tabLength = ruler->GetTimeMax();
        int earliest = tabLength;
        for (const SClip& clip : qAsConst(m_clipboard))
            if (clip.block->start < tabLength)
                earliest = qMin(earliest, clip.block->start);
        for (int i = 0; i < m_clipboard.size(); ++i)
            PasteBlock(m_clipboard.at(i).block->start - earliest + t, i, m_clipboard.at(i).line);
    }
    UpdateBackground();
    emit selChanged(true);
    SetModified();
}

void CTimeLineCtrl::PasteBlock(int t, int index, CTimeLine* line)
{
    if (index < 0 || index >= m_clipboard.size() || !line || !lines.contains(line))
        return;
    const SClip& clip = m_clipboard.at(index);
    if (clip.type != line->type)
        return;
    CTimeBlock* block;
    if (line->IsMedia())
        block = new CMediaTimeBlock(static_cast<const CMediaTimeBlock*>(clip.block));
    else
        block = new CSceneTimeBlock(static_cast<const CSceneTimeBlock*>(clip.block));
    block->start = t;
    block->startMarker = nullptr;
    if (block->length > 0) {
        block->stop = qMin(t + block->length, GetBlockStopTimeMax(line, block));
        block->length = block->stop - t;
    }
    line->blocks.append(block);
    curBlock = block;
    curLine = line;
    m_selected.append({block, line, 0});
    UpdateLineBlocks(line, true);
}

void CTimeLineCtrl::OnColorSelected()
{
    if (EditAllowed())
        ColorSelected(false);
}

void CTimeLineCtrl::OnDefaultColorSelected()
{
    if (EditAllowed())
        ColorSelected(true);
}

void CTimeLineCtrl::ColorSelected(bool bDefault)
{
    CTimeLine* line = curBlock ? LineOf(curBlock) : nullptr;
    if (!line || line->IsMedia() || !static_cast<CSceneTimeBlock*>(curBlock)->scene)
        return;
    QColor color = CScene::DefaultColor();
    if (!bDefault) {
        QColorDialog box(static_cast<CSceneTimeBlock*>(curBlock)->scene->displayColor, this);
        box.setWindowTitle(QString());
        LockOnTopWnds();
        const bool accepted = RunOBBox(box, {OB_BOX_DIALOG, QString(), QString()}) == QDialog::Accepted;
        RestoreOnTopWnds();
        if (!accepted || !box.selectedColor().isValid())
            return;
        color = box.selectedColor();
    }
    for (const SSelected& s : qAsConst(m_selected)) {
        if (s.block->kind != CTimeBlock::KIND_SCENE)
            continue;
        if (CScene* scene = static_cast<CSceneTimeBlock*>(s.block)->scene)
            scene->displayColor = color;
    }
    ResetSelection();
    UpdateBackground();
    if (refreshEvents)
        refreshEvents();
    m_host.UpdatePageBackground();
    emit selChanged(false);
    SetModified();
}

void CTimeLineCtrl::OnMediaDefaultSize()
{
    CMediaTimeBlock* block = CurMediaBlock();
    if (!block || !EditAllowed() || block->mediaLength <= 0)
        return;
    CTimeLine* line = LineOf(block);
    block->length = qMin(block->mediaLength, GetBlockLenMax(line, block));
    UpdateLineBlocks(line, true);
    emit timeBlockChanged();
    emit undoPoint();
    SetModified();
}

void CTimeLineCtrl::OnMediaLoop()
{
    CMediaTimeBlock* block = CurMediaBlock();
    if (!block || !EditAllowed())
        return;
    block->loop = !block->loop;
    UpdateBackground();
    SetModified();
}

void CTimeLineCtrl::OnMediaStereo()
{
    CMediaTimeBlock* block = CurMediaBlock();
    if (!block || !EditAllowed())
        return;
    block->stereo = !block->stereo;
    WithWaitCursor([block] {
        block->ClearWave();
        block->mediaLength = -1;
    });
    UpdateBackground();
    SetModified();
}

void CTimeLineCtrl::OnMediaFilter()
{
    CMediaTimeBlock* block = CurMediaBlock();
    if (!block || !EditAllowed())
        return;
    CFilterDlg dlg(block->filterFc, block->filterFz, block->filter, this);
    dlg.setWindowModality(Qt::WindowModal);
    LockOnTopWnds();
    const bool accepted = RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()}) == QDialog::Accepted;
    RestoreOnTopWnds();
    if (!accepted)
        return;
    block->filter = dlg.GetFilter();
    block->filterFc = dlg.GetFc();
    block->filterFz = dlg.GetF0();
    const auto* line = static_cast<const CMediaTimeLine*>(LineOf(block));
    if (line && line->wave)
        WithWaitCursor([this] { UpdateBackground(); });
    SetModified();
}

void CTimeLineCtrl::OnUpdateMedia()
{
    if (!curBlock || !EditAllowed() || !curLine || (curLine != musicLine && curLine != videoLine))
        return;
    CMediaTimeBlock* block = CurMediaBlock();
    if (!block)
        return;
    const bool video = curLine == videoLine;
    const QString filter = video ? tr("Video files (")
                                       + QStringLiteral("*.avi *.m4v *.mov *.mp4 *.mpg *.vob *.wmv *.dvx *.divx *.mkv "
                                                        "*.mpeg *.xvid *.flv *.swf")
                                       + tr(")")
                                 : tr("Music files (") + QStringLiteral("*.mp3 *.wav *.wma *.cda *.ogg *.aac *.flac")
                                       + tr(")");
    const QFileInfo current(block->file);
    const QString title = current.completeBaseName() + tr(".") + current.suffix();
    LockOnTopWnds();
    const QString file = GetOpenFileName(this, title, m_mediaFolder, filter);
    RestoreOnTopWnds();
    if (file.isEmpty())
        return;
    block->file = file;
    block->UpdateTitle();
    block->ClearWave();
    block->mediaLength = -1;
    if (block->stop > 0)
        block->length = block->stop - block->start;
    UpdateLineBlocks(curLine, true);
    SetModified();
}

void CTimeLineCtrl::OnAddMarker()
{
    if (EditAllowed())
        AddMarker();
}

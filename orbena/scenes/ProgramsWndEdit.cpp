// What the programs window changes in the show: its tool buttons, cell edits, the HTP and
// Live boxes, removal, merging and drops.

#include "scenes/ProgramsWnd.h"

#include <QTime>
#include <QToolButton>

#include "engine/Scene.h"
#include "frame/OBTranslate.h"
#include "scenes/MergeScenesDlg.h"
#include "scenes/ProgramsTableWnd.h"
#include "scenes/ScenesHost.h"
#include "scenes/TableTools.h"

namespace orbena {

namespace {
enum { WORD_PROGRAM = 279 };
// Rows count from 0 and names from 1: row 2 gives a name ending in 3.
QString NewName(int row)
{
    return GetOBWord(WORD_PROGRAM) + QStringLiteral(" %1").arg(row + 1);
}
} // namespace

// The show must already hold the program at this row, because SelectRow looks it up there to make
// it current. m_busy keeps the filling of cells from being taken for edits.
void CProgramsWnd::AddProgram(int row, CScene* program)
{
    m_busy = true;
    m_table->insertRow(row);
    FillRow(row, program);
    SetDefaultColumnsSize();
    SelectRow(row);
    m_busy = false;
    if (pScenesHost)
        pScenesHost->UpdateEffectsSelection();
    Modified();
}

// The show goes first: if it refuses, the table is untouched. With bDelete false the program stays
// alive and the caller must take it over.
bool CProgramsWnd::RemoveProgram(int row, bool bDelete)
{
    if (!m_show.RemoveProgram(row, bDelete))
        return false;
    Modified();
    m_busy = true;
    m_table->removeRow(row);
    // The row above is selected: removing row 3 selects 2. Removing row 0 selects the new row 0,
    // or leaves no current scene if the table is now empty.
    SelectRow(row > 0 ? row - 1 : 0);
    if (bDelete && row < m_table->rowCount() - 1)
        m_show.ResetProgramsPos();
    if (m_show.programs.isEmpty() && pScenesHost)
        pScenesHost->UpdateEffectsSelection();
    m_busy = false;
    return true;
}

void CProgramsWnd::NewProgram()
{
    // Named after the row count, whatever names the programs have.
    const int row = m_table->rowCount();
    CScene* program = m_show.AddProgram(row, NewName(row));
    AddProgram(row, program);
}

void CProgramsWnd::DelProgram()
{
    const int row = CurrentRow();
    if (row >= 0)
        RemoveProgram(row, true);
}

// One button starts and stops; while an effect is being edited it does neither.
void CProgramsWnd::PlayProgram()
{
    if (m_show.effectEditing)
        return;
    if (m_show.playing)
        m_show.StopPlaying(nullptr, false);
    else
        m_show.StartPlaying(true, false);
}

void CProgramsWnd::CopyProgram()
{
    m_busy = true;
    delete m_show.clipProgram;
    // The copy keeps its name; a new one is asked for when pasting. An area scene can be copied
    // too if it is current.
    m_show.clipProgram = m_show.curScene ? new CScene(*m_show.curScene, m_show.curScene->name) : nullptr;
    UpdateToolBar();
    m_busy = false;
}

void CProgramsWnd::CutProgram()
{
    const int row = CurrentRow();
    if (row < 0)
        return;
    // Taken before the removal, which makes another program current.
    CScene* program = m_show.curScene;
    delete m_show.clipProgram;
    // Cleared before RemoveProgram, whose selection change updates the tool strip and tests this
    // pointer for null.
    m_show.clipProgram = nullptr;
    // The program lives on in the clipboard.
    if (RemoveProgram(row, false))
        m_show.clipProgram = program;
    // The update during removal saw an empty clipboard, so Paste has to be enabled again.
    UpdateToolBar();
    Modified();
}

void CProgramsWnd::PasteProgram()
{
    if (!m_show.clipProgram)
        return;
    m_busy = true;
    const int row = m_table->rowCount();
    // A copy is pasted and the clipboard stays filled, so the same program can be pasted
    // repeatedly.
    auto* program = new CScene(*m_show.clipProgram, m_show.GetProgramName(m_show.clipProgram->name));
    m_show.AddProgram(row, program);
    AddProgram(row, program);
    m_table->clearSelection();
    SelectRow(row);
    m_busy = false;
    Modified();
}

void CProgramsWnd::MergePrograms()
{
    const int row = m_table->rowCount();
    if (CScene* merged = CMergeScenesDlg::Run(m_show, true, this, NewName(row), -1)) {
        m_show.AddProgram(row, merged);
        AddProgram(row, merged);
    }
}

// Takes just the name from the cell, for the current scene. Fade and loops arrive through their
// delegates' signals.
void CProgramsWnd::OnCelChanged(int row, int column)
{
    if (m_busy)
        return;
    m_busy = true;
    QTableWidgetItem* item = m_table->item(row, column);
    if (column == COL_NAME && m_show.curScene && item)
        m_show.curScene->name = item->text();
    Modified();
    m_busy = false;
}

void CProgramsWnd::OnTimeFadeChanged(const QTime& time)
{
    // Hours do not count: a fade stops short of one.
    if (m_show.curScene)
        m_show.curScene->fade = time.minute() * 60000 + time.second() * 1000 + time.msec();
    Modified();
}

void CProgramsWnd::OnComboLoopChanged(int index)
{
    if (m_show.curScene)
        m_show.curScene->loops = index;
    // The length is refreshed because the loop count has changed.
    UpdateProgramLen();
    Modified();
}

void CProgramsWnd::OnCelDoubleClicked(int row, int column)
{
    if (column != COL_KEY || m_busy || !m_show.curScene || !m_table->item(row, column))
        return;
    // Rewriting the key cell sends cellChanged, which must not count as a typed edit.
    m_busy = true;
    CScene* program = m_show.curScene;
    if (CTableTools::EditKey(program, this)) {
        SetCell(row, COL_KEY, program->trigger.GetStrTrigger(), false);
        Modified();
    }
    m_busy = false;
}

// The program comes from the box's row, not from the current scene, as a box can be ticked in a
// row that is not selected.
CScene* CProgramsWnd::BoxProgram(int column) const
{
    const int row = CTableTools::RowOfBox(m_table, column, sender());
    return row >= 0 && row < m_show.programs.size() ? m_show.programs.at(row) : nullptr;
}

void CProgramsWnd::OnCheckHTP(int state)
{
    if (CScene* program = BoxProgram(COL_HTP)) {
        program->htp = state == Qt::Checked;
        Modified();
    }
}

void CProgramsWnd::OnCheckLive(int state)
{
    if (CScene* program = BoxProgram(COL_LIVE)) {
        program->live = state == Qt::Checked;
        Modified();
    }
}

bool CProgramsWnd::Drop(int rowUnder, bool copy)
{
    if (!pScenesHost)
        return false;
    // The record of the drag that ends here, reset so that no later drop reads it again.
    SDragRecord& drag = pScenesHost->DragRecord();
    const SDragRecord record = drag;
    drag.Reset();
    const int target = CTableTools::DropTarget(rowUnder, m_show.programs.size());
    // The indices are checked against the lists as they are now, before they are used to reach a
    // scene.
    if (record.kind == SDragRecord::PROGRAM)
        return record.index >= 0 && record.index < m_show.programs.size() && DropProgram(record.index, target, copy);
    if (record.kind == SDragRecord::SCENE)
        return record.area >= 0 && record.area < m_show.areas.size() && record.index >= 0
               && record.index < m_show.areas.at(record.area).size()
               && DropScene(record.area, record.index, target, copy);
    return false;
}

// A move keeps the program and its name; a copy gets a name from GetProgramName. Dropping a
// program on its own position does nothing, even as a copy.
bool CProgramsWnd::DropProgram(int index, int target, bool copy)
{
    if (index == target)
        return false;
    CScene* program = m_show.programs.at(index);
    if (copy) {
        program = new CScene(*program, m_show.GetProgramName(program->name));
    } else {
        if (!RemoveProgram(index, false))
            return false;
        // Removal shifts later rows up by one. In A, B, C, D, moving A to target 2 leaves B, C, D
        // and target 1, giving B, A, C, D: still in front of C.
        if (target > index)
            --target;
    }
    InsertDropped(program, target);
    return true;
}

bool CProgramsWnd::DropScene(int area, int index, int target, bool copy)
{
    // The pointer is fetched before the removal, after which the index no longer leads to this
    // scene.
    CScene* scene = m_show.areas.at(area).at(index);
    if (copy)
        scene = new CScene(*scene, m_show.GetProgramName(scene->name));
    else if (!pScenesHost->RemoveAreaScene(area, index))
        return false;
    InsertDropped(scene, target);
    return true;
}

// The show is changed before the table, since AddProgram reads the program back from the show.
void CProgramsWnd::InsertDropped(CScene* program, int target)
{
    // The show's add turns a scene into a program.
    m_show.AddProgram(target, program);
    AddProgram(target, program);
    m_show.ResetProgramsPos();
}

} // namespace orbena

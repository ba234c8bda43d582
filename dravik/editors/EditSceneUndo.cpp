// The scene editor's undo table: a whole copy of the scene after each change, put back
// when the user selects its row.

#include "editors/EditSceneWnd.h"

#include <QTableWidget>
#include <QToolButton>

#include "editors/MasksWnd.h"
#include "playback/Scene.h"
#include "show/Show.h"

namespace {

// What a copy of a scene leaves out, but a step back in the editor must not lose: the
// scene stays the same scene of its page (its index, stand-alone export, lock and release
// list are the ones it has now, not a snapshot's).
void KeepIdentity(const CScene& from, CScene& to)
{
    to.password = from.password;
    to.releaseList = from.releaseList;
    to.releaseListText = from.releaseListText;
    to.saIndex = from.saIndex;
    to.saMemory = from.saMemory;
    to.saTrigger = from.saTrigger;
    to.index = from.index;
}

}

void CEditSceneWnd::AddUndoPoint(int nType, const QString& strText)
{
    if (!m_pScene || (nType == m_iLastUndo && nType != UNDO_STEPS))
        return;
    const bool wasUpdating = m_bUpdating;
    m_bUpdating = true;
    m_iLastUndo = nType;
    if (m_iCurUndo >= 0) {
        while (m_listUndo.size() > m_iCurUndo + 1)
            delete m_listUndo.takeLast();
        pUndoTable->setRowCount(m_iCurUndo + 1);
        m_iCurUndo = -1;
        pUndoTable->clearSelection();
    } else {
        UpdateLastUndo();
    }
    auto* snapshot = new CScene(*m_pScene, true, true);
    if (m_listUndo.size() >= MAX_UNDO) {
        delete m_listUndo.takeFirst();
        pUndoTable->removeRow(0);
    }
    m_listUndo.append(snapshot);
    const int row = pUndoTable->rowCount();
    pUndoTable->insertRow(row);
    auto* item = new QTableWidgetItem(strText);
    item->setData(Qt::UserRole, nType);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    pUndoTable->setItem(row, 0, item);
    UpdateUndoButton();
    m_bUpdating = wasUpdating;
}

void CEditSceneWnd::UpdateLastUndo()
{
    const int rows = pUndoTable->rowCount();
    if (rows == 0 || m_listUndo.isEmpty() || !m_pScene)
        return;
    const QTableWidgetItem* last = pUndoTable->item(rows - 1, 0);
    if (!last || last->data(Qt::UserRole).toInt() <= UNDO_STEPS)
        return;
    auto* snapshot = new CScene(*m_pScene, true, true);
    delete m_listUndo.takeLast();
    m_listUndo.append(snapshot);
}

void CEditSceneWnd::Undo()
{
    if (m_iCurUndo == 0 || m_listUndo.isEmpty())
        return;
    pUndoTable->selectRow(m_iCurUndo < 0 ? m_listUndo.size() - 2 : m_iCurUndo - 1);
}

void CEditSceneWnd::Redo()
{
    if (m_iCurUndo >= 0 && m_iCurUndo < m_listUndo.size() - 1)
        pUndoTable->selectRow(m_iCurUndo + 1);
}

void CEditSceneWnd::OnSelUndoChanged()
{
    if (m_bUpdating || m_bPlaying)
        return;
    const QList<QTableWidgetItem*> selected = pUndoTable->selectedItems();
    const int row = selected.isEmpty() ? -1 : selected.first()->row();
    if (row < 0 || row >= m_listUndo.size())
        return;
    if (m_iCurUndo < 0)
        UpdateLastUndo();
    m_iCurUndo = row;
    ReplaceScene(m_listUndo.at(row));
    Apply();
    UpdateScene(false);
    UpdateUndoButton();
}

void CEditSceneWnd::ReplaceScene(const CScene* source)
{
    CScene* old = m_pScene;
    auto* replacement = new CScene(*source, true, true);
    KeepIdentity(*old, *replacement);
    m_show.UpdateEditScene(old, replacement);
    m_pScene = replacement;
    pMasksPane->SetScene(replacement);
    delete old;
}

void CEditSceneWnd::UpdateUndoButton()
{
    pUndoBtn->setEnabled(m_iCurUndo != 0 && m_listUndo.size() > 1);
    pRedoBtn->setEnabled(m_iCurUndo >= 0 && m_iCurUndo < m_listUndo.size() - 1);
}

void CEditSceneWnd::ReleaseUndo()
{
    qDeleteAll(m_listUndo);
    m_listUndo.clear();
    m_iCurUndo = -1;
}

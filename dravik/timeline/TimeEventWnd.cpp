/*
 * Puts a tool bar over the event table and passes its buttons on as signals; Remove alone does
 * work here before it signals. The play state comes from outside through SetPlaying, SetPause and
 * Refresh, and pressing Play or Pause does not change m_bPlaying here. Table row numbers are used
 * directly as indices into the global event lists, so the two must stay in step.
 */
#include "timeline/TimeEventWnd.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "mainwindow/DravikKeys.h"
#include "timeline/TimeEventTable.h"
#include "timeline/TimeEvents.h"
#include "timeline/TimeLineWords.h"
#include "widgets/SkinManager.h"
#include "widgets/TBButtonStyle.h"
#include "widgets/ToolBarSpacer.h"

namespace {

enum { ICON_PLAY = 22, ICON_STOP = 23, ICON_PAUSE = 132, ICON_RECORD = 133, ICON_REMOVE = 21, ICON_LOCK = 15,
       ICON_CLOSE = 149 };
enum { CLOSE_WORD = 10 };

QIcon Icon16(int index)
{
    return pSkinManager ? QIcon(pSkinManager->m_listIcons16.value(index)) : QIcon();
}

} // namespace

CTimeEventWnd::CTimeEventWnd(bool floating, QWidget* parent) : QWidget(parent)
{
    m_pToolBar = new QToolBar(this);
    m_pToolBar->setIconSize(QSize(16, 16));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (pSkinManager)
        m_pToolBar->setStyleSheet(pSkinManager->m_listStyles.value(3));
    if (floating) {
        // A widget does not own its style: the bar does, so it goes with the bar.
        auto* style = new CTBButtonStyle;
        style->setParent(m_pToolBar);
        m_pToolBar->setStyle(style);
    }
    m_pPlayAct = m_pToolBar->addAction(Icon16(ICON_PLAY), QString(), this, &CTimeEventWnd::play);
    m_pRecordAct = m_pToolBar->addAction(Icon16(ICON_RECORD), QString(), this, &CTimeEventWnd::record);
    m_pPauseAct = m_pToolBar->addAction(Icon16(ICON_PAUSE), QString(), this, &CTimeEventWnd::pause);
    m_pPauseAct->setCheckable(true);
    // Pause stays disabled until SetPlaying(true) enables it.
    m_pPauseAct->setEnabled(false);
    m_pRemoveAct = m_pToolBar->addAction(Icon16(ICON_REMOVE), QString(), this, &CTimeEventWnd::Remove);
    QWidget* spacer = nullptr;
    if (floating) {
        // The spacer is given the parent rather than this widget, since the dialog is what it has
        // to move.
        spacer = new CToolBarSpacer(QString(), parent);
    } else {
        spacer = new QWidget;
        spacer->setFixedHeight(16);
    }
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pToolBar->addWidget(spacer);
    m_pLockAct = m_pToolBar->addAction(Icon16(ICON_LOCK), QString(), this, &CTimeEventWnd::lock);
    if (floating)
        m_pCloseAct = m_pToolBar->addAction(Icon16(ICON_CLOSE), QString(), this, &CTimeEventWnd::closeDlg);

    m_pTable = new CTimeEventTable(this);
    connect(m_pTable, &QTableWidget::itemSelectionChanged, this, &CTimeEventWnd::OnSelChanged);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pToolBar);
    layout->addWidget(m_pTable, 1);
    // The actions were made with empty texts, so this must run once they all exist.
    UpdateLanguage();
}

void CTimeEventWnd::UpdateLanguage()
{
    auto name = [](QAction* action, int word) {
        // The Close action exists only in the floating form; when docked its pointer is null and
        // is skipped here.
        if (!action)
            return;
        action->setText(GetOBWord(word));
        action->setToolTip(GetOBWord(word));
    };
    // The word depends on m_bPlaying, which is why SetPlaying stores the state first and calls
    // this last.
    name(m_pPlayAct, m_bPlaying ? TimeLineWords::STOP : TimeLineWords::PLAY);
    name(m_pRecordAct, TimeLineWords::RECORD);
    name(m_pPauseAct, TimeLineWords::PAUSE);
    name(m_pRemoveAct, TimeLineWords::REMOVE);
    name(m_pLockAct, TimeLineWords::LOCK);
    name(m_pCloseAct, CLOSE_WORD);
}

void CTimeEventWnd::SetPlaying(bool playing)
{
    m_bPlaying = playing;
    m_pPlayAct->setIcon(Icon16(playing ? ICON_STOP : ICON_PLAY));
    m_pRecordAct->setEnabled(!playing);
    m_pPauseAct->setEnabled(playing);
    if (!playing)
        m_pPauseAct->setChecked(false);
    UpdateLanguage();
}

void CTimeEventWnd::SetPause(bool paused)
{
    // setChecked does not emit triggered, the signal that pause is connected to, so a state set
    // from outside is not sent back as a press.
    m_pPauseAct->setChecked(paused);
}

void CTimeEventWnd::Refresh(bool playing, bool paused)
{
    m_pTable->Refresh(true);
    SetPlaying(playing);
    // Must follow SetPlaying, which unchecks Pause when nothing is playing and would undo the
    // state set here.
    SetPause(paused);
}

void CTimeEventWnd::OnSelChanged()
{
    const int row = m_pTable->currentRow();
    // The selection also changes when rows go away, and then there may be no current row or one
    // past the end of the lists.
    if (row >= 0 && row < timeEventBlockList.size())
        emit setCurTime(CTimeEventTable::RowTime(row));
    lastSelectedArea = 3;
}

void CTimeEventWnd::Remove()
{
    const int row = m_pTable->currentRow();
    if (row < 0 || row >= timeEventBlockList.size())
        return;
    // Both lists lose the same index, which keeps them parallel; the table is then filled again
    // from what is left.
    const int type = timeEventTypeList.takeAt(row);
    CTimeBlock* block = timeEventBlockList.takeAt(row);
    m_pTable->Refresh(true);
    // Removing a start takes the block's stop row with it, while removing a stop leaves the start
    // row in place.
    if (type == 0)
        m_pTable->RemoveBlock(block);
    // Goes out last: a start's removal deletes the block, and by now no row points to it.
    emit removeEvent(type, block);
}

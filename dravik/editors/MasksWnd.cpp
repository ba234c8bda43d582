/*
 * Lists the show's masks in a table where a tick ties a mask to the edited scene and the selected
 * row makes it the show's current mask. UpdateMaskList rebuilds the rows from the show's list, so
 * that row numbers and mask indexes match, and ends in OnSelChanged, which loads the current mask
 * into the show's level and flag tables. Adding and removing go through the host's lock, change
 * the show, rebuild the list and mark the show modified. Ticks act on the scene at once, without
 * waiting for OK.
 */
#include "editors/MasksWnd.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "pages/PagesHost.h"
#include "playback/Scene.h"
#include "show/Mask.h"
#include "show/Show.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/MaskChannelsDelegate.h"
#include "widgets/OBMessageBox.h"
#include "widgets/SkinManager.h"
#include "widgets/TableCheckBox.h"

namespace {

enum { WORD_NAME = 1, WORD_ADD = 39, WORD_REMOVE = 43 };
enum { ICON16_ADD = 20, ICON16_REMOVE = 21, STYLE_TOOLBAR = 3 };
enum { ROW_HEIGHT = 30, COLUMN_WIDTH = 20, NAME_WIDTH = 100 };

QIcon Icon16(int index)
{
    return pSkinManager ? QIcon(pSkinManager->m_listIcons16.value(index)) : QIcon();
}

QTableWidgetItem* ShownItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Leaves out the editable flag, so names can be selected but not typed over.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

}

CMasksWnd::CMasksWnd(CShow& show, QWidget* parent) : QWidget(parent), m_show(show)
{
    pToolBar = new QToolBar(this);
    pToolBar->setIconSize(QSize(16, 16));
    pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (pSkinManager)
        pToolBar->setStyleSheet(pSkinManager->m_listStyles.value(STYLE_TOOLBAR));
    pAddAct = pToolBar->addAction(Icon16(ICON16_ADD), QStringLiteral("Add Mask"), this, &CMasksWnd::AddMask);
    pRemoveAct = pToolBar->addAction(Icon16(ICON16_REMOVE), QStringLiteral("Remove Mask"), this, &CMasksWnd::RemoveMask);

    pTable = new QTableWidget(0, 3, this);
    pTable->horizontalHeader()->hide();
    pTable->setAlternatingRowColors(true);
    pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    pTable->verticalHeader()->setMinimumSectionSize(ROW_HEIGHT);
    pTable->horizontalHeader()->setDefaultSectionSize(COLUMN_WIDTH);
    pTable->horizontalHeader()->setMinimumSectionSize(COLUMN_WIDTH);
    pTable->horizontalHeader()->setStretchLastSection(true);
    pTable->setColumnWidth(1, NAME_WIDTH);
    m_pDelegate = new CMaskChannelsDelegate(this);
    // The items of column 2 hold no text; what appears there is the delegate's work.
    pTable->setItemDelegateForColumn(2, m_pDelegate);
    connect(pTable, &QTableWidget::itemSelectionChanged, this, &CMasksWnd::OnSelChanged);
    connect(pTable, &QTableWidget::cellChanged, this, &CMasksWnd::OnCelChanged);

    CCustomButtonBox* box = CreateDialogButtonBox(true, true, false);
    pOkBtn = box->m_pOk;
    pCancelBtn = box->m_pCancel;
    // The buttons are forwarded as this view's own signals: the view does not close itself and
    // leaves that to whoever listens.
    connect(box->m_pOk, &QPushButton::pressed, this, &CMasksWnd::okPressed);
    connect(box->m_pCancel, &QPushButton::pressed, this, &CMasksWnd::cancelPressed);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 4, 4, 4);
    buttons->addWidget(box);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pToolBar);
    layout->addWidget(pTable, 1);
    layout->addLayout(buttons);

    UpdateLanguage();
    // Registers the view with the show last, when all widgets exist. The cast matters because the
    // interface is a second base class, whose address can differ from that of the widget.
    m_link.Install(show.links.lifetime, show.links.masksWnd, static_cast<IMasksWnd*>(this));
}

void CMasksWnd::UpdateLanguage()
{
    pAddAct->setToolTip(GetOBWord(WORD_ADD));
    pRemoveAct->setToolTip(GetOBWord(WORD_REMOVE));
}

void CMasksWnd::SetScene(CScene* scene)
{
    // A null scene is allowed: every box is then unticked and OnCheckMask ignores clicks.
    m_pScene = scene;
    UpdateMaskList(false);
}

void CMasksWnd::UpdateMaskList(bool bSelectLast)
{
    // Filling the table and moving the selection emit selection signals. The flag makes
    // OnSelChanged ignore them, so it runs once, on the finished table.
    m_bUpdating = true;
    pTable->clearContents();
    const int count = m_show.masks.size();
    pTable->setRowCount(count);
    if (count == 0) {
        m_iCurRow = -1;
        // Has to be cleared here, because OnSelChanged replaces the current mask only for a valid
        // row and would otherwise keep a pointer to a removed one.
        m_show.curMask = nullptr;
        pRemoveAct->setEnabled(false);
        m_bUpdating = false;
        OnSelChanged();
        return;
    }
    for (int row = 0; row < count; ++row) {
        CMask* mask = m_show.masks.at(row);
        auto* check = new QCheckBox;
        // The mask's index travels with the box, since the slot receives only the check state. It
        // holds until the list changes, which is why each change rebuilds all rows.
        check->setProperty("maskindex", row);
        // Ticked before the signal is connected, so showing a mask the scene already uses does not
        // add it again.
        check->setChecked(m_pScene && m_pScene->masks.contains(mask));
        connect(check, &QCheckBox::stateChanged, this, &CMasksWnd::OnCheckMask);
        pTable->setCellWidget(row, 0, new CTableCheckBox(check));
        pTable->setItem(row, 1, ShownItem(mask->name));
        pTable->setItem(row, 2, ShownItem(QString()));
    }
    // With 3 masks this gives row 2 after an addition and row 0 otherwise, so removing a mask
    // makes the first one current.
    m_iCurRow = bSelectLast ? count - 1 : 0;
    pTable->setCurrentCell(m_iCurRow, 1);
    pTable->selectRow(m_iCurRow);
    pRemoveAct->setEnabled(true);
    m_bUpdating = false;
    OnSelChanged();
}

void CMasksWnd::OnSelChanged()
{
    if (m_bUpdating)
        return;
    m_iCurRow = pTable->currentRow();
    if (m_iCurRow >= 0 && m_iCurRow < m_show.masks.size()) {
        m_show.curMask = m_show.masks.at(m_iCurRow);
        pRemoveAct->setEnabled(true);
    }
    // The reset comes before the copy because the loop below writes only the addresses this mask
    // lists and leaves all others as they are.
    m_show.ResetMaskChannels();
    if (!m_show.curMask)
        return;
    for (const channelLevel& level : qAsConst(m_show.curMask->levels)) {
        if (level.universe < 0 || level.universe >= m_show.maskLevels.Count() || level.address < 0 ||
            level.address >= CUniverseTable<unsigned char>::CHANNELS)
            continue;
        // Entries outside the tables were skipped above, since they would index past the end.
        m_show.maskLevels[level.universe][level.address] = level.level;
        // The flag is set whatever the level, so a channel masked at 0 differs from one the mask
        // does not hold.
        m_show.maskFlags[level.universe][level.address] = 1;
    }
    if (m_show.links.mainWnd) {
        m_show.links.mainWnd->UpdateDmxLevels();
        m_show.links.mainWnd->UpdateActivChannels();
    }
}

void CMasksWnd::OnCheckMask(int state)
{
    // A direct call has no sender and gives -1, which the range check below rejects.
    const int index = sender() ? sender()->property("maskindex").toInt() : -1;
    if (!m_pScene || index < 0 || index >= m_show.masks.size())
        return;
    if (state == Qt::Checked)
        m_pScene->AddMask(m_show.masks.at(index));
    else
        m_pScene->RemoveMask(m_show.masks.at(index));
}

bool CMasksWnd::MayAddOrRemove()
{
    // Without a host there is no lock and the change is allowed.
    return !m_pHost || m_pHost->EnableAction(EA_BUTTONS_ADD_REMOVE);
}

void CMasksWnd::AddMask()
{
    // The lock is asked first, so the user is not prompted for a name that could not be used.
    if (!MayAddOrRemove())
        return;
    // The proposal counts the existing masks: with 2 in the show it offers "Mask 3".
    const QString proposed = QStringLiteral("Mask %1").arg(m_show.masks.size() + 1);
    const QString name = OBGetText(this, GetOBWord(WORD_NAME), GetOBWord(WORD_NAME), proposed);
    // An empty name leaves the show unchanged and unmodified.
    if (name.isEmpty())
        return;
    m_show.AddMask(name);
    UpdateMaskList(true);
    m_show.mainWndFlags.modified = true;
}

void CMasksWnd::RemoveMask()
{
    // Removing takes the mask out of every scene of every page: it is as much a change of
    // the show as adding one, and the same lock guards it.
    if (m_iCurRow < 0 || m_iCurRow >= m_show.masks.size() || !MayAddOrRemove())
        return;
    // The row serves directly as the mask index. The rebuild must follow at once, as the indexes
    // of later masks move down by one: removing 1 turns 2 into 1.
    m_show.RemoveMask(m_iCurRow);
    UpdateMaskList(false);
    m_show.mainWndFlags.modified = true;
}

void CMasksWnd::UpdateCurMaskChannels()
{
    const int row = pTable->currentRow();
    // Putting in a fresh empty item makes the table repaint that cell, and so the delegate draws
    // the changed levels.
    if (row >= 0)
        pTable->setItem(row, 2, ShownItem(QString()));
    m_show.mainWndFlags.levelsChanged = true;
}

void CMasksWnd::OnCelChanged(int, int)
{
}

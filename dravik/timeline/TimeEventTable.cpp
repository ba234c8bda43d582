/*
 * Keeps the table's rows in step with the two global event lists. AddEvent and UpdateTable find a
 * row's place by time through InsertPlace, and SetEventData draws a row from the lists, so the
 * list entries must be in before the row is drawn. Times are read from the live blocks at each
 * use, so a moved block leaves the lists out of order until UpdateTable sorts them.
 */
#include "timeline/TimeEventTable.h"

#include <QHeaderView>

#include "frame/OBTranslate.h"
#include "playback/Scene.h"
#include "show/SceneTimeBlock.h"
#include "show/TimeBlock.h"
#include "timeline/TimeEvents.h"
#include "widgets/SkinManager.h"

namespace {

enum { ICON_START = 22, ICON_STOP = 23 };

QIcon Icon16(int index)
{
    return pSkinManager ? QIcon(pSkinManager->m_listIcons16.value(index)) : QIcon();
}

// Rows of time after `t`; equal times keep their arrival order.
int InsertPlace(int t)
{
    // The first later row is the right place only while the lists are in time order. With rows at
    // 0, 500, 500 and 900, a time of 500 gives row 3.
    for (int row = 0; row < timeEventBlockList.size(); ++row)
        if (CTimeEventTable::RowTime(row) > t)
            return row;
    return timeEventBlockList.size();
}

} // namespace

CTimeEventTable::CTimeEventTable(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(3);
    horizontalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultSectionSize(200);
    setColumnWidth(0, 22);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setMinimumSectionSize(20);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int CTimeEventTable::RowTime(int row)
{
    // A row outside the lists yields a null block here, and so the time 0.
    const CTimeBlock* block = timeEventBlockList.value(row, nullptr);
    if (!block)
        return 0;
    return timeEventTypeList.value(row) == 1 ? block->stop : block->start;
}

QString CTimeEventTable::TimeText(int ms)
{
    // The parts are not padded with zeros: 3723005 gives "1h 2m 3s 5".
    return QStringLiteral("%1h %2m %3s %4").arg(ms / 3600000).arg((ms / 60000) % 60).arg((ms % 60000) / 1000).arg(ms % 1000);
}

void CTimeEventTable::AddEvent(int nType, CTimeBlock* pBlock, bool recording)
{
    if (!pBlock)
        return;
    // No row is added outside recording, nor for a move (2) at any time. One matching row is
    // enough to have the whole list sorted; a move matches either row of the block, a start or
    // stop just the row of its own kind.
    if (!recording || nType > 1) {
        for (int row = 0; row < timeEventBlockList.size(); ++row) {
            if (timeEventBlockList.at(row) == pBlock && (nType == 2 || timeEventTypeList.at(row) == nType)) {
                UpdateTable(false);
                return;
            }
        }
        return;
    }
    const int t = nType == 1 ? pBlock->stop : pBlock->start;
    const int row = InsertPlace(t);
    timeEventTypeList.insert(row, nType);
    timeEventBlockList.insert(row, pBlock);
    insertRow(row);
    SetEventData(row);
}

void CTimeEventTable::UpdateTable(bool bResize)
{
    // The copies are needed because the lists are emptied and filled again row by row. Each insert
    // lands in a list that is already sorted, and rows with equal times keep the order they had.
    const QList<int> types = timeEventTypeList;
    const QList<CTimeBlock*> blocks = timeEventBlockList;
    timeEventTypeList.clear();
    timeEventBlockList.clear();
    for (int i = 0; i < blocks.size(); ++i) {
        const CTimeBlock* block = blocks.at(i);
        const int t = types.at(i) == 1 ? block->stop : block->start;
        const int row = InsertPlace(t);
        timeEventTypeList.insert(row, types.at(i));
        timeEventBlockList.insert(row, blocks.at(i));
    }
    Refresh(bResize);
}

void CTimeEventTable::Refresh(bool bResize)
{
    clearContents();
    // Without the resize the table keeps its row count, and the loop fills the rows that exist in
    // both the table and the lists.
    if (bResize)
        setRowCount(timeEventBlockList.size());
    for (int row = 0; row < rowCount() && row < timeEventBlockList.size(); ++row)
        SetEventData(row);
}

void CTimeEventTable::RemoveBlock(CTimeBlock* pBlock)
{
    // Runs from the end so that a removal does not shift the rows still to be checked; a block can
    // have both a start and a stop row.
    for (int row = timeEventBlockList.size() - 1; row >= 0; --row) {
        if (timeEventBlockList.at(row) != pBlock)
            continue;
        timeEventTypeList.removeAt(row);
        timeEventBlockList.removeAt(row);
        if (row < rowCount())
            removeRow(row);
    }
}

void CTimeEventTable::Clear()
{
    clearContents();
    setRowCount(0);
    timeEventTypeList.clear();
    timeEventBlockList.clear();
}

void CTimeEventTable::SetEventData(int row)
{
    const CTimeBlock* block = timeEventBlockList.at(row);
    auto cell = [&](int column) {
        // setItem hands the item to the table, which deletes it when the cell is cleared or set
        // again.
        auto* item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        setItem(row, column, item);
        return item;
    };
    cell(0)->setIcon(Icon16(timeEventTypeList.at(row) == 1 ? ICON_STOP : ICON_START));
    QTableWidgetItem* title = cell(1);
    title->setText(block->title);
    // The kind is checked first because the cast to a scene block is valid for that kind alone.
    if (block->kind == CTimeBlock::KIND_SCENE) {
        if (const CScene* scene = static_cast<const CSceneTimeBlock*>(block)->scene)
            title->setBackground(scene->displayColor);
    }
    cell(2)->setText(TimeText(RowTime(row)));
}

// The scene tables of the custom channel dialog: one tab per page, one row per scene, and
// the slots that keep the dialog's five scene lists in step with the rows.

#include <QCheckBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>

#include "customchannels/AddChannelDlg.h"
#include "customchannels/StartCheckBox.h"
#include "customchannels/StopCheckBox.h"
#include "frame/OBTranslate.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/TableCheckBox.h"

namespace {

// Column numbers of the scene tables. The header labels in MakeTable stand in the same order, so a
// new column has to be added in both places.
enum { COL_CHECK = 0, COL_NAME = 1, COL_START = 2, COL_STOP = 3, COL_THRESHOLD = 4, NB_COLUMNS = 5 };
enum { DEFAULT_THRESHOLD = 50 };

QTableWidget* MakeTable(QWidget* parent)
{
    auto* table = new QTableWidget(0, NB_COLUMNS, parent);
    table->setHorizontalHeaderLabels(
        {QString(), GetOBWord(27), GetOBWord(409), GetOBWord(135), GetOBWord(518)});
    table->setAlternatingRowColors(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->verticalHeader()->setMinimumSectionSize(20);
    table->verticalHeader()->setDefaultSectionSize(20);
    QHeaderView* header = table->horizontalHeader();
    // The check column below is 21 pixels wide, so the header's minimum may not be larger than
    // that. The threshold column gets no width of its own because the last section stretches over
    // the rest.
    header->setMinimumSectionSize(21);
    header->setHighlightSections(false);
    header->setStretchLastSection(true);
    table->setColumnWidth(COL_CHECK, 21);
    table->setColumnWidth(COL_NAME, 140);
    table->setColumnWidth(COL_START, 60);
    table->setColumnWidth(COL_STOP, 60);
    return table;
}

// The cell holds a CTableCheckBox with the real check box inside it. A cell without such a holder
// gives null, so callers have to test the result.
QCheckBox* RowCheckBox(const QTableWidget* table, int row)
{
    auto* holder = qobject_cast<CTableCheckBox*>(table->cellWidget(row, COL_CHECK));
    return holder ? holder->m_pCheckBox : nullptr;
}

// A cell without a mark widget counts as an unset mark.
bool RowMark(const QTableWidget* table, int row, int column)
{
    auto* mark = qobject_cast<CSceneMarkBox*>(table->cellWidget(row, column));
    return mark && mark->IsChecked();
}

} // namespace

// Pages, tabs and sceneTables are filled in one loop and share the same index, and row s of a
// table is scene s of its page. FindScene depends on this to get from a tab and row back to the
// scene.
void CAddChannelDlg::CreateTables()
{
    if (!pShow)
        return;
    for (int p = 0; p < pShow->pages.size(); ++p) {
        CPage* page = pShow->pages.at(p);
        QTableWidget* table = MakeTable(pSceneTabs);
        // One delegate, owned by the dialog, serves the threshold column of every table; setting
        // it does not hand it over to the table.
        table->setItemDelegateForColumn(COL_THRESHOLD, &thresholdDelegate);
        sceneTables.append(table);
        pSceneTabs->addTab(table, page->name);
        for (int s = 0; s < page->scenes.size(); ++s)
            AddScene(p, s, page->scenes.at(s));
    }
}

void CAddChannelDlg::AddScene(int nPage, int nRow, CScene* pScene)
{
    QTableWidget* table = sceneTables.value(nPage);
    if (!table)
        return;
    // The position in scenes is also the position in the other four lists. A scene found at 2
    // shows startFlags[2], stopFlags[2] and thresholds[2]; one not found (-1) starts unticked,
    // without marks and with threshold 50.
    const int i = scenes.indexOf(pScene);
    const bool start = i >= 0 && startFlags.value(i);
    const bool stop = i >= 0 && stopFlags.value(i);
    const int threshold = i >= 0 ? thresholds.value(i, DEFAULT_THRESHOLD) : DEFAULT_THRESHOLD;

    table->insertRow(nRow);
    auto* check = new QCheckBox;
    // Ticked before the signal is connected: otherwise filling the table would already run
    // OnCheckScene.
    check->setChecked(i >= 0);
    check->setProperty("sceneindex", nRow);
    connect(check, &QCheckBox::stateChanged, this, &CAddChannelDlg::OnCheckScene);
    table->setCellWidget(nRow, COL_CHECK, new CTableCheckBox(check));

    auto* name = new QTableWidgetItem(pScene->GetName());
    name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table->setItem(nRow, COL_NAME, name);

    auto* startMark = new CStartCheckBox(nRow, start, nullptr);
    connect(startMark, &CSceneMarkBox::checked, this, &CAddChannelDlg::OnCheckStart);
    table->setCellWidget(nRow, COL_START, startMark);
    auto* stopMark = new CStopCheckBox(nRow, stop, nullptr);
    connect(stopMark, &CSceneMarkBox::checked, this, &CAddChannelDlg::OnCheckStop);
    table->setCellWidget(nRow, COL_STOP, stopMark);

    table->setItem(nRow, COL_THRESHOLD, new QTableWidgetItem(QString::number(threshold)));
}

int CAddChannelDlg::SenderRow() const
{
    const QObject* from = sender();
    if (!from)
        return -1;
    // A sender without the property would convert to 0 and pass for the first row, so the
    // conversion's success decides between the row and -1.
    bool ok = false;
    const int row = from->property("sceneindex").toInt(&ok);
    return ok ? row : -1;
}

// Turns a row of the current tab into its page and scene. A row of -1 from SenderRow fails here,
// so the slots need no check of their own. The page may already be set when the row is rejected,
// so use the results only after true.
bool CAddChannelDlg::FindScene(int nRow, CPage*& pPage, CScene*& pScene) const
{
    const int tab = pSceneTabs->currentIndex();
    if (!pShow || tab < 0 || tab >= pShow->pages.size() || tab >= sceneTables.size())
        return false;
    pPage = pShow->pages.at(tab);
    if (nRow < 0 || nRow >= pPage->scenes.size())
        return false;
    pScene = pPage->scenes.at(nRow);
    return true;
}

void CAddChannelDlg::OnCheckScene(int state)
{
    const int row = SenderRow();
    CPage* page = nullptr;
    CScene* scene = nullptr;
    if (!FindScene(row, page, scene))
        return;
    const int i = scenes.indexOf(scene);
    // Ticking appends one entry to each of the five lists, taking the marks and threshold the row
    // shows; unticking removes the same index from all five. With scenes A and B, unticking A
    // moves B from 1 to 0 in every list, so B keeps its own marks. Leaving out one list would
    // shift the values to the wrong scenes.
    if (state != Qt::Unchecked) {
        if (i >= 0)
            return;
        const QTableWidget* table = sceneTables.at(pSceneTabs->currentIndex());
        const QTableWidgetItem* threshold = table->item(row, COL_THRESHOLD);
        scenePages.append(page);
        scenes.append(scene);
        startFlags.append(RowMark(table, row, COL_START));
        stopFlags.append(RowMark(table, row, COL_STOP));
        thresholds.append(threshold ? threshold->text().toInt() : DEFAULT_THRESHOLD);
    } else if (i >= 0) {
        scenePages.removeAt(i);
        scenes.removeAt(i);
        startFlags.removeAt(i);
        stopFlags.removeAt(i);
        thresholds.removeAt(i);
    }
}

// Shared by both mark slots. For a listed scene only its flag changes; for another one, ticking
// the row runs OnCheckScene, which reads the new mark from the cell, so nothing is left to store
// here.
void CAddChannelDlg::SetMark(bool bStart, bool bChecked)
{
    const int row = SenderRow();
    CPage* page = nullptr;
    CScene* scene = nullptr;
    if (!FindScene(row, page, scene))
        return;
    const int i = scenes.indexOf(scene);
    if (i >= 0) {
        (bStart ? startFlags : stopFlags)[i] = bChecked;
        return;
    }
    // Ticking the row adds the scene with the marks as the row shows them now.
    if (QCheckBox* check = RowCheckBox(sceneTables.at(pSceneTabs->currentIndex()), row))
        check->setChecked(true);
}

void CAddChannelDlg::OnCheckStart(bool bChecked)
{
    SetMark(true, bChecked);
}

void CAddChannelDlg::OnCheckStop(bool bChecked)
{
    SetMark(false, bChecked);
}

void CAddChannelDlg::OnThresholdChanged(int value)
{
    const int tab = pSceneTabs->currentIndex();
    CPage* page = nullptr;
    CScene* scene = nullptr;
    // The scene comes from the table's current row, not from the sender. For an unticked scene
    // nothing is stored: OnCheckScene reads the threshold cell when the row gets ticked.
    if (tab < 0 || tab >= sceneTables.size() || !FindScene(sceneTables.at(tab)->currentRow(), page, scene))
        return;
    const int i = scenes.indexOf(scene);
    if (i >= 0)
        thresholds[i] = value;
}

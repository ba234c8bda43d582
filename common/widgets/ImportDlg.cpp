/*
 * Shows a check box and a name per row and keeps the choice in m_listChecked, indexed by row.
 * InitTable makes the rows and AddItem fills them; each check box then reports to OnCheckItem,
 * while the box above the table drives them all through OnCheckSelectAll. Cancelling does not undo
 * changes to the list, so the dialog's result has to be looked at first.
 */
#include "widgets/ImportDlg.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/TableCheckBox.h"
#include "widgets/ToolDialogKeys.h"

CImportDlg::CImportDlg(const QString& strLabel, bool bDisplayAll, QWidget* pParent)
    : QDialog(pParent, Qt::Tool)
{
    setWindowTitle(GetOBWord(136));
    setMinimumSize(300, 400);

    auto* pLabel = new QLabel(strLabel + " :", this);
    pLabel->setAlignment(Qt::AlignCenter);
    pLabel->setFixedHeight(30);

    m_pSelectAll = new QCheckBox(GetOBWord(152), this);
    // Set before the connection, so OnCheckSelectAll does not run before the table exists.
    m_pSelectAll->setChecked(true);
    connect(m_pSelectAll, &QCheckBox::stateChanged, this, &CImportDlg::OnCheckSelectAll);

    m_pTable = new QTableWidget(0, 2, this);
    m_pTable->setAlternatingRowColors(true);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(20);
    m_pTable->verticalHeader()->setMinimumSectionSize(20);
    QHeaderView* pHeader = m_pTable->horizontalHeader();
    pHeader->setHighlightSections(false);
    pHeader->setStretchLastSection(true);
    pHeader->setDefaultSectionSize(200);
    pHeader->setMinimumSectionSize(21);
    m_pTable->setColumnWidth(0, 21);
    m_pTable->setHorizontalHeaderLabels({QString(), GetOBWord(1)});

    CCustomButtonBox* pButtons = CreateDialogButtonBox(true, true, false);
    connect(pButtons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(pButtons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(4, 4, 4, 4);
    pLayout->addWidget(pLabel);
    pLayout->addWidget(m_pSelectAll);
    pLayout->addWidget(m_pTable);
    if (bDisplayAll) {
        m_pDisplayAll = new QCheckBox(GetOBWord(441), this);
        m_pDisplayAll->setChecked(true);
        pLayout->addWidget(m_pDisplayAll);
    }
    pLayout->addWidget(pButtons);
}

// To be called once per dialog: m_listChecked grows with each row added and is not emptied here.
void CImportDlg::InitTable(const QStringList& listNames)
{
    m_pTable->setRowCount(listNames.size());
    for (int i = 0; i < listNames.size(); i++)
        AddItem(i, listNames.at(i));
}

// The row must exist already, and rows must be added in order from 0, because the state is
// appended here but looked up by row number in OnCheckItem.
void CImportDlg::AddItem(int iRow, const QString& strName)
{
    auto* pCheck = new QCheckBox;
    pCheck->setProperty("checkitem", iRow);
    pCheck->setChecked(true);
    connect(pCheck, &QCheckBox::stateChanged, this, &CImportDlg::OnCheckItem);
    m_pTable->setCellWidget(iRow, 0, new CTableCheckBox(pCheck));
    auto* pItem = new QTableWidgetItem(strName);
    pItem->setFlags(Qt::ItemIsEnabled);
    m_pTable->setItem(iRow, 1, pItem);
    m_listChecked.append(true);
}

void CImportDlg::OnCheckItem(int iState)
{
    QObject* pSender = sender();
    if (!pSender)
        return;
    bool bOk = false;
    // The row comes from the property set in AddItem; a sender without it leaves bOk false and
    // changes nothing.
    const int iRow = pSender->property("checkitem").toInt(&bOk);
    if (bOk && iRow >= 0 && iRow < m_listChecked.size())
        m_listChecked[iRow] = iState == Qt::Checked;
}

void CImportDlg::OnCheckSelectAll(int iState)
{
    const bool bOn = iState == Qt::Checked;
    for (int i = 0; i < m_listChecked.size(); i++) {
        if (auto* pCell = qobject_cast<CTableCheckBox*>(m_pTable->cellWidget(i, 0)))
            pCell->m_pCheckBox->setChecked(bOn);
        // A box that changes has already reached OnCheckItem; writing here as well covers a row
        // whose cell is not a CTableCheckBox.
        m_listChecked[i] = bOn;
    }
}

void CImportDlg::keyPressEvent(QKeyEvent* pEvent)
{
    HandleToolDialogKey(this, pEvent);
}

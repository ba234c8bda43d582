/*
 * Presents default effects as ticked table rows and keeps the caller's check lists in step with
 * the ticks. InitTable walks the four lists and, through the group methods, has AddRow build each
 * row. Every check box carries its index in its group's list and is connected to that group's
 * slot, so a click finds its way back to the right entry through SetCheck. The lists must be
 * filled before InitTable and hold the answer afterwards.
 */
#include "mainwindow/AddEffectsDlg.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "frame/OBTranslate.h"
#include "mainwindow/DefaultEffects.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/TableCheckBox.h"
#include "widgets/ToolDialogKeys.h"

namespace {

// Enough rows for every default effect the dialog can offer.
constexpr int MAX_ROWS = 36;
// AddRow stores the list index under this name and SetCheck reads it back, so both must use the
// same key.
constexpr char CHECK_PROPERTY[] = "checkeffect";

} // namespace

CAddEffectsDlg::CAddEffectsDlg(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setWindowTitle(GetOBWord(95));

    auto* label = new QLabel(GetOBWord(394), this);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedHeight(30);
    // Never narrower than the question (longer in some languages than in others).
    setMinimumSize(std::max(360, label->sizeHint().width() + 8), 400);

    pTable = new QTableWidget(0, 3, this);
    pTable->setHorizontalHeaderLabels({QString(), GetOBWord(1), GetOBWord(125)});
    pTable->verticalHeader()->hide();
    pTable->verticalHeader()->setDefaultSectionSize(20);
    pTable->verticalHeader()->setMinimumSectionSize(20);
    QHeaderView* header = pTable->horizontalHeader();
    header->setHighlightSections(false);
    header->setStretchLastSection(true);
    header->setDefaultSectionSize(200);
    header->setMinimumSectionSize(21);
    pTable->setColumnWidth(0, 21);

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(label);
    layout->addWidget(pTable);
    layout->addWidget(buttons);
}

// Rows are made in a fixed group order. The table starts at 36 rows, which covers 14 preset, 7
// trichro, 5 matrix and 10 pan/tilt names, and is cut to the used number at the end.
void CAddEffectsDlg::InitTable()
{
    pTable->setRowCount(MAX_ROWS);
    int row = 0;
    // Both limits matter: the list is filled by the caller and may be shorter or longer than the
    // name table.
    for (int i = 0; i < presetChecks.size() && i < NB_PRESET_EFFECTS; ++i)
        if (presetChecks.at(i))
            AddPresetEffect(row, i, PRESET_EFFECTS[i]);
    for (int i = 0; i < trichroChecks.size() && i < NB_TRICHRO_EFFECTS; ++i)
        if (trichroChecks.at(i))
            AddTrichroEffect(row, i, TRICHRO_EFFECTS[i]);
    for (int i = 0; i < matrixChecks.size() && i < NB_MATRIX_EFFECTS; ++i)
        if (matrixChecks.at(i))
            AddMatrixEffect(row, i, MATRIX_EFFECTS[i]);
    for (int i = 0; i < panTiltChecks.size() && i < NB_PANTILT_EFFECTS; ++i)
        if (panTiltChecks.at(i))
            AddPanTiltEffect(row, i, PANTILT_EFFECTS[i]);
    // Removes the unused rows: with three true entries, row is 3 here and the other 33 disappear.
    pTable->setRowCount(row);
}

void CAddEffectsDlg::AddPresetEffect(int& row, int index, const QString& name)
{
    AddRow(row, index, name, QStringLiteral("Preset"), &CAddEffectsDlg::OnCheckPresetEffect);
}

void CAddEffectsDlg::AddTrichroEffect(int& row, int index, const QString& name)
{
    AddRow(row, index, name, QStringLiteral("Trichro"), &CAddEffectsDlg::OnCheckTrichroEffect);
}

void CAddEffectsDlg::AddMatrixEffect(int& row, int index, const QString& name)
{
    AddRow(row, index, name, QStringLiteral("Matrix"), &CAddEffectsDlg::OnCheckMatrixEffect);
}

void CAddEffectsDlg::AddPanTiltEffect(int& row, int index, const QString& name)
{
    AddRow(row, index, name, QStringLiteral("Pan Tilt"), &CAddEffectsDlg::OnCheckPanTiltEffect);
}

void CAddEffectsDlg::AddRow(int& row, int index, const QString& name, const QString& group,
                            void (CAddEffectsDlg::*slot)(int))
{
    // Lets the group methods be called without InitTable, when the table still has no rows.
    if (row >= pTable->rowCount())
        pTable->setRowCount(row + 1);
    auto* check = new QCheckBox;
    // Ticked before the signal is connected, so building a row does not call the slot.
    check->setChecked(true);
    // This is the index in the group's list, not the table row. The two differ as soon as an entry
    // is skipped or an earlier group has rows.
    check->setProperty(CHECK_PROPERTY, index);
    connect(check, &QCheckBox::stateChanged, this, slot);
    pTable->setCellWidget(row, 0, new CTableCheckBox(check));
    auto* nameItem = new QTableWidgetItem(name);
    // Enabled alone leaves out the editable and selectable flags, so the text is read-only.
    nameItem->setFlags(Qt::ItemIsEnabled);
    pTable->setItem(row, 1, nameItem);
    auto* groupItem = new QTableWidgetItem(group);
    groupItem->setFlags(Qt::ItemIsEnabled);
    pTable->setItem(row, 2, groupItem);
    ++row;
    bHasRows = true;
}

// Depends on sender(), so it works only while a slot runs in answer to a check box. A direct call
// of the slot finds no sender and changes nothing.
void CAddEffectsDlg::SetCheck(QList<bool>& checks, int state)
{
    const QObject* check = sender();
    if (!check)
        return;
    bool ok = false;
    // A sender without the property converts to 0 with ok false; without the ok test, entry 0
    // would be changed by mistake.
    const int index = check->property(CHECK_PROPERTY).toInt(&ok);
    if (ok && index >= 0 && index < checks.size())
        checks[index] = state == Qt::Checked;
}

void CAddEffectsDlg::OnCheckPresetEffect(int state) { SetCheck(presetChecks, state); }
void CAddEffectsDlg::OnCheckTrichroEffect(int state) { SetCheck(trichroChecks, state); }
void CAddEffectsDlg::OnCheckMatrixEffect(int state) { SetCheck(matrixChecks, state); }
void CAddEffectsDlg::OnCheckPanTiltEffect(int state) { SetCheck(panTiltChecks, state); }

void CAddEffectsDlg::keyPressEvent(QKeyEvent* event)
{
    HandleToolDialogKey(this, event);
}

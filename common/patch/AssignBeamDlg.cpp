/*
 * Wraps the beam grid in a scroll area above OK and Cancel, and derives the dialog's fixed size
 * from the grid's.
 */
#include "patch/AssignBeamDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "patch/AssignBeamWnd.h"
#include "widgets/CustomButtonBox.h"

CAssignBeamDlg::CAssignBeamDlg(COBProfile* profile, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_pGrid(new CAssignBeamWnd(profile)), m_pArea(new QScrollArea(this))
{
    setWindowTitle(GetOBWord(94));
    m_pArea->setWidgetResizable(true);
    m_pArea->setAlignment(Qt::AlignCenter);
    m_pArea->setWidget(m_pGrid);
    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 4, 0, 4);
    row->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pArea);
    layout->addLayout(row);
    // The grid fixed its own size in its constructor, so its width and height are final here. One
    // beam and five channels give a grid of 361 × 121 and a dialog of 401 × 205; bigger grids stop
    // at 600 × 400 and scroll.
    setFixedSize(std::min(m_pGrid->width() + 40, 600), std::min(m_pGrid->height() + 84, 400));
}

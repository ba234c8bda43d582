/*
 * Offers the areas that can receive a removed area's scenes, leaving that area out, and turns the
 * chosen combo row back into an area index. The skip in the constructor and the shift in
 * GetSelectedArea must stay in step. The dialog only reports the choice; it moves no scene itself.
 */
#include "mainwindow/SelectAreaDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/OBHelpers.h"

namespace orbena {

CSelectAreaDlg::CSelectAreaDlg(int area, int nbAreas, QWidget* parent)
    : QDialog(parent, Qt::Tool), pAreas(new QComboBox(this)), pButtons(CreateDialogButtonBox(true, true, false)),
      m_area(area)
{
    setWindowTitle(GetOBWord(71));
    auto* question = new QLabel(GetOBWord(670), this);
    auto* zone = new QLabel(GetOBWord(623) + QStringLiteral(" :"), this);
    for (int i = 0; i < nbAreas && i < 5; ++i)
        if (i != area)
            pAreas->addItem(g_strArea[i]);
    pAreas->setFixedWidth(60);
    connect(pButtons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(pButtons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addStretch();
    row->addWidget(zone);
    row->addWidget(pAreas);
    row->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 0, 4);
    layout->addWidget(question);
    layout->addLayout(row);
    layout->addWidget(pButtons);
    // A longer question (another language, a larger font) widens the dialog.
    FixSizeAtLeast(this, QSize(300, 100));
}

int CSelectAreaDlg::GetSelectedArea() const
{
    const int index = pAreas->currentIndex();
    // Rows from the removed area on sit one below their area: removing 1 of 4 lists 0, 2, 3, so
    // row 1 gives area 2. An empty list has row -1, which comes back as -1.
    return index < m_area ? index : index + 1;
}

} // namespace orbena

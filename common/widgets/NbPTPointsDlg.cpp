/*
 * Lets the user pick a number of points and stores it in a pan/tilt effect. The member `points` is
 * the single result: the number control updates it through OnNumPtsChanged, and a number button
 * sets it and accepts at once. AskPoints reads it after the dialog closes and writes to the effect
 * only on acceptance.
 */
#include "widgets/NbPTPointsDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVariant>
#include <QVBoxLayout>

#include "effects/Effect.h"
#include "effects/PanTiltShapes.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/GetNumberCtrl.h"
#include "widgets/OBBoxHook.h"

CNbPTPointsDlg::CNbPTPointsDlg(const QString& title, int points, QWidget* parent)
    : QDialog(parent, Qt::Tool), points(points)
{
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(400, 160);
    numberCtrl = new CGetNumberCtrl(2, 19, points, this);
    connect(numberCtrl, &CGetNumberCtrl::valueChanged, this, &CNbPTPointsDlg::OnNumPtsChanged);
    auto* grid = new QGridLayout;
    for (int n = 2; n <= 19; n++) {
        auto* button = new QPushButton(QString::number(n), this);
        // OnButtonPressed reads the number back from this property, so one slot serves all the
        // buttons.
        button->setProperty("points", n);
        connect(button, &QPushButton::pressed, this, &CNbPTPointsDlg::OnButtonPressed);
        // Six buttons to a row: 2 lands at row 0, column 0, 9 at row 1, column 1, and 19 at row 2,
        // column 5, which fills the grid.
        grid->addWidget(button, (n - 2) / 6, (n - 2) % 6);
        buttons.append(button);
    }
    CCustomButtonBox* box = CreateDialogButtonBox(true, true, false);
    connect(box->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(box->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    layout->addStretch();
    auto* number = new QHBoxLayout;
    number->addStretch();
    number->addWidget(numberCtrl);
    number->addStretch();
    layout->addLayout(number);
    layout->addStretch();
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(box);
}

void CNbPTPointsDlg::OnNumPtsChanged(int value)
{
    points = value;
}

void CNbPTPointsDlg::OnButtonPressed()
{
    // sender() is null when the slot is called directly; `points` then keeps its value and the
    // dialog is still accepted.
    if (QObject* button = sender())
        points = button->property("points").toInt();
    accept();
}

bool CNbPTPointsDlg::AskPoints(CPanTiltEffect& effect, QWidget* parent)
{
    const QString title = ShapeTitle(effect.shapeType);
    CNbPTPointsDlg dlg(title, ProposedPoints(effect.shapeType), parent);
    if (RunOBBox(dlg, {OB_BOX_DIALOG, title, QString()}) != QDialog::Accepted)
        return false;
    // The chosen number passes through the shape's own rule, so the effect may receive a different
    // one from that picked.
    effect.nbControls = AcceptedPoints(effect.shapeType, dlg.points);
    return true;
}

/*
 * Keeps a colour picker and a gradient bar on the same colour. A change in the picker recolours
 * the bar's selection, and a selection in the bar sets the wheel silently, so that it does not
 * come back as a new change. The dialog stores no colour itself.
 */
#include "patch/ColorDimmerDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "patch/ColorCircle.h"
#include "patch/ColorPicker.h"
#include "patch/GradientColorCtrl.h"
#include "widgets/CustomButtonBox.h"

CColorDimmerDlg::CColorDimmerDlg(const QColor& low, const QColor& high, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_pPicker(new CColorPicker(false, false, this)),
      m_pBar(new CGradientColorCtrl(low, high, this))
{
    setWindowTitle(QStringLiteral("Color Dimmer"));
    // The picker's minimum width is 400 without a white slider, which leaves at most 42 of the 442
    // pixels for the bar.
    setFixedSize(442, 350);
    m_pPicker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(m_pPicker, &CColorPicker::colorChanged, this, &CColorDimmerDlg::OnColorChanged);
    connect(m_pBar, &CGradientColorCtrl::selChanged, this, &CColorDimmerDlg::OnSelChanged);
    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    // Bound to `pressed`, so the dialog closes when the button goes down, not when it is released.
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(m_pPicker);
    top->addWidget(m_pBar);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(4, 4, 0, 4);
    bottom->addWidget(buttons);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(top);
    column->addStretch(1);
    column->addLayout(bottom);

    OnSelChanged(high);
}

void CColorDimmerDlg::OnColorChanged(unsigned char r, unsigned char g, unsigned char b, unsigned char)
{
    m_pBar->SetSelectedColor(QColor(r, g, b));
}

void CColorDimmerDlg::OnSelChanged(const QColor& color)
{
    m_pPicker->GetWheel()->SetColor(color, true);
}

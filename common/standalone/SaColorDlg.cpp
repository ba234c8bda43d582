/*
 * Shows a colour picker over OK and Cancel and passes the starting colour and each later change to
 * the show as a preview. The colour handed in is only read, and no reference to it is kept.
 */
#include "standalone/SaColorDlg.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "devices/SaShow.h"
#include "frame/OBColor.h"
#include "standalone/SaColorPicker.h"
#include "widgets/CustomButtonBox.h"

CSaColorDlg::CSaColorDlg(COBColor& colour, QWidget* parent) : QDialog(parent), m_picker(CreateSaColorPicker(this))
{
    setWindowTitle(QStringLiteral("Color"));
    // The live preview starts from the colour being edited.
    if (pSaShow)
        pSaShow->SetSaColor(colour);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A factory that has been set may return null; the dialog then has just its buttons.
    if (m_picker) {
        m_picker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        // Set before the signal is connected, so the starting colour cannot come back as a change.
        m_picker->SetColor(colour);
        connect(m_picker, &CSaColorPicker::colorChanged, this, &CSaColorDlg::OnColorChanged);
        layout->addWidget(m_picker);
    }
    layout->addStretch();
    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    buttons->setContentsMargins(4, 4, 0, 4);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The extra 40 pixels are for the button row: without a picker the dialog is 200 by 40.
    const QSize picker = m_picker ? m_picker->sizeHint() : QSize(200, 0);
    setFixedSize(picker.width(), picker.height() + 40);
}

void CSaColorDlg::OnColorChanged(unsigned char ucR, unsigned char ucG, unsigned char ucB, unsigned char ucW)
{
    if (pSaShow)
        pSaShow->SetSaColor(COBColor(ucR, ucG, ucB, ucW));
}

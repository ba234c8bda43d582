/*
 * Builds a dialog around one combo of network interfaces and keeps their addresses in a list
 * parallel to its rows. The Ok and Cancel buttons only set the dialog's result; GetIp() looks the
 * current row up in that list whenever it is asked, also after the dialog has closed.
 */
#include "options/GetNiDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "options/InterfaceCombo.h"
#include "widgets/CustomButtonBox.h"

namespace {
enum { WORD_NETWORK_INTERFACE = 433, WORD_SELECT_INTERFACE = 434 };
}

CGetNiDlg::CGetNiDlg(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setWindowTitle(GetOBWord(WORD_NETWORK_INTERFACE));
    setFixedSize(400, 120);

    auto* label = new QLabel(GetOBWord(WORD_SELECT_INTERFACE) + " :", this);
    m_pInterfaces = new QComboBox(this);
    m_listAddresses = FillInterfaceCombo(m_pInterfaces);
    // The index -1 selects nothing when no interface was found, and GetIp() then returns an empty
    // text.
    m_pInterfaces->setCurrentIndex(m_listAddresses.isEmpty() ? -1 : 0);

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(label);
    layout->addWidget(m_pInterfaces);
    layout->addStretch();
    layout->addWidget(buttons);
}

QString CGetNiDlg::GetIp() const
{
    return InterfaceAddress(m_listAddresses, m_pInterfaces->currentIndex());
}

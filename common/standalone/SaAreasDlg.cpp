/*
 * Wraps the areas editor in a scroll area with OK and Cancel below. The editor writes into pSaShow
 * while the user works, so the constructor first copies the five ends to m_saved. OK merely marks
 * the project modified and closes, while reject() copies the ends back.
 */
#include "standalone/SaAreasDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "devices/SaShow.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "standalone/SaAreasWnd.h"
#include "standalone/SaWarningWnd.h"
#include "widgets/CustomButtonBox.h"

CSaAreasDlg::CSaAreasDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(GetOBWord(663));
    setMinimumHeight(270);
    // Before the window runs InitSaAreas: Cancel puts back what the show held, unset ends too.
    for (int i = 0; i < 5; ++i)
        m_saved[i] = pSaShow ? pSaShow->GetSaAreaEnd(i) : -1;
    // Created without a parent; the scroll area takes ownership in setWidget().
    m_wnd = new CSaAreasWnd;
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_wnd);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 4, 0, 4);
    // m_warning stays null when the show raises no multi-zone warning.
    if (pSaShow && pSaShow->GetSaMultiZoneWarning()) {
        m_warning = new CSaWarningWnd(this);
        row->addWidget(m_warning);
    }
    row->addStretch();
    m_buttons = CreateDialogButtonBox(true, true, false);
    row->addWidget(m_buttons);
    connect(m_buttons->m_pOk, &QPushButton::pressed, this, &CSaAreasDlg::OnOk);
    connect(m_buttons->m_pCancel, &QPushButton::pressed, this, &CSaAreasDlg::OnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(scroll);
    layout->addLayout(row);
}

QSize CSaAreasDlg::sizeHint() const
{
    // Tall enough for the rows and the button row, so the scroll area needs no bars.
    const QSize hint = m_wnd->sizeHint();
    // The 8 is the top and bottom margin of the button row. With an editor 220 high and buttons 30
    // high, below is 6 + 30 + 8 = 44, and 220 + 44 + 4 = 268 is raised to the minimum of 270.
    const int below = layout()->spacing() + m_buttons->sizeHint().height() + 8;
    return QSize(hint.width() + 10, std::max(minimumHeight(), hint.height() + below + 4));
}

void CSaAreasDlg::OnOk()
{
    // The boundaries are already in the show, so there is nothing left to copy.
    MainWndHost().SetModified();
    accept();
}

void CSaAreasDlg::OnCancel() { reject(); }

// Restoring here rather than in OnCancel() also covers Escape and the window's close button, which
// QDialog routes through reject().
void CSaAreasDlg::reject()
{
    if (pSaShow)
        for (int i = 0; i < 5; ++i)
            pSaShow->SetSaAreaEnd(i, m_saved[i]);
    QDialog::reject();
}

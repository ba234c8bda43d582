/*
 * Builds a help window whose fixed-size page sits in a scroll area above two paging buttons. A
 * press moves m_iPage by one within its bounds and calls the virtual UpdatePage, where a subclass
 * can call SetPage to swap text and picture. The constructor shows no page, as a virtual call made
 * there would not reach the subclass, so the first page has to be filled afterwards.
 */
#include "widgets/HelpDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "widgets/SkinManager.h"
#include "widgets/ToolDialogKeys.h"

namespace {

QPushButton* PageButton(QWidget* pParent, int iPicture)
{
    auto* pButton = new QPushButton(pParent);
    pButton->setFlat(true);
    pButton->setFixedSize(32, 32);
    pButton->setIconSize(QSize(32, 32));
    // Push buttons in a dialog are auto-default otherwise, and Enter could press one of them.
    pButton->setAutoDefault(false);
    if (pSkinManager && iPicture < pSkinManager->m_listIcons52.size())
        pButton->setIcon(QIcon(pSkinManager->m_listIcons52.at(iPicture)));
    return pButton;
}

} // namespace

CHelpDlg::CHelpDlg(int nWidth, int nHeight, int nTextHeight, int nPages, QWidget* pParent)
    : QDialog(pParent, Qt::Tool), m_nPages(nPages), m_sizeHint(nWidth, nHeight)
{
    m_pText = new QLabel;
    m_pText->setFixedHeight(nTextHeight);
    m_pText->setFont(QFont("Arial", 12));
    m_pText->setWordWrap(true);
    m_pText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pPicture = new QLabel;
    m_pPicture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_pPrevious = PageButton(this, 0);
    connect(m_pPrevious, &QPushButton::pressed, this, &CHelpDlg::OnPrevious);
    m_pNext = PageButton(this, 1);
    connect(m_pNext, &QPushButton::pressed, this, &CHelpDlg::OnNext);

    auto* pPage = new QWidget;
    auto* pPageLayout = new QVBoxLayout(pPage);
    pPageLayout->setContentsMargins(10, 10, 10, 10);
    pPageLayout->setSpacing(10);
    pPageLayout->addWidget(m_pText);
    pPageLayout->addWidget(m_pPicture);
    // Leaves room for the margins, the spacing, the 32-pixel buttons and a one-pixel scroll frame:
    // 600 by 500 gives a page of 578 by 436.
    pPage->setFixedSize(nWidth - 22, nHeight - 64);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setWidgetResizable(false);
    m_pScrollArea->setWidget(pPage);

    auto* pButtons = new QHBoxLayout;
    pButtons->setContentsMargins(0, 0, 0, 0);
    pButtons->addStretch();
    pButtons->addWidget(m_pPrevious);
    pButtons->addWidget(m_pNext);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(10, 10, 10, 10);
    pLayout->setSpacing(10);
    pLayout->addWidget(m_pScrollArea);
    pLayout->addLayout(pButtons);
}

QSize CHelpDlg::sizeHint() const
{
    return m_sizeHint;
}

void CHelpDlg::OnPrevious()
{
    if (m_iPage > 0) {
        m_iPage--;
        UpdatePage();
    }
}

void CHelpDlg::OnNext()
{
    // Pages count from 0, so with 5 pages the last is 4 and a press there does nothing.
    if (m_iPage < m_nPages - 1) {
        m_iPage++;
        UpdatePage();
    }
}

void CHelpDlg::SetPage(int iEntry, const QString& strPicture)
{
    m_pText->setText(COBTranslate::GetOBHelp(iEntry));
    // A picture that fails to load gives a null pixmap, which blanks the label.
    m_pPicture->setPixmap(QPixmap(QStringLiteral(":/Dravik/Images/Help/") + strPicture));
}

void CHelpDlg::keyPressEvent(QKeyEvent* pEvent)
{
    HandleToolDialogKey(this, pEvent);
}

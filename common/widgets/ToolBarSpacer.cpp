/*
 * Moves its parent window by mouse: the press stores the window and pointer positions, and the
 * moves use them until the release.
 */
#include "widgets/ToolBarSpacer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

CToolBarSpacer::CToolBarSpacer(const QString& strTitle, QWidget* pParent)
    : QWidget(pParent), m_bDragging(false), m_pLabel(nullptr), m_pWindow(pParent)
{
    setFixedHeight(16);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (!strTitle.isEmpty()) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_pLabel = new QLabel(strTitle, this);
        layout->addStretch();
        layout->addWidget(m_pLabel);
        layout->addStretch();
    }
}

void CToolBarSpacer::mousePressEvent(QMouseEvent* event)
{
    // A maximized window stays put: the drag flag is not set, so the moves do nothing.
    if (!m_pWindow || m_pWindow->isMaximized())
        return;
    m_bDragging = true;
    m_ptWindowPos = m_pWindow->pos();
    m_ptPressPos = mapToGlobal(event->localPos().toPoint());
}

void CToolBarSpacer::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging || !m_pWindow)
        return;
    // Measured from the press, not the last move: a window at (100, 50), pressed at (300, 60) with
    // the pointer now at (320, 55), goes to (120, 45).
    m_pWindow->move(m_ptWindowPos + (event->globalPos() - m_ptPressPos));
}

void CToolBarSpacer::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
}

void CToolBarSpacer::mouseDoubleClickEvent(QMouseEvent*)
{
    emit maximize();
}

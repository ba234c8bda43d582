#include "SceneListWnd.h"

#include <QHBoxLayout>
#include <QScrollArea>

#include "SceneList.h"

namespace tasmo {

CSceneListWnd::CSceneListWnd(bool bScene, QWidget* parent) : QWidget(parent)
{
    m_pList = new CSceneList(bScene);
    m_pScroll = new QScrollArea(this);
    m_pScroll->setWidgetResizable(true);
    m_pScroll->setAlignment(Qt::AlignCenter);
    m_pScroll->setWidget(m_pList);
    // The buttons' pens (white and green names and numbers, a light frame) are drawn for the
    // tablet's dark screen, which the other pages let through: the scroll area must not
    // paint its light background over it.
    m_pScroll->setFrameShape(QFrame::NoFrame);
    m_pScroll->viewport()->setAutoFillBackground(false);
    m_pList->setAutoFillBackground(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pScroll);
}

} // namespace tasmo

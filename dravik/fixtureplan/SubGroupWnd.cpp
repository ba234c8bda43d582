/*
 * Builds the panel around the sub-group view, with the tool bar on top and the view scrolling
 * below. A selection update goes to the view first and then to the tools, which are handed the
 * view.
 */
#include "fixtureplan/SubGroupWnd.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include "fixtureplan/SubGroupView.h"
#include "frame/OBTranslate.h"

CSubGroupWnd::CSubGroupWnd(CShow& show, QWidget* parent) : QWidget(parent)
{
    setMinimumWidth(164);
    m_pView = new CSubGroupView(show);
    m_pTitle = new QLabel(GetOBWord(563));
    m_pTitle->setAlignment(Qt::AlignCenter);
    m_pTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The view and the title must exist before Build, which receives both.
    m_Tools.Build(this, m_pView, m_pTitle);
    connect(m_Tools.lock, &QAction::triggered, this, &CSubGroupWnd::lock);

    auto* scroll = new QScrollArea(this);
    // The view fills the viewport but does not shrink below the minimum size it sets itself, so a
    // large grid scrolls.
    scroll->setWidgetResizable(true);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setWidget(m_pView);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(2, 2, 0, 0);
    row->addWidget(scroll);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_Tools.toolBar);
    layout->addLayout(row);
    FitToolBar();
}

void CSubGroupWnd::FitToolBar()
{
    // 164 pixels, or the bar's whole width where the title is longer (a language, a larger
    // desktop font): the title and Lock never go behind the bar's overflow arrow.
    setMinimumWidth(qMax(164, m_Tools.toolBar->sizeHint().width()));
}

void CSubGroupWnd::UpdateGroup()
{
    m_pView->UpdateGroup();
}

void CSubGroupWnd::UpdateSelection()
{
    m_pView->UpdateSelection();
    m_Tools.UpdateSelection(m_pView);
}

void CSubGroupWnd::UpdateLanguage()
{
    m_Tools.UpdateLanguage();
    m_pTitle->setText(GetOBWord(563));
    // Runs after the new words are in, as they can change the bar's size hint: 150 keeps 164, 200
    // widens to 200.
    FitToolBar();
}

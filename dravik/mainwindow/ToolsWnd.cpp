#include "mainwindow/ToolsWnd.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/OBScrollArea.h"
#include "widgets/SkinManager.h"
#include "widgets/VTabsWnd.h"

CToolsWnd::CToolsWnd(QWidget* parent) : QWidget(parent)
{
    pTabsWnd = new CVTabsWnd(this);
    pAddTimeLineBtn = new QPushButton(this);
    pAddTimeLineBtn->setFlat(true);
    if (pSkinManager)
        pAddTimeLineBtn->setIcon(QIcon(pSkinManager->m_listIcons32.value(10)));
    pAddTimeLineBtn->setIconSize(QSize(32, 32));
    pAddTimeLineBtn->setFixedSize(pTabsWnd->minimumWidth() > 0 ? pTabsWnd->minimumWidth() : pTabsWnd->sizeHint().width(),
                                  39);
    pAddTimeLineBtn->hide();
    pScrollArea = new COBScrollArea(this);
    pScrollArea->setWidgetResizable(true);

    auto* tabs = new QVBoxLayout;
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(0);
    tabs->addWidget(pTabsWnd, 1);
    tabs->addWidget(pAddTimeLineBtn);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(tabs);
    layout->addWidget(pScrollArea);
    setMinimumHeight(382);
}

QWidget* CToolsWnd::SetWnd(QWidget* wnd, Qt::Alignment alignment, Qt::ScrollBarPolicy policy)
{
    QWidget* old = TakeWnd();
    pScrollArea->setWidget(wnd);
    pScrollArea->setAlignment(alignment);
    pScrollArea->setHorizontalScrollBarPolicy(policy);
    return old;
}

QWidget* CToolsWnd::TakeWnd()
{
    QWidget* old = pScrollArea->takeWidget();
    if (old) {
        // The pane keeps the tool it takes out (hidden), so a tool that is not docked when
        // the main window closes goes with it instead of living on as a stray window.
        old->hide();
        old->setParent(this);
    }
    return old;
}

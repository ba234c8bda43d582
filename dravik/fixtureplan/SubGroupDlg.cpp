/*
 * Hosts a sub-group view in a scroll area under the shared tool bar, as a tool window. Updates
 * from the owner are passed on to the view and the bar, while the Lock command goes the other way,
 * as a signal the owner answers by changing the panel's form.
 */
#include "fixtureplan/SubGroupDlg.h"

#include <QAction>
#include <QLabel>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include "fixtureplan/SubGroupView.h"
#include "frame/OBTranslate.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/SkinManager.h"
#include "widgets/ToolBarSpacer.h"

CSubGroupDlg::CSubGroupDlg(CShow& show, QWidget* parent) : QDialog(parent, Qt::Tool), m_show(show)
{
    setMinimumSize(162, 100);
    m_pView = new CSubGroupView(show);
    m_pTitle = new CToolBarSpacer(QStringLiteral("Sub-groups"));
    // Build connects the bar's commands to the view and places the title in the bar, so both must
    // exist by now.
    m_Tools.Build(this, m_pView, m_pTitle);
    connect(m_Tools.lock, &QAction::triggered, this, &CSubGroupDlg::lock);
    m_pClose = m_Tools.toolBar->addAction(pSkinManager ? QIcon(pSkinManager->m_listIcons16.value(149)) : QIcon(),
                                          GetOBWord(10));
    connect(m_pClose, &QAction::triggered, this, &QDialog::close);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setAlignment(Qt::AlignCenter);
    // The view was made without a parent; the scroll area takes ownership of it here.
    scroll->setWidget(m_pView);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_Tools.toolBar);
    layout->addWidget(scroll);
}

void CSubGroupDlg::UpdateGroup()
{
    m_pView->UpdateGroup();
}

void CSubGroupDlg::UpdateSelection()
{
    // The view goes first, because the tool bar enables Remove from the view's m_bAnySelected.
    m_pView->UpdateSelection();
    m_Tools.UpdateSelection(m_pView);
}

void CSubGroupDlg::UpdateLanguage()
{
    m_Tools.UpdateLanguage();
    // The group's name is read at the time of this call, and is left empty without a current
    // group.
    const QString title =
        GetOBWord(563) + QStringLiteral(" : ") + (m_show.curGroup ? m_show.curGroup->name : QString());
    if (m_pTitle->m_pLabel)
        m_pTitle->m_pLabel->setText(title);
    setWindowTitle(title);
}

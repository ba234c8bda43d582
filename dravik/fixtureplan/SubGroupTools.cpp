/*
 * Creates the panel's tool bar and ties its commands to a sub-group view, so each host gets the
 * same behaviour. Build must run first, since the update methods use the actions it makes. After
 * that the host calls UpdateSelection once the view is up to date, and UpdateLanguage when the
 * words change.
 */
#include "fixtureplan/SubGroupTools.h"

#include <QAction>
#include <QToolBar>

#include "fixtureplan/SubGroupView.h"
#include "frame/OBTranslate.h"
#include "show/Group.h"
#include "widgets/SkinManager.h"

namespace {
// Without a skin manager the action gets an empty icon but keeps its text and tool tip.
QAction* MakeAction(QToolBar* bar, int icon, int word)
{
    QAction* action = bar->addAction(pSkinManager ? QIcon(pSkinManager->m_listIcons16.value(icon)) : QIcon(),
                                     GetOBWord(word));
    action->setToolTip(GetOBWord(word));
    return action;
}
}

void SSubGroupTools::Build(QWidget* host, CSubGroupView* view, QWidget* title)
{
    toolBar = new QToolBar(host);
    toolBar->setIconSize(QSize(16, 16));
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (pSkinManager)
        toolBar->setStyleSheet(pSkinManager->m_listStyles.value(3));
    add = MakeAction(toolBar, 20, 454);
    // Add and Remove start disabled, until UpdateSelection finds something for them to act on.
    add->setEnabled(false);
    addSingle = MakeAction(toolBar, 119, 571);
    addFamily = MakeAction(toolBar, 129, 572);
    releaseMode = MakeAction(toolBar, 152, 336);
    releaseMode->setCheckable(true);
    // Set before the connection below, and setChecked does not emit triggered anyway, so showing
    // the present mode cannot switch it.
    releaseMode->setChecked(CSubGroupView::ReleaseMode());
    remove = MakeAction(toolBar, 21, 43);
    remove->setEnabled(false);
    toolBar->addWidget(title);
    lock = MakeAction(toolBar, 15, 108);
    // Lock is left unconnected here, because only the host knows which form to change to.
    QObject::connect(add, &QAction::triggered, view, &CSubGroupView::AddSubGroup);
    QObject::connect(addSingle, &QAction::triggered, view, &CSubGroupView::AddSingleFixtures);
    QObject::connect(addFamily, &QAction::triggered, view, &CSubGroupView::AddFixturesFamily);
    QObject::connect(releaseMode, &QAction::triggered, view, &CSubGroupView::SwitchReleaseMode);
    QObject::connect(remove, &QAction::triggered, view, &CSubGroupView::RemoveSelected);
}

void SSubGroupTools::UpdateSelection(const CSubGroupView* view)
{
    const CGroup* group = view->Group();
    // A view without a group disables Add.
    add->setEnabled(group && !group->selectedFixtures.isEmpty());
    remove->setEnabled(view->m_bAnySelected);
}

void SSubGroupTools::UpdateLanguage()
{
    // The word numbers repeat those given in Build, so a change there must be made here too.
    const std::pair<QAction*, int> words[] = {
        {add, 454}, {addSingle, 571}, {addFamily, 572}, {releaseMode, 336}, {remove, 43}};
    for (const auto& w : words)
        w.first->setToolTip(GetOBWord(w.second));
}

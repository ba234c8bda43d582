/*
 * Stacks a title bar, a column of flat picture buttons and a binding strip, and lets subclasses
 * change pictures by index and open a menu through a replaceable runner.
 */
#include "live/ButtonColumnWnd.h"

#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "pages/PageSkin.h"
#include "widgets/SliderTriggerCtrl.h"

CButtonColumnWnd::CButtonColumnWnd(int nType, const QString& title, const QPixmap& icon, const QList<int>& pictures,
                                   QWidget* parent)
    : CLiveCmdWnd(nType, title, icon, parent)
{
    menuRunner = [](QMenu* menu, const QPoint& pos) { menu->exec(pos); };
    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(10, 10, 10, 10);
    buttons->setSpacing(0);
    // One stretch before the first button and one after each share the spare height equally, so
    // the gaps match.
    buttons->addStretch();
    for (int picture : pictures) {
        auto* button = new QPushButton(this);
        button->setFlat(true);
        button->setFixedSize(80, 70);
        button->setIconSize(QSize(48, 48));
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(QIcon(Picture48(picture)));
        m_listButtons.append(button);
        buttons->addWidget(button);
        buttons->addStretch();
    }
    m_pTriggerCtrl = new CSliderTriggerCtrl(this);
    m_pTriggerCtrl->setFixedHeight(19);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(TitleBar());
    column->addLayout(buttons, 1);
    column->addWidget(m_pTriggerCtrl);
}

QPixmap CButtonColumnWnd::Picture48(int index)
{
    return pSkinManager ? PageSkin::At(pSkinManager->m_listIcons48, index) : QPixmap();
}

void CButtonColumnWnd::SetPicture(int i, int index)
{
    // GetButton returns null for an index outside the list, and the call then does nothing.
    if (QPushButton* button = GetButton(i))
        button->setIcon(QIcon(Picture48(index)));
}

void CButtonColumnWnd::RunMenu(QMenu& menu)
{
    // The default runner blocks in exec until the menu closes, so the caller's menu need not
    // outlive this call.
    menuRunner(&menu, QCursor::pos());
}

#ifndef ORBENA_TOOLBUTTON_H
#define ORBENA_TOOLBUTTON_H

#include <QIcon>
#include <QToolButton>

#include "widgets/SkinManager.h"
#include "widgets/TBButtonStyle.h"

namespace orbena {

// Gives a tool button entry `icon` of the skin's 32-pixel sheet.
inline void SetToolIcon(QToolButton* button, int icon)
{
    if (pSkinManager && icon >= 0 && icon < pSkinManager->m_listIcons32.size())
        button->setIcon(QIcon(pSkinManager->m_listIcons32.at(icon)));
}

// A 40 x 40 button of the tables' tool strips with its 32 x 32 icon, drawn by a tool-button
// style of its own (which goes with it), disabled until the window's first update.
inline QToolButton* MakeToolButton(int icon, const QString& toolTip)
{
    auto* button = new QToolButton;
    button->setFixedSize(40, 40);
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    auto* style = new CTBButtonStyle;
    style->setParent(button);
    button->setStyle(style);
    button->setToolTip(toolTip);
    button->setEnabled(false);
    SetToolIcon(button, icon);
    return button;
}

} // namespace orbena

#endif

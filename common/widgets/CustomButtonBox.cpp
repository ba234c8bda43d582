/*
 * Builds a dialog's button row from three flags. One helper creates, sizes and appends a button,
 * so the order of its calls (Apply, OK, Cancel) is the order on screen, and a button not asked for
 * takes no room.
 */
#include "widgets/CustomButtonBox.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "frame/OBTranslate.h"
#include "widgets/SkinManager.h"

namespace {

// Positions in the skin's 32-pixel icons.
enum { ICON_OK = 20, ICON_CANCEL = 21, ICON_APPLY = 22 };

QPushButton* MakeButton(QWidget* parent, QHBoxLayout* layout, int icon, int word)
{
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setFixedSize(24, 24);
    button->setIconSize(QSize(24, 24));
    // Without a skin, or with an icon list too short for the index, the button stays blank but
    // keeps its tool tip.
    if (pSkinManager && icon < pSkinManager->m_listIcons32.size())
        button->setIcon(QIcon(pSkinManager->m_listIcons32.at(icon)));
    button->setAutoDefault(false);
    button->setDefault(false);
    // A press leaves the keyboard focus where it was, for instance in the field being edited.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(GetOBWord(word));
    layout->addWidget(button);
    return button;
}

} // namespace

CCustomButtonBox::CCustomButtonBox(bool bOk, bool bCancel, bool bApply)
    : QWidget(nullptr), m_pOk(nullptr), m_pCancel(nullptr), m_pApply(nullptr)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 6, 0);
    layout->setSpacing(6);
    layout->addStretch();
    if (bApply)
        m_pApply = MakeButton(this, layout, ICON_APPLY, 161);
    if (bOk)
        m_pOk = MakeButton(this, layout, ICON_OK, 259);
    if (bCancel)
        m_pCancel = MakeButton(this, layout, ICON_CANCEL, 260);
    setFixedHeight(24);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

CCustomButtonBox* CreateDialogButtonBox(bool bOk, bool bCancel, bool bApply)
{
    return new CCustomButtonBox(bOk, bCancel, bApply);
}

/*
 * Fills the list with its single item, then marks that item's data as automatic and sets its four
 * colours to white.
 */
#include "patch/HalfColorAutoList.h"

#include "frame/OBTranslate.h"
#include "patch/PatchSkin.h"

namespace {
enum { WORD_HALF_COLOR_AUTO = 102 };
}

CHalfColorAutoList::CHalfColorAutoList(QWidget* parent)
    : CPresetsList(48, parent)
{
    SetSwatchLook();
    const QPixmap picture = PatchSkinPixmap(pSkinManager ? &pSkinManager->m_listIcons48 : nullptr, 13);
    QIcon icon(picture);
    AddPreset(PRESET_HALF_COLOR, icon, picture, QStringLiteral("Half color"), QString());
    QListWidgetItem* it = item(0);
    it->setData(ROLE_EFFECT, int(EFFECT_AUTO));
    const int white = static_cast<int>(QColor(Qt::white).rgba());
    // Stepping through the roles needs the four colour roles to be consecutive.
    for (int role = ROLE_COLOR1; role <= ROLE_COLOR4; role++)
        it->setData(role, white);
    it->setToolTip(GetOBWord(WORD_HALF_COLOR_AUTO));
}

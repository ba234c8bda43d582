/*
 * Hands minimised controls to the shared strip as plain panels with a picture, and casts them back
 * when a caller or the strip needs the control, its title or its id.
 */
#include "presets/MiniPresetList.h"

#include "fixtures/OBTypes.h"
#include "presets/PresetCtrl.h"
#include "widgets/SkinManager.h"

namespace {

QPixmap CtrlPicture(const CPresetCtrl* pCtrl)
{
    const QString folder = pSkinManager ? pSkinManager->m_strChannelsPath : QString();
    if (pCtrl->IsChannelCtrl())
        return QPixmap(GetChannelIconPath(pCtrl->GetChannelType(), folder));
    return QPixmap(folder + (pCtrl->IsColorCtrl() ? QStringLiteral("RGB.png") : QStringLiteral("XY.png")));
}

} // namespace

void CMiniPresetList::AddPreset(CPresetCtrl* pCtrl)
{
    AddPanel(pCtrl, CtrlPicture(pCtrl));
}

CPresetCtrl* CMiniPresetList::GetPreset(int i) const
{
    // The cast is unchecked, so each panel here must have come in through AddPreset.
    return static_cast<CPresetCtrl*>(Panel(i));
}

QString CMiniPresetList::PanelTitle(const QWidget* panel) const
{
    return static_cast<const CPresetCtrl*>(panel)->GetTitle();
}

int CMiniPresetList::PanelId(const QWidget* panel) const
{
    return static_cast<const CPresetCtrl*>(panel)->GetId();
}

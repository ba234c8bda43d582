/*
 * Hands the base dialog the effects tab's trigger, picture settings and browse folder; Store
 * writes the picture fields back into the show and then calls UpdateEffectsPicture, which must
 * come after the new values.
 */
#include "pages/EffectsOptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "show/Show.h"

namespace {
QString s_effectsFolder;
}

CEffectsOptionsDlg::CEffectsOptionsDlg(CShow& show, QWidget* parent)
    : CTabOptionsDlg(show.effectsTrigger, s_effectsFolder, parent), m_show(show)
{
    Build(nullptr, show.effectsPicturePath, show.effectsPictureMode, show.drawEffectsPicture, QSize(260, 120));
}

void CEffectsOptionsDlg::Store()
{
    m_show.effectsPicturePath = pPictureEdit->text();
    m_show.effectsPictureMode = pModeCombo->currentIndex();
    m_show.drawEffectsPicture = pPictureCheck->isChecked();
    m_show.UpdateEffectsPicture();
}

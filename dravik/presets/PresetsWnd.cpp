/*
 * Shows the presets panel that belongs to the selected fixture profiles and keeps the panels it
 * has built for reuse. m_listKeys and m_listPanels run in parallel, the key at an index being the
 * profile list its panel was built for. UpdateSelection looks for a matching key and builds a
 * panel when none fits; MergeChannels empties a key so that its panel is no longer found. An extra
 * colour picker for effects can share the layout, and its changes go straight to the show.
 */
#include "presets/PresetsWnd.h"

#include <QHBoxLayout>

#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "presets/ColorPresetCtrl.h"
#include "presets/SelPresetsWnd.h"
#include "show/Show.h"

CPresetsWnd::CPresetsWnd(CShow& show, QWidget* pParent)
    : QWidget(pParent), m_show(show)
{
    m_link.Install(show.links.lifetime, show.links.presetsWnd, static_cast<IPresetsWnd*>(this));
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
}

CPresetsWnd::~CPresetsWnd()
{
    // Deletes the panels while this object's members still exist, rather than leaving them to the
    // base class's child cleanup.
    Release();
}

bool CPresetsWnd::SameKey(const QList<CFixtureProfile*>& a, const QList<CFixtureProfile*>& b)
{
    if (a.size() != b.size())
        return false;
    // Compared position by position, so the same profiles in another order make a different key. A
    // null entry in the first list matches just a null one in the second.
    for (int i = 0; i < a.size(); i++)
        if (a[i] != b[i] && !(a[i] && a[i]->IsSameProfile(b[i])))
            return false;
    return true;
}

void CPresetsWnd::ShowPanel(CSelPresetsWnd* pPanel)
{
    m_pCurrent = pPanel;
    m_pLayout->addWidget(pPanel);
    pPanel->show();
    // Refreshed after showing, as a panel taken from the cache may have missed selection changes
    // while hidden.
    pPanel->UpdateSelection();
}

void CPresetsWnd::UpdateSelection()
{
    const QList<CFixtureProfile*>& profiles = m_show.selection.profiles;
    if (profiles.isEmpty()) {
        ClearSelection();
        return;
    }
    for (int i = 0; i < m_listKeys.size(); i++) {
        if (!SameKey(m_listKeys[i], profiles))
            continue;
        if (m_listPanels[i] == m_pCurrent) {
            // The right panel is already showing, so it is refreshed in place without being taken
            // out of the layout.
            m_pCurrent->UpdateSelection();
        } else {
            ClearSelection();
            ShowPanel(m_listPanels[i]);
        }
        return;
    }
    ClearSelection();
    auto* panel = new CSelPresetsWnd(this);
    connect(panel, &CSelPresetsWnd::mergeChannels, this, &CPresetsWnd::MergeChannels);
    panel->AddPresets();
    // Key and panel are appended together to keep both lists aligned.
    m_listKeys.append(profiles);
    m_listPanels.append(panel);
    ShowPanel(panel);
}

void CPresetsWnd::ClearSelection()
{
    if (!m_pCurrent)
        return;
    // The panel leaves the layout and is hidden but not deleted; it stays in m_listPanels for the
    // next matching selection.
    m_pLayout->removeWidget(m_pCurrent);
    m_pCurrent->HideOffsetWnds();
    m_pCurrent->hide();
    m_pCurrent = nullptr;
}

void CPresetsWnd::Release()
{
    // Comes first, so that m_pCurrent does not point to a panel deleted below.
    ClearSelection();
    m_listKeys.clear();
    qDeleteAll(m_listPanels);
    m_listPanels.clear();
}

ISelPresetsWnd* CPresetsWnd::GetSelPresetsWnd()
{
    return m_pCurrent;
}

void CPresetsWnd::MergeChannels(obChannelType eType, bool bMerge)
{
    // An emptied key's panel goes now: the merge that emptied it has long returned.
    for (int i = m_listKeys.size() - 1; i >= 0; i--)
        if (m_listKeys[i].isEmpty()) {
            // Walking from the end keeps the remaining indexes valid, and both lists lose the same
            // position.
            m_listKeys.removeAt(i);
            delete m_listPanels.takeAt(i);
        }
    // Taken after the removals, which shift indexes, and before ClearSelection, which sets
    // m_pCurrent to null.
    const int current = m_listPanels.indexOf(m_pCurrent);
    if (current < 0)
        return;
    ClearSelection();
    for (CFixtureProfile* profile : qAsConst(m_listKeys[current])) {
        const COBMode* mode = profile ? profile->GetCurrentMode() : nullptr;
        if (!mode)
            continue;
        for (COBChannel* c : mode->channels)
            if (c->type == eType)
                c->common = bMerge;
        // Follows the flag changes, so the profile sets up its channels with the new merge state.
        profile->InitChannels();
    }
    // The old panel stays until the next merge: its control's signal may still be running.
    m_listKeys[current].clear();
    // An empty key cannot match a selection that has profiles. With keys [A] and [B] and B
    // current, the keys become [A], [] and a new [B] at index 2, unless an equal key already
    // exists.
    UpdateSelection();
    if (m_pCurrent)
        m_pCurrent->SaveWidgetPositions();
}

IEffectColorPicker* CPresetsWnd::GetEffectColorPicker()
{
    return m_bEffectPickerShown && m_pEffectPicker ? m_pEffectPicker->GetPickerFace() : nullptr;
}

void CPresetsWnd::DisplayEffectColorPicker()
{
    // Takes the picker out of the layout first, so a repeated call does not add it twice.
    ReleaseEffectColorPicker();
    if (!m_pEffectPicker) {
        // Built once, on first use, and then just hidden and shown again. It belongs to no panel,
        // so this window is made its parent.
        m_pEffectPicker = new CColorPresetCtrl(nullptr, COLOR_RGB, 0, false, false, false, nullptr);
        m_pEffectPicker->setParent(this);
        m_pEffectPicker->SetChanMode(4, 4, 4, 4, false);
        m_pEffectPicker->hide();
        m_pFiller = new QWidget(this);
        m_pFiller->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_pFiller->hide();
        connect(m_pEffectPicker, &CColorPresetCtrl::colorChanged, this, &CPresetsWnd::OnColorChanged);
        connect(m_pEffectPicker, &CColorPresetCtrl::channelChanged, this, &CPresetsWnd::OnColorChannelChanged);
    }
    // The current panel has colour controls of its own, so the picker stays hidden and
    // GetEffectColorPicker keeps returning null.
    if (m_pCurrent && !m_pCurrent->ColorCtrls().isEmpty())
        return;
    if (m_pCurrent) {
        // Placed to the left of the panel. Without a panel, the expanding filler takes the space
        // to the right of the picker instead.
        m_pLayout->insertWidget(0, m_pEffectPicker);
        m_pEffectPicker->show();
    } else {
        m_pLayout->addWidget(m_pEffectPicker);
        m_pLayout->addWidget(m_pFiller);
        m_pEffectPicker->show();
        m_pFiller->show();
    }
    if (m_show.links.effectsWnd)
        m_show.links.effectsWnd->SetEffectColorPicker(m_pEffectPicker->GetPickerFace(), COBColor(0, 0, 0, 0), false);
    m_bEffectPickerShown = true;
}

void CPresetsWnd::ReleaseEffectColorPicker()
{
    // The flag is set only after both widgets have been created, so they need no null check below.
    // The filler may not be in the layout, in which case removing it has no effect.
    if (!m_bEffectPickerShown)
        return;
    m_pLayout->removeWidget(m_pEffectPicker);
    m_pLayout->removeWidget(m_pFiller);
    m_pEffectPicker->hide();
    m_pFiller->hide();
    m_bEffectPickerShown = false;
}

void CPresetsWnd::OnColorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG, unsigned char ucMG,
                                 unsigned char ucB, unsigned char ucMB, unsigned char ucW, unsigned char ucMW)
{
    m_show.UpdateMergedColorPresetLevels(ucR, ucMR, ucG, ucMG, ucB, ucMB, ucW, ucMW, false);
}

void CPresetsWnd::OnColorChannelChanged(int iChan, unsigned char ucLevel, unsigned char ucMLevel)
{
    m_show.UpdateMergedColorChannelLevels(iChan, ucLevel, ucMLevel, false);
}

void CPresetsWnd::UpdateLanguage()
{
    // Hidden panels are included, since they can be shown again without being rebuilt.
    for (CSelPresetsWnd* panel : qAsConst(m_listPanels))
        panel->UpdateLanguage();
}

/*
 * Hosts the level panel of the selected fixtures in a scroll area and decides when its controls
 * are rebuilt and when they are only refreshed. UpdateSelection makes that choice by comparing the
 * first selected fixture's profile with the one remembered in m_pProfile, then has the panel read
 * levels and triggers. UpdateShow forgets that profile and empties the panel, so the next
 * selection builds from scratch. The remaining update, activ-mode and key calls go straight to the
 * panel, which exists from construction on.
 */
#include "liveboard/PresetsWnd.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QVBoxLayout>

#include "engine/Show.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "liveboard/DmxPresetsWnd.h"
#include "widgets/OBScrollArea.h"

namespace orbena {

CPresetsWnd::CPresetsWnd(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CPresetsWndClass"));
    resize(400, 300);
    setBaseSize(400, 300);
    setWindowTitle(QCoreApplication::translate("CPresetsWndClass", "CPresetsWnd"));
    // Wins over the height of 300 set above: Qt enlarges a widget that is smaller than its new
    // minimum.
    setMinimumHeight(334);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pScrollArea = new COBScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignLeft);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pDmxPresetsWnd = new CDmxPresetsWnd(m_pScrollArea);
    // The scroll area takes ownership of the panel here, so it must not be deleted separately.
    m_pScrollArea->setWidget(m_pDmxPresetsWnd);
    layout->addWidget(m_pScrollArea);
    QMetaObject::connectSlotsByName(this);
}

// Builds controls only when the first profile differs, which spares the panel a rebuild when
// another fixture of the same kind is picked. An empty selection has no profile, so it never
// counts as the same and clears the panel.
void CPresetsWnd::UpdateSelection()
{
    if (!pShow)
        return;
    const CFixture* first = pShow->selFixtures.value(0);
    CFixtureProfile* profile = first ? static_cast<CFixtureProfile*>(first->profile) : nullptr;
    // Compared by name and mode, not by pointer, so separate profile objects describing the same
    // fixture share the controls. This reads through m_pProfile, so a remembered profile must
    // still exist at this point.
    const bool same = profile && m_pProfile && profile->GetName() == m_pProfile->GetName() &&
                      profile->currentMode == m_pProfile->currentMode;
    const bool any = pShow->selTrichro || pShow->selMasterTrichro || pShow->selPanTilt || pShow->selMasterPanTilt ||
                     pShow->selOther || pShow->selDimmer || pShow->selMasterDimmer;
    if (!same) {
        // A profile is remembered only with the controls built for it: a selection that gave
        // nothing (fixtures sharing no family) must not keep the next one of the same first
        // profile from building its controls.
        m_pProfile = any ? profile : nullptr;
        m_pDmxPresetsWnd->Clear();
        if (any)
            m_pDmxPresetsWnd->AddPresets();
    } else if (!any) {
        return;
    }
    // Comes after any rebuild, so freshly made controls show the show's levels and triggers at
    // once.
    m_pDmxPresetsWnd->UpdateDmxLevels();
    m_pDmxPresetsWnd->UpdateTriggers();
    if (pShow->mainWndFlags.programsMode && !pShow->selFixtures.isEmpty())
        m_pDmxPresetsWnd->UpdateActivChannels();
}

void CPresetsWnd::UpdateShow()
{
    // The profile belongs to someone else and may not outlive the old project or patch; dropping
    // the pointer keeps UpdateSelection from reading it and forces a rebuild.
    m_pProfile = nullptr;
    m_pDmxPresetsWnd->Clear();
    m_pDmxPresetsWnd->ReleasePresetsWnd();
}

void CPresetsWnd::UpdateLanguage() { m_pDmxPresetsWnd->UpdateLanguage(); }

void CPresetsWnd::UpdateDisplayMode() { m_pDmxPresetsWnd->UpdateDisplayMode(); }

void CPresetsWnd::UpdateDmxLevels() { m_pDmxPresetsWnd->UpdateDmxLevels(); }

void CPresetsWnd::UpdateActivChannels() { m_pDmxPresetsWnd->UpdateActivChannels(); }

void CPresetsWnd::ShowActivMode() { m_pDmxPresetsWnd->ShowActivMode(); }

void CPresetsWnd::HideActivMode() { m_pDmxPresetsWnd->HideActivMode(); }

bool CPresetsWnd::OnKeyPressed(int key, bool ctrl) { return m_pDmxPresetsWnd->OnKeyPressed(key, ctrl); }

// Qt clamps the value to the bar's current range, so a saved position can be restored only once
// the panel has its full width.
void CPresetsWnd::SetScrollPos(int pos)
{
    if (QScrollBar* bar = m_pScrollArea->horizontalScrollBar())
        bar->setValue(pos);
}

int CPresetsWnd::GetScrollPos() const
{
    const QScrollBar* bar = m_pScrollArea->horizontalScrollBar();
    return bar ? bar->value() : 0;
}

} // namespace orbena

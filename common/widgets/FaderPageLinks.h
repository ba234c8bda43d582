#ifndef FADERPAGELINKS_H
#define FADERPAGELINKS_H

#include <QVector>

#include "fixtures/FaderPage.h"

// The links the patch gives the faders of a channel-faders page, in either program: the
// fader of a 16-bit channel's other byte (`m_pPartner`), the colour group its strip mixes
// (`m_pPresetCtrl`) and the faders of the group (`m_listLinked`), cleared by the faders'
// Reset before. `page.FaderAt(position)` answers a fader, null past the page.
template <typename Page>
void LinkPageFaders(const Page& page, const QVector<SFaderPageEntry>& entries)
{
    for (int i = 0; i < entries.size(); ++i) {
        auto* fader = page.FaderAt(i);
        if (!fader)
            return;
        const SFaderPageEntry& entry = entries.at(i);
        if (entry.partner >= 0)
            fader->m_pPartner = page.FaderAt(entry.partner);
        fader->m_pPresetCtrl->SetColorGroup(entry);
        for (int other : entry.linked)
            if (auto* linked = page.FaderAt(other))
                fader->m_listLinked.append(linked);
    }
}

#endif

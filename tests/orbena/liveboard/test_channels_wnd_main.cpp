// The channel faders window as the real main window builds it: the engine's slot filled by
// its page, "NbChannels" read at the start, the main window's refreshes reaching the faders
// and a fader's trigger button going through the main window's faders host.

#include <QTabWidget>
#include <QTest>

#include "engine/Show.h"
#include "liveboard/ChannelsWnd.h"
#include "liveboard/DmxChannelsWnd.h"
#include "liveboard/DmxSliderCtrl.h"
#include "support/windows/OrbenaKit.h"
#include "widgets/SliderTriggerCtrl.h"

using orbena::Orbena;
using OrbenaChannelsMainTest = OrbenaWindowTest;

TEST_F(OrbenaChannelsMainTest, TheMainWindowsFadersTab)
{
    Orbena& w = Started(QString(), false, {QStringLiteral("NbChannels=48")});
    ASSERT_NE(w.pChannelsWnd, nullptr);
    orbena::CDmxChannelsWnd* page = w.pChannelsWnd->Page();
    EXPECT_EQ(w.show.links.dmxChannelsWnd, static_cast<orbena::IDmxChannelsWnd*>(page));
    EXPECT_EQ(page->GetNbFaders(), 48);
    EXPECT_EQ(w.pChannelsWnd->objectName(), QStringLiteral("CChannelsWndClass"));
    EXPECT_EQ(w.pChannelsWnd->minimumHeight(), 260);

    // The main window refreshes the faders while their tab is the one shown.
    w.pPresetsTabWidget->setCurrentIndex(w.pPresetsTabWidget->indexOf(w.pChannelsWnd));
    w.show.sceneDmxLevels[0][5] = 99;
    w.UpdateDmxLevels();
    EXPECT_EQ(page->GetFader(5)->GetValue(), 99);

    // The trigger dialog through the main window: until it binds something, nothing stays.
    ASSERT_NE(w.pChannelsWnd->Host(), nullptr);
    page->GetFader(5)->OnTriggerPressed();
    EXPECT_EQ(w.show.GetChannelTrigger(5, 0), nullptr);
    EXPECT_FALSE(page->GetFader(5)->m_pTriggerCtrl->m_bMidi);
}

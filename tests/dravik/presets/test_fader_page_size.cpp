// The stored page size ("NbChannels") as both the channel-page picker and Dravik's page of
// faders read it: one rule, so the two always agree.

#include <gtest/gtest.h>

#include "frame/IniFile.h"
#include "presets/DmxChannelsWnd.h"
#include "support/windows/FadersKit.h"
#include "widgets/GetNbChannelsCtrl.h"

TEST(FaderPageSize, StoredSizesOutsideThePageAreMendedAlikeInBothPages)
{
    CFadersKit kit;
    const struct {
        int stored, used;
    } cases[] = {{600, 512}, {512, 512}, {64, 64}, {0, 32}, {-5, 32}};
    for (const auto& c : cases) {
        CScopedIniFile ini;
        ini.ini.m_iNbChannels = c.stored;
        EXPECT_EQ(CGetNbChannelsCtrl::StoredPageSize(), c.used) << c.stored;
        CGetNbChannelsCtrl picker(nullptr);
        EXPECT_EQ(picker.m_nChan, c.used) << c.stored;
        CDmxChannelsWnd page(kit.show(), nullptr, 0, nullptr);
        EXPECT_EQ(page.GetNbFaders(), c.used) << c.stored;
    }
}

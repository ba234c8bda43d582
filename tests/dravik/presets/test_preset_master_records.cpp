#include <gtest/gtest.h>

#include <QTest>

#include <functional>

#include "presets/ColorPresetCtrl.h"
#include "presets/MiniPresetList.h"
#include "presets/PanTiltPresetCtrl.h"
#include "show/Group.h"
#include "support/windows/PresetsPanelKit.h"

// A master colour or master pan/tilt control and the beam control of the same number keep
// apart records of where the user put them; a project from before they were told apart
// places both as it did.
namespace {

class PresetMasterRecords : public CPresetsPanelTest
{
protected:
    // Two beams: a master pan/tilt pair driving both, then a pair per beam.
    CFixture* MasterPanTilt()
    {
        return kit.Add("master head", 2, [](COBMode* m) {
            AddTestChannel(m, CHANNEL_PAN, {0, 1});
            AddTestChannel(m, CHANNEL_TILT, {0, 1});
            for (int b = 0; b < 2; ++b) {
                AddTestChannel(m, CHANNEL_PAN, {b});
                AddTestChannel(m, CHANNEL_TILT, {b});
            }
        });
    }
    void Rebuild(CFixture* f)
    {
        wnd.Release();
        Select({f});
    }

    struct SKind
    {
        const char* what;
        std::function<CFixture*(PresetMasterRecords&)> make;
        obChannelType type;
        std::function<CPresetCtrl*(const CSelPresetsWnd*)> master;
        std::function<CPresetCtrl*(const CSelPresetsWnd*)> beam;
    };
    static std::vector<SKind> Kinds()
    {
        return {
            {"colour", [](PresetMasterRecords& t) { return t.MasterColour(); }, CHANNEL_RED,
             [](const CSelPresetsWnd* p) -> CPresetCtrl* { return p->MasterColorCtrls().value(0); },
             [](const CSelPresetsWnd* p) -> CPresetCtrl* { return p->ColorCtrls().value(0); }},
            {"pan/tilt", [](PresetMasterRecords& t) { return t.MasterPanTilt(); }, CHANNEL_PAN,
             [](const CSelPresetsWnd* p) -> CPresetCtrl* { return p->MasterPanTiltCtrls().value(0); },
             [](const CSelPresetsWnd* p) -> CPresetCtrl* { return p->PanTiltCtrls().value(0); }},
        };
    }
};

TEST_F(PresetMasterRecords, MinimisingTheMasterLeavesTheBeamControlWhereItIs)
{
    for (const SKind& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        CFixture* f = kind.make(*this);
        Select({f});
        CPresetCtrl* master = kind.master(Panel());
        CPresetCtrl* beam = kind.beam(Panel());
        ASSERT_TRUE(master && beam);
        ASSERT_NE(master->GetConfig(), beam->GetConfig());

        master->OnMinimize();
        EXPECT_EQ(master->GetConfig()->posX, -2);
        EXPECT_NE(beam->GetConfig()->posX, -2);
        Rebuild(f);
        EXPECT_TRUE(kind.master(Panel())->isHidden());
        EXPECT_TRUE(kind.beam(Panel())->isVisible());
        EXPECT_EQ(Panel()->GetStrip()->GetCount(), 1);
    }
}

// The record the two controls shared, read from an older project: both minimised, as
// before; the master control brought back, the beam control stays in the strip.
TEST_F(PresetMasterRecords, AnOlderProjectsSharedRecordPlacesBoth)
{
    for (const SKind& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        CFixture* f = kind.make(*this);
        CPresetConfig* shared = show().globalGroup->GetPresetConfig(f->profile, kind.type, 0);
        shared->posX = -2;
        shared->posY = 0;
        shared->displaySize = CPresetCtrl::SIZE_NORMAL;
        Select({f});
        CPresetCtrl* master = kind.master(Panel());
        CPresetCtrl* beam = kind.beam(Panel());
        ASSERT_TRUE(master && beam);
        EXPECT_EQ(beam->GetConfig(), shared);
        EXPECT_TRUE(master->isHidden());
        EXPECT_TRUE(beam->isHidden());
        EXPECT_EQ(master->GetConfig()->displaySize, CPresetCtrl::SIZE_NORMAL);

        QTest::mouseClick(Panel()->GetStrip(), Qt::LeftButton, {}, QPoint(10, 10));
        const bool masterBack = master->isVisible();
        EXPECT_NE(masterBack, beam->isVisible()) << "one control maximised";
        EXPECT_EQ(shared->posX == -2, masterBack);
        Rebuild(f);
        EXPECT_EQ(kind.master(Panel())->isVisible(), masterBack);
        EXPECT_EQ(kind.beam(Panel())->isVisible(), !masterBack);
    }
}

} // namespace

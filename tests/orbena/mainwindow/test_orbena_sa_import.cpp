// The Import button of Orbena's scenes window on a simulated stand-alone interface found on
// the network, in the real main window: the dialog answered as a user would, the memory's
// scenes landing in the areas they were written for, the missing area tabs added.

#include <QTest>

#include "devices/DeviceManager.h"
#include "devices/DmxThread.h"
#include "engine/Scene.h"
#include "frame/OBTranslate.h"
#include "mainwindow/ScenesTabWidget.h"
#include "scenes/ImportSaScenesDlg.h"
#include "scenes/ScenesTableWnd.h"
#include "scenes/ScenesWnd.h"
#include "support/LockstepClock.h"
#include "support/NetBench.h"
#include "support/SimNetworkInterface.h"
#include "support/SimSaMemory.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/SaMemoryKit.h"
#include "widgets/CustomButtonBox.h"

using orbena::Orbena;

namespace {

class OrbenaSaImportTest : public OrbenaWindowTest
{
protected:
    // The memory is written before the kit installs its box hook (the stand-alone window's
    // globals, the hook among them, are reset after the write).
    void SetUp() override
    {
        // The memory as the stand-alone window writes it from a show of three areas: two scenes
        // in A, one in B, one in C (an interface of the same kind on the USB bus wrote it).
        {
            orbena::CSaInterface writer(orbena::SaBus::Usb, 13, 8, true, false);
            ASSERT_NE(writer.device, nullptr);
            orbena::COrbenaTestShow kit;
            CFixture* dimmer = kit.AddFixture(kit.AddProfile({CHANNEL_DIMMER}), 0, 0);
            while (kit.show.areas.size() < 3)
                kit.show.CreateArea();
            kit.show.saAreasOn = true;
            kit.show.nbSaAreas = 5;
            for (const auto& scene : QList<QPair<int, int>>{{0, 10}, {0, 20}, {1, 30}, {2, 40}}) {
                orbena::CScene* s = kit.show.AddScene(scene.first, kit.show.areas[scene.first].size(), "S");
                orbena::AddTestStep(s, 0, 1000, {{dimmer, {scene.second}}});
                s->SetSaMemory(true);
            }
            ASSERT_EQ(orbena::WriteSaMemory(*writer.manager, kit.show, 16), QStringList());
            memory = writer.memory;
        }
        // The USB bench ran in its own virtual time; the window runs in the test's.
        SetOBClock(&clock);
        OrbenaWindowTest::SetUp();
    }
    void TearDown() override
    {
        // The output thread must come out of its wait to stop.
        clock.Free();
        OrbenaWindowTest::TearDown();
    }

    // The window, with the interface on 127.0.0.2 found and opened as the wizard's device
    // page does; it answers while the window waits.
    Orbena& Start()
    {
        WriteSettings({"Wizard=0|0|1|1|1", "IpConfig=|127.0.0.1||", "NbUniverses=4"});
        const quint16 devicePort = TestOwnPort(47350);
        sim = std::make_unique<CSimNetworkInterface>(QStringLiteral("127.0.0.2"), devicePort + 1, devicePort);
        EXPECT_TRUE(sim->IsBound());
        sim->codec.saMemory = &memory;
        clock.onGuiWait = [this] { sim->Pump(); };
        Orbena& w = Make();
        interface = OpenSimWifi(w.deviceManager, *sim, devicePort);
        wizard->opened = true;
        FinishWizard(true);
        if (interface) {
            interface->nModel = 13;
            interface->nSaVersion = 8;
            interface->bFullSa = true;
            interface->nChannels = 512;
            const unsigned char firmware[4] = {9, 9, 9, 9};
            std::copy(firmware, firmware + 4, interface->ucFirmware);
        }
        w.pTimer->stop();
        return w;
    }

    CLockstepClock clock;
    CScopedOBClock scope{&clock};
    CSimSaMemory memory;
    std::unique_ptr<CSimNetworkInterface> sim;
    COBDevice* interface = nullptr;
};

} // namespace

TEST_F(OrbenaSaImportTest, ScenesOfTheMemoryLandInTheirAreas)
{
    ASSERT_EQ(memory.Count(0x50), 4);

    Orbena& w = Start();
    ASSERT_TRUE(interface);
    ASSERT_EQ(w.show.NbAreasInUse(), 1);
    QStringList listed;
    boxAnswer = [&](QDialog* box, const COBBoxInfo&) {
        auto* dialog = qobject_cast<orbena::CImportSaScenesDlg*>(box);
        if (!dialog)
            return;
        for (int i = 0; i < dialog->DeviceList()->count(); ++i)
            listed << dialog->DeviceList()->itemText(i);
        dialog->DeviceList()->setCurrentIndex(0);
        dialog->Universe1List()->setCurrentIndex(0);
        QTest::mouseClick(dialog->findChild<CCustomButtonBox*>()->m_pOk, Qt::LeftButton);
    };
    QTest::mouseClick(w.pScenesWnds[0]->Button(orbena::CScenesWnd::BUT_IMPORT), Qt::LeftButton);
    boxAnswer = nullptr;

    EXPECT_EQ(listed, QStringList{QStringLiteral("Device #1 : ") + interface->strProductRef});
    // B and C were added; each scene sits in its area's table, with its steps.
    ASSERT_EQ(w.show.NbAreasInUse(), 3);
    const int rows[3] = {2, 1, 1};
    for (int a = 0; a < 3; ++a) {
        ASSERT_NE(w.pScenesWnds[a], nullptr) << a;
        ASSERT_EQ(w.show.areas[a].size(), rows[a]) << a;
        EXPECT_EQ(w.pScenesWnds[a]->Table()->rowCount(), rows[a]) << a;
        for (orbena::CScene* scene : w.show.areas[a])
            EXPECT_EQ(scene->steps.size(), 1) << a;
    }
    EXPECT_EQ(w.show.areas[2][0]->name, GetOBWord(28) + " 4");
    // The tab of the last scene's area is shown.
    EXPECT_EQ(w.pScenesTabWidget->currentIndex(), 2);
    // The output thread has the interface back.
    EXPECT_FALSE(w.pDmxThread->IsPaused());
    EXPECT_TRUE(w.show.mainWndFlags.modified);
}

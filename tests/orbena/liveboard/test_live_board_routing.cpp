// The live board on Orbena's real window: MIDI from the fake MIDI system through the real
// manager, DMX-input universes and stand-alone reports through the hand-over the tick
// drains, reaching the board's bindings only while the board is shown.

#include <QTest>

#include "devices/DmxThread.h"
#include "engine/Scene.h"
#include "liveboard/LiveButtonsWnd.h"
#include "liveboard/LiveWnd.h"
#include "support/DmxThreadKit.h"
#include "support/FakeMidi.h"
#include "support/windows/OrbenaTickKit.h"

using orbena::Orbena;

namespace {

class LiveRoutingTest : public OrbenaTickWindowTest
{
protected:
    void SetUp() override
    {
        OrbenaTickWindowTest::SetUp();
        keys = StartTickingWithKeys();
    }
    // A live scene of area A that plays for a long while.
    orbena::CScene* Scene(const QString& name)
    {
        orbena::CScene* scene = show->AddScene(0, show->areas.at(0).size(), name);
        orbena::AddTestStep(scene, 0, 100000, {{fixture, {255}}});
        scene->live = true;
        return scene;
    }
    // What area A's panel plays after two ticks: the first takes the input after the show's
    // own step, the second carries out a stop it asked for.
    QList<int> Playing()
    {
        Tick();
        Tick();
        return window->pLiveWnd->AreaPanels().first()->Playing();
    }
    void Report(unsigned char button, unsigned char remote, unsigned char contact)
    {
        const unsigned char bytes[3] = {button, remote, contact};
        window->CheckSaTriggers(true, bytes);
    }
    CFakeMidiPort* keys = nullptr;
};

} // namespace

TEST_F(LiveRoutingTest, MidiDmxAndDeviceInputPlayTheShownBoard)
{
    ASSERT_NE(keys, nullptr);
    Orbena& w = *window;
    orbena::CScene* byNote = Scene(QStringLiteral("Note"));
    byNote->trigger.midiTrigger.eType = MIDI_CMD_NOTE;
    byNote->trigger.midiTrigger.ucChannel = 2;
    byNote->trigger.midiTrigger.ucValue = 60;
    byNote->trigger.bAutoRelease = true;
    orbena::CScene* byDmx = Scene(QStringLiteral("Dmx"));
    byDmx->trigger.dmxTrigger.nMode = 1;
    byDmx->trigger.dmxTrigger.nDmxChannel = 3;
    byDmx->trigger.dmxTrigger.ucLevel = 127;
    orbena::CScene* byContact = Scene(QStringLiteral("Contact"));
    byContact->trigger.ucSaContact = 4;
    byContact->trigger.bAutoRelease = true;
    if (!show->saAreasOn)
        show->nbSaAreas = 1;

    // Closed, the board hears nothing.
    w.Live();
    w.Live();
    ASSERT_FALSE(w.show.mainWndFlags.liveBoard);
    keys->Feed({0x92, 60, 100});
    keys->Feed({0x82, 60, 0});
    EXPECT_TRUE(window->pLiveWnd->AreaPanels().first()->Playing().isEmpty());

    w.Live();
    ASSERT_TRUE(w.show.mainWndFlags.liveBoard);
    keys->Feed({0x92, 60, 100});
    EXPECT_EQ(Playing(), QList<int>{0});
    keys->Feed({0x82, 60, 0});
    EXPECT_TRUE(Playing().isEmpty());

    w.show.inDmxLevels[0][3] = 200;
    w.CheckDmxTriggers(0);
    EXPECT_EQ(Playing(), QList<int>{1});

    Report(0, 0, 4);
    EXPECT_EQ(Playing(), QList<int>{2});
    Report(0, 0, 4);
    EXPECT_EQ(Playing(), QList<int>{2});
    Report(0, 0, 0);
    EXPECT_TRUE(Playing().isEmpty());
    w.Live();
}

TEST_F(LiveRoutingTest, AContactReadByTheOutputThreadPlaysTheBoard)
{
    Orbena& w = *window;
    orbena::CScene* scene = Scene(QStringLiteral("Contact"));
    scene->trigger.ucSaContact = 4;
    scene->trigger.bAutoRelease = true;
    w.Live();
    w.iniFile.bSaTriggers = 1;
    w.pDmxThread->SetSettings(CDmxSettings::FromIni(w.iniFile));
    CFakeInterfaces fakes(w.deviceManager);
    COBDevice* device = fakes.Add(DEVICE_ETHERNET, 2, 0);
    device->bPolledInput = true;
    device->bOnlineTriggers = true;
    fakes.triggerBytes = QByteArray("\0\0\x04", 3);
    w.pDmxThread->EnableDmx();
    QTRY_VERIFY_WITH_TIMEOUT(w.bSaPending, 10000);
    w.pDmxThread->Terminate();
    // However many reports came, the held contact pressed once and stays pressed.
    EXPECT_EQ(Playing(), QList<int>{0});
    Report(0, 0, 0);
    EXPECT_TRUE(Playing().isEmpty());
    w.Live();
}

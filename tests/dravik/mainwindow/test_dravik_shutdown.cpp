// Closing the main window: the order of the shutdown and what the settings keep.

#include <QCloseEvent>

#include <functional>

#include "devices/DmxThread.h"
#include "devices/OBDevice.h"
#include "support/FakeShowLinks.h"
#include "support/windows/DravikKit.h"

using DravikShutdownTest = DravikWindowTest;

namespace {

// A time line that notes, when it is stopped, what the shutdown has done so far.
class CWatchingTimeLine : public CFakeTimeLineWnd
{
public:
    using CFakeTimeLineWnd::CFakeTimeLineWnd;
    void Stop() override
    {
        CFakeTimeLineWnd::Stop();
        if (onStop)
            onStop();
    }
    std::function<void()> onStop;
};

}

TEST_F(DravikShutdownTest, CloseStopsEverythingAndWritesTheSettings)
{
    Dravik& w = Started();
    // The time line is a recording fake from here on (the stand-in lets go of nothing it
    // no longer holds).
    CShowCallLog log;
    CWatchingTimeLine timeLine(log);
    w.show.links.timeLineWnd = &timeLine;
    // The output thread and the interfaces' configuration come before the time line, the
    // settings file after it.
    timeLine.onStop = [&] {
        log.Add(QStringLiteral("thread running %1").arg(w.pDmxThread->isRunning()));
        log.Add(QStringLiteral("settings written %1").arg(SettingsValue("NbUniverses") == "7"));
    };
    w.iniFile.m_iNbUniverses = 7;
    ASSERT_TRUE(w.close());
    EXPECT_FALSE(w.pDmxThread->isRunning());
    EXPECT_FALSE(w.pDmxThread->IsOutputEnabled());
    EXPECT_FALSE(w.pTimer->isActive());
    EXPECT_EQ(log.Names(), (QStringList{"TimeLineWnd.Stop", "thread running 0", "settings written 0"}));
    EXPECT_EQ(SettingsValue("NbUniverses"), "7");
    // Maximised: an empty rectangle, so the next start applies none.
    EXPECT_EQ(SettingsValue("Geometry"), CIniFile::RectToText(QRect(QPoint(0, 0), QPoint(-1, -1))));
    EXPECT_EQ(SettingsValue("LastShow").section('|', 1, 1), QString());
    w.show.links.timeLineWnd = nullptr;
}

TEST_F(DravikShutdownTest, NormalWindowStoresItsGeometry)
{
    Dravik& w = Started();
    w.showNormal();
    w.setGeometry(100, 80, 1100, 700);
    const QRect normal = w.normalGeometry();
    ASSERT_TRUE(w.close());
    EXPECT_EQ(SettingsValue("Geometry"), CIniFile::RectToText(normal));
}

// The serial line settings go into the settings at close and back to the manager at start.
TEST_F(DravikShutdownTest, SerialLineSettingsSurviveARestart)
{
    Dravik& w = Started();
    w.rs232Manager.SetParams(19200, 7, 2, 1);
    ASSERT_TRUE(w.close());
    EXPECT_EQ(SettingsValue("RS232"), "19200|7|2|1");
    window.reset();

    Dravik& again = Make();
    FinishWizard(true);
    const CRS232Manager& serial = again.rs232Manager;
    EXPECT_EQ(QList<int>({serial.GetBaudRate(), serial.GetDataBits(), serial.GetParity(), serial.GetStopBits()}),
              QList<int>({19200, 7, 2, 1}));
}

// Closing during the wizard closes only the interfaces: nothing is written.
TEST_F(DravikShutdownTest, CloseBeforeInitWritesNothing)
{
    WriteSettings({"Wizard=1|1|1|1|1"});
    const QByteArray before = ReadTextFile(IniPath());
    Dravik& w = Make();
    EXPECT_TRUE(w.close());
    EXPECT_EQ(ReadTextFile(IniPath()), before);
}

TEST(DravikDevicesConfigTest, StoredByPosition)
{
    auto config = [](int n) {
        DeviceConfig c;
        c.nRoleA = n;
        c.iUniverseA = n * 10;
        return c;
    };
    auto device = [](int role, int universeA, int saB, bool merge) {
        auto* d = new COBDevice(DEVICE_USB, 0);
        d->nRoleA = role;
        d->nRoleB = 2;
        d->iUniverseA = universeA;
        d->iUniverseB = universeA + 1;
        d->nChannelsA = 100;
        d->nChannelsB = 200;
        d->saConfig.iUniverseA = 5;
        d->saConfig.iUniverseB = saB;
        d->bMerge = merge;
        return d;
    };
    QList<COBDevice*> two = {device(1, 3, 6, true), device(2, 7, -1, false)};
    QList<DeviceConfig> three = {config(1), config(2), config(3)};
    Dravik::StoreDevicesConfig(two, three);
    ASSERT_EQ(three.size(), 3);
    EXPECT_EQ(three[0].nRoleA, 1);
    EXPECT_EQ(three[0].nRoleB, 2);
    EXPECT_EQ(three[0].iUniverseA, 3);
    EXPECT_EQ(three[0].iUniverseB, 4);
    EXPECT_EQ(three[0].nChannelsA, 100);
    EXPECT_EQ(three[0].nChannelsB, 200);
    EXPECT_EQ(three[0].iSaUniverseA, 5);
    EXPECT_EQ(three[0].iSaUniverseB, 6);
    EXPECT_TRUE(three[0].bMerge);
    EXPECT_EQ(three[1].iUniverseA, 7);
    EXPECT_FALSE(three[1].bMerge);
    EXPECT_EQ(three[2].nRoleA, 3);   // kept
    EXPECT_EQ(three[2].iUniverseA, 30);

    QList<COBDevice*> threeDevices = {device(1, 0, 1, false), device(2, 1, 2, false), device(1, 2, 3, true)};
    QList<DeviceConfig> one = {config(9)};
    Dravik::StoreDevicesConfig(threeDevices, one);
    ASSERT_EQ(one.size(), 3);
    EXPECT_EQ(one[0].iUniverseA, 0);
    EXPECT_EQ(one[2].iSaUniverseB, 3);
    EXPECT_TRUE(one[2].bMerge);
    qDeleteAll(two);
    qDeleteAll(threeDevices);
}

// Settings the close cannot write (the folder is not one) are told as a project save's
// failure is, and the earlier file stays for the next start.
TEST_F(DravikShutdownTest, UnwritableSettingsAreToldAtClose)
{
    Dravik& w = Started();
    const QByteArray before = ReadTextFile(IniPath());
    ASSERT_TRUE(WriteTextFile(Path("blocker"), "not a folder"));
    w.iniFile.m_strFileName = Path("blocker") + "/Dravik.ini";
    boxes.clear();
    ASSERT_TRUE(w.close());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Save settings|The settings 'Dravik.ini' could not be saved")) << boxes[0].toStdString();
    EXPECT_EQ(ReadTextFile(IniPath()), before);
}

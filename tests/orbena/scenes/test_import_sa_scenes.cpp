// The Import button of a scenes window: the dialog that picks the interface and universes,
// and an interface's stand-alone memory read back into the areas, driven as a user would.

#include <QPushButton>
#include <QToolButton>

#include "devices/DeviceManager.h"
#include "devices/DmxThread.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "scenes/ImportSaScenesDlg.h"
#include "support/DmxThreadKit.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/LookKit.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/OBBoxHook.h"
#include "ScenesWndKit.h"

namespace orbena {
namespace {

// The main window's output thread, as the scenes window reaches it.
class CThreadHost : public IMainWndHost
{
public:
    CDmxThread* GetDmxThread() override { return thread; }
    CDmxThread* thread = nullptr;
};

class ImportSaScenesTest : public ScenesWndTest
{
protected:
    ImportSaScenesTest() : m_oldManager(pDeviceManager)
    {
        pDeviceManager = &manager;
        host.interfaces = true;
        thread.SetDeviceManager(&manager);
        mainHost.thread = &thread;
        pMainWndHost = &mainHost;
        manager.SetHost(&splashLog);
        one = Interface(false);
        two = Interface(true);
        two->saConfig.iUniverseA = 1;
        two->saConfig.iUniverseB = 0;
    }
    ~ImportSaScenesTest() override
    {
        SetOBBoxHook(nullptr);
        COBTranslate::SetLanguage(0);
        manager.SetHost(nullptr);
        pMainWndHost = nullptr;
        pDeviceManager = m_oldManager;
    }
    COBDevice* Interface(bool twoUniverses)
    {
        COBDevice* d = fakes.Add(DEVICE_USB, 2, 0, twoUniverses ? 2 : 0, twoUniverses ? 1 : -1);
        d->nSaVersion = 11;
        d->nModel = 13;
        d->strProductRef = QStringLiteral("SA-%1").arg(twoUniverses ? 2 : 1);
        return d;
    }
    // A memory of `scenes` records, each of `steps` steps, stored for area `area`.
    void StoreMemory(COBDevice* d, int scenes, int steps, int area, int jumpTo = 0)
    {
        manager.sa.nbScenes = quint16(scenes);
        manager.EncodeSaConfigPacket(d);
        fakes.SetAnswer(d, 0x50, 0x21,
                        QByteArray(reinterpret_cast<const char*>(manager.sa.configImage),
                                   CDeviceManager::GetSaConfigPacketLength(d)));
        manager.InitSceneData();
        manager.sa.fadeTime = 50;
        manager.sa.loops = 1;
        manager.sa.nbSteps = quint16(steps);
        manager.sa.area = quint8(area);
        manager.sa.jumpTarget = quint8(jumpTo);
        manager.EncodeScenePacket(d);
        fakes.SetAnswer(d, 0x50, 0x51,
                        QByteArray(reinterpret_cast<const char*>(manager.sa.sceneImage),
                                   CDeviceManager::GetScenePacketLength(d)));
        fakes.SetAnswer(d, 0x50, 0x71, QByteArray("\x00\x01\x00\x19", 4) + QByteArray(512, '\x40'));
    }
    // Presses Import and answers the dialog with the device entry `entry` and OK (or Cancel);
    // `before` runs on the dialog first. The boxes shown are logged.
    void Import(int entry, bool ok = true, const std::function<void(CImportSaScenesDlg&)>& before = {})
    {
        SetOBBoxHook([=](QDialog* box, const COBBoxInfo& info) {
            boxes << info.text;
            auto* dialog = qobject_cast<CImportSaScenesDlg*>(box);
            if (!dialog)
                return;
            dialog->DeviceList()->setCurrentIndex(entry);
            if (before)
                before(*dialog);
            auto* buttons = dialog->findChild<CCustomButtonBox*>();
            QTest::mouseClick(ok ? buttons->m_pOk : buttons->m_pCancel, Qt::LeftButton);
        });
        QTest::mouseClick(wnd->Button(CScenesWnd::BUT_IMPORT), Qt::LeftButton);
        SetOBBoxHook(nullptr);
    }
    int SaFrames(COBDevice* d) const { return fakes.Count(d, -1, 0x50); }

    // Time-outs and the two-second messages run on virtual time.
    CVirtualClock clock{0};
    CScopedOBClock clockScope{&clock};
    CDeviceManager manager;
    CFakeInterfaces fakes{manager};
    CHostLog splashLog;
    CDmxThread thread{SOFT_ORBENA, 4};
    CThreadHost mainHost;
    COBDevice* one = nullptr;
    COBDevice* two = nullptr;
    QStringList boxes;

private:
    CDeviceManager* m_oldManager;
};

TEST_F(ImportSaScenesTest, TheDialogOffersOpenInterfacesAndTheirUniverses)
{
    COBDevice* closed = Interface(false);
    closed->nFailures = -1;
    show.InitDmxArrays(3);
    CImportSaScenesDlg dialog(nullptr);
    ASSERT_EQ(dialog.DeviceList()->count(), 2);
    EXPECT_EQ(dialog.DeviceList()->itemText(0), QStringLiteral("Device #1 : SA-1"));
    EXPECT_EQ(dialog.DeviceList()->itemText(1), QStringLiteral("Device #2 : SA-2"));
    EXPECT_EQ(dialog.GetDevice(2), nullptr);
    EXPECT_EQ(dialog.Universe1List()->count(), 3);
    EXPECT_EQ(dialog.Universe1List()->itemText(2), GetOBWord(69) + QStringLiteral(" 3"));
    EXPECT_FALSE(dialog.Universe2List()->isEnabled());
    EXPECT_EQ(dialog.Universe2(), -1);

    dialog.DeviceList()->setCurrentIndex(1);
    EXPECT_EQ(dialog.GetCurrentDevice(), two);
    EXPECT_TRUE(dialog.Universe2List()->isEnabled());
    EXPECT_EQ(dialog.Universe1(), 1);
    EXPECT_EQ(dialog.Universe2(), 0);
    EXPECT_GE(dialog.width(), 300);
    EXPECT_GE(dialog.height(), 120);
    dialog.show();
    EXPECT_EQ(CutTexts(&dialog), QStringList());
    SaveLook(dialog.grab().toImage(), QStringLiteral("import_sa_scenes"));
}

TEST_F(ImportSaScenesTest, WholeInEveryLanguage)
{
    QStringList faults;
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        COBTranslate::SetLanguage(language);
        CImportSaScenesDlg dialog(nullptr);
        dialog.DeviceList()->setCurrentIndex(1);
        dialog.show();
        QApplication::processEvents();
        faults << CutTexts(&dialog) << MissingGlyphs(&dialog);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST_F(ImportSaScenesTest, AMemoryComesBackIntoTheAreaItWasWrittenFor)
{
    Make(true);
    StoreMemory(two, 2, 3, 1, 1);
    // The interface's output and input are paused for every transfer and given back after.
    int unpaused = 0;
    fakes.onFrame = [&](const CFakeInterfaces::Frame& f) { unpaused += f.command == 0x50 && !thread.IsPaused(); };
    Import(1);
    fakes.onFrame = nullptr;
    EXPECT_EQ(unpaused, 0);
    EXPECT_FALSE(thread.IsPaused());
    ASSERT_EQ(show.areas[1].size(), 2);
    EXPECT_TRUE(A().isEmpty());
    EXPECT_EQ(host.areasSelected, (QList<int>{1, 1}));
    EXPECT_EQ(wndB->Table()->rowCount(), 2);
    CScene* first = show.areas[1][0];
    CScene* second = show.areas[1][1];
    EXPECT_EQ(first->fade, 2000);
    EXPECT_EQ(first->steps.size(), 3);
    EXPECT_EQ(first->steps[0]->wait, 1000);
    // Both records jump to memory scene 1: the second one jumps, the first not to itself.
    EXPECT_EQ(second->jumpScene, first);
    EXPECT_EQ(first->jumpScene, nullptr);
    EXPECT_EQ(wndB->Table()->item(1, CScenesWnd::COL_JUMP)->text(), first->name);
    EXPECT_EQ(splashLog.splash.first(), QStringLiteral("Reading Memory..."));
    EXPECT_EQ(splashLog.splash.last(), QStringLiteral("<restored>"));
    EXPECT_TRUE(show.mainWndFlags.modified);
}

TEST_F(ImportSaScenesTest, MissingAreasAreAddedUpToTheLimitLessOne)
{
    // The kit's show has three areas.
    ASSERT_EQ(show.areas.size(), 3);
    show.nbSaAreas = 5;
    Make(true);
    StoreMemory(one, 1, 1, 3);
    Import(0);
    EXPECT_EQ(host.areasAdded, (QList<int>{3}));
    ASSERT_EQ(show.areas.size(), 4);
    EXPECT_EQ(show.areas[3].size(), 1);

    // Area index 4 is the limit less one: the scene lands in the importing window's area.
    StoreMemory(one, 1, 1, 4);
    Import(0);
    EXPECT_EQ(host.areasAdded, (QList<int>{3}));
    EXPECT_EQ(A().size(), 1);
    EXPECT_EQ(wnd->Table()->rowCount(), 1);
}

TEST_F(ImportSaScenesTest, Failures)
{
    Make(true);
    // Cancel reads nothing.
    StoreMemory(one, 1, 1, 0);
    Import(0, false);
    EXPECT_EQ(SaFrames(one), 0);

    // The interface closed while the dialog was open.
    Import(0, true, [this](CImportSaScenesDlg&) { one->nFailures = -1; });
    EXPECT_EQ(SaFrames(one), 0);
    EXPECT_EQ(splashLog.splash, (QStringList{"!! Disconnected !!", "<restored>"}));
    one->nFailures = 0;

    // No configuration: nothing more, no message.
    splashLog.splash.clear();
    fakes.Refuse(two, 0x50, 0x21);
    Import(1);
    EXPECT_EQ(SaFrames(two), 1);
    EXPECT_TRUE(splashLog.splash.isEmpty());
    EXPECT_FALSE(boxes.contains(QStringLiteral("Empty Memory")));

    // An empty memory says so.
    StoreMemory(one, 0, 0, 0);
    boxes.clear();
    Import(0);
    EXPECT_TRUE(boxes.contains(QStringLiteral("Empty Memory")));
    EXPECT_TRUE(A().isEmpty());

    // A step that cannot be read: the scene goes, the error stays 2 s of virtual time.
    StoreMemory(one, 2, 2, 0);
    fakes.Refuse(one, 0x50, 0x71);
    const qint64 before = clock.NowMs();
    Import(0);
    EXPECT_TRUE(A().isEmpty());
    EXPECT_EQ(show.curScene, nullptr);
    EXPECT_EQ(wnd->Table()->rowCount(), 0);
    EXPECT_TRUE(splashLog.splash.contains(QStringLiteral("!! Error while reading memory !!")));
    EXPECT_GE(clock.NowMs() - before, 2000);
}

} // namespace
} // namespace orbena

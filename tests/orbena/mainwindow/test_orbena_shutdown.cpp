// Closing Orbena's main window: the quit lock, the order of the shutdown and what the
// settings keep.

#include <QInputDialog>
#include <QLineEdit>
#include <QTest>

#include "devices/DmxThread.h"
#include "devices/OBDevice.h"
#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "liveboard/LiveWnd.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/RecordingOrbena.h"

using orbena::Orbena;
using OrbenaShutdownTest = OrbenaWindowTest;

namespace {

// A live board that notes its close into the window's calls.
class CRecordingLiveWnd : public orbena::CLiveWnd
{
public:
    CRecordingLiveWnd(QStringList& calls) : CLiveWnd(nullptr), m_calls(calls) {}
    bool Close(bool quit) override
    {
        m_calls << QStringLiteral("LiveWnd.Close %1").arg(quit);
        return true;
    }

private:
    QStringList& m_calls;
};

}

class OrbenaShutdownOrderTest : public OrbenaWindowTest
{
protected:
    CRecordingOrbena& StartRecording()
    {
        windowFactory = [this](const QString& file, const orbena::SOrbenaSetup& setup) {
            auto w = std::make_unique<CRecordingOrbena>(file, nullptr, setup);
            recording = w.get();
            return std::unique_ptr<Orbena>(std::move(w));
        };
        Started(QString(), true);
        recording->calls.clear();
        // The settings file is written after the services stopped.
        recording->iniFile.m_iNbUniverses = 7;
        recording->probe = [this] { return QStringLiteral("written %1").arg(SettingsValue("NbUniverses") == "7"); };
        return *recording;
    }
    CRecordingOrbena* recording = nullptr;
};

// Output, thread, interfaces' configuration, interfaces, services, then what plays, then
// the settings; a maximised window keeps an empty rectangle.
TEST_F(OrbenaShutdownOrderTest, CloseStopsEverythingInOrder)
{
    for (bool board : {false, true}) {
        SCOPED_TRACE(board);
        CRecordingOrbena& w = StartRecording();
        CRecordingLiveWnd live(w.calls);
        orbena::CLiveWnd* own = w.pLiveWnd;
        w.show.mainWndFlags.liveBoard = board;
        w.pLiveWnd = &live;
        w.show.playing = true;
        ASSERT_TRUE(w.close());
        w.pLiveWnd = own;
        QStringList expected = {"SaveDevicesConfig thread running 0 output 0", "Stop3DServer",
                                "StopSmartPhoneServer written 0"};
        expected << (board ? "LiveWnd.Close 0" : "StopPlaying");
        EXPECT_EQ(w.calls.join(" / ").toStdString(), expected.join(" / ").toStdString());
        EXPECT_FALSE(w.pDmxThread->IsOutputEnabled());
        EXPECT_FALSE(w.pDmxThread->isRunning());
        EXPECT_FALSE(w.pTimer->isActive());
        // The board's close handles its playing; without it nothing plays any more.
        EXPECT_EQ(w.show.playing, board);
        EXPECT_EQ(SettingsValue("NbUniverses"), "7");
        EXPECT_EQ(SettingsValue("Geometry"), CIniFile::RectToText(QRect(QPoint(0, 0), QPoint(-1, -1))));
        window.reset();
    }
}

TEST_F(OrbenaShutdownTest, NormalWindowStoresItsGeometry)
{
    Orbena& w = Started();
    w.showNormal();
    w.setGeometry(QRect(40, 50, 1100, 720));
    const QRect stored = w.normalGeometry();
    ASSERT_TRUE(w.close());
    EXPECT_EQ(SettingsValue("Geometry"), CIniFile::RectToText(stored));
}

// Closed in the wizard phase: the interfaces close, nothing is asked or written.
TEST_F(OrbenaShutdownTest, CloseDuringTheWizardAsksAndWritesNothing)
{
    WriteSettings({"Wizard=1|1|1|1|1", "LockClose=secret|1"});
    const QByteArray before = ReadTextFile(IniPath());
    Orbena& w = Make();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(ReadTextFile(IniPath()), before);
}

// The quit lock: when it prompts, what the answer does, and that the prompt hides the typing.
TEST_F(OrbenaShutdownTest, QuitLock)
{
    const struct {
        const char* name;
        bool lock;
        QString password;
        bool allowed;   // the live board closed the program
        bool ctrl;
        const char* answer;   // null: Cancel
        bool prompt;
        bool closes;
    } cases[] = {
        {"lock off", false, "secret", false, false, nullptr, false, true},
        {"no password", true, "", false, false, nullptr, false, true},
        {"Ctrl held", true, "secret", false, true, nullptr, false, true},
        {"quit allowed", true, "secret", true, false, nullptr, false, true},
        {"right answer", true, "secret", false, false, "secret", true, true},
        {"wrong answer", true, "secret", false, false, "Secret", true, false},
        {"cancel", true, "secret", false, false, nullptr, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Orbena& w = Started();
        w.iniFile.m_bLockClose = c.lock;
        w.iniFile.SetQuitPassword(c.password);
        w.bQuitAllowed = c.allowed;
        QLineEdit::EchoMode echo = QLineEdit::Normal;
        QString preset;
        boxes.clear();
        boxAnswer = [&](QDialog* box, const COBBoxInfo&) {
            auto* input = qobject_cast<QInputDialog*>(box);
            ASSERT_TRUE(input);
            echo = input->textEchoMode();
            preset = input->textValue();
            if (c.answer) {
                input->setTextValue(QString::fromUtf8(c.answer));
                input->accept();
            }
        };
        if (c.ctrl)
            QTest::keyPress(&w, Qt::Key_Control, Qt::ControlModifier);
        const bool closed = w.close();
        if (c.ctrl)
            QTest::keyRelease(&w, Qt::Key_Control);
        boxAnswer = nullptr;
        EXPECT_EQ(boxes.size(), c.prompt ? 1 : 0);
        if (c.prompt) {
            EXPECT_EQ(boxes[0], GetOBWord(108) + "|Password :");
            EXPECT_EQ(echo, QLineEdit::Password);
            EXPECT_EQ(preset, "password");
        }
        EXPECT_EQ(closed, c.closes);
        // A refused close stops nothing.
        EXPECT_EQ(w.pDmxThread->isRunning(), !c.closes);
        EXPECT_EQ(w.pTimer->isActive(), !c.closes);
        window.reset();
    }
}

// The open interfaces' configuration goes into the settings by position.
TEST_F(OrbenaShutdownTest, SaveDevicesConfigByPosition)
{
    const struct {
        int devices;
        int stored;
        int after;
    } cases[] = {{2, 3, 3}, {3, 1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 over %2").arg(c.devices).arg(c.stored).toStdString());
        Orbena& w = Started();
        w.iniFile.m_lstDevicesConfig.clear();
        for (int i = 0; i < c.stored; ++i) {
            DeviceConfig config;
            config.iUniverseA = 100 + i;
            w.iniFile.m_lstDevicesConfig << config;
        }
        for (int i = 0; i < c.devices; ++i) {
            auto* device = new COBDevice(DEVICE_USB, 0);
            device->strSerial = QStringLiteral("S%1").arg(i);
            device->iUniverseA = i;
            w.deviceManager.AddDevice(device);
        }
        w.SaveDevicesConfig();
        const QList<DeviceConfig>& configs = w.iniFile.m_lstDevicesConfig;
        ASSERT_EQ(configs.size(), c.after);
        for (int i = 0; i < c.after; ++i)
            EXPECT_EQ(configs[i].iUniverseA, i < c.devices ? i : 100 + i) << i;
        window.reset();
    }
}

// Settings the close cannot write (the folder is not one) are told as a project save's
// failure is, and the earlier file stays for the next start.
TEST_F(OrbenaShutdownTest, UnwritableSettingsAreToldAtClose)
{
    Orbena& w = Started();
    ASSERT_TRUE(WriteTextFile(Path("blocker"), "not a folder"));
    w.iniFile.m_strFileName = Path("blocker") + "/Orbena.ini";
    boxes.clear();
    ASSERT_TRUE(w.close());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Save settings|The settings 'Orbena.ini' could not be saved")) << boxes[0].toStdString();
    EXPECT_EQ(ReadTextFile(Path("blocker")), "not a folder");
    EXPECT_FALSE(QFile::exists(Path("Orbena.eff")));
}

// The live board and the phones: every start and stop echoed (after the live commands are
// released), nothing while a phone's message is applied; and the main window's opening of
// the board (Live) with the phone server, its state reaching every registered phone.

#include <nlohmann/json.hpp>

#include <QPushButton>

#include "links/SpServer.h"
#include "liveboard/ColorPresetCtrl.h"
#include "liveboard/DimmerWnd.h"
#include "liveboard/SpeedWnd.h"
#include "liveboard/WideSlider.h"
#include "mainwindow/Orbena.h"
#include "widgets/DMXLevelsDlg.h"
#include "support/OrbenaShowKit.h"
#include "support/PhoneClient.h"
#include "support/windows/LiveBoardKit.h"
#include "support/windows/OrbenaKit.h"

namespace orbena {

namespace {

using Json = nlohmann::ordered_json;

// Ports of these tests alone (server, client = +1): test processes share one loopback.
enum : quint16 { PORT_ECHO = 48460, PORT_LIVE = 48462, PORT_INPUT = 48464 };

// A server on 127.0.0.1 with phones on 127.0.0.2 and up, registered.
struct SPhones
{
    // Connects the server on `port`, with its clients on `port` + 1, and registers the phones one
    // at a time: each sends a type 6 message and the server is made to read it at once, without an
    // event loop. Phone numbers start at 2, so a `count` of 2 gives numbers 2 and 3 at indices 0
    // and 1.
    explicit SPhones(quint16 port, int count) : m_port(port)
    {
        CSpServerOptions options;
        options.serverPort = port;
        options.clientPort = quint16(port + 1);
        server.SetOptions(options);
        connected = server.Connect(QStringLiteral("127.0.0.1"));
        for (int n = 2; n < 2 + count; ++n) {
            phones.push_back(std::make_unique<CPhoneClient>(n, quint16(port + 1)));
            phones.back()->Send(R"({"typ":6})", port);
            server.ReadPacket();
        }
        // Emptied after the last registration, so that anything a later phone's arrival sends to
        // an earlier one is gone too and a test counts its own messages from zero.
        for (auto& phone : phones)
            phone->TakeAll();   // the registration's answers
    }
    // The messages of type `typ` phone `i` received since the last call.
    std::vector<Json> Take(size_t i, int typ)
    {
        // A message without "typ" reads as -1, which matches no type the tests ask for. The
        // is_object check has to come first, since `value` throws on JSON that is not an object.
        std::vector<Json> out;
        for (const Json& m : phones.at(i)->TakeMessages())
            if (m.is_object() && m.value("typ", -1) == typ)
                out.push_back(m);
        return out;
    }

    // Declared before the phones, so it is destroyed after them.
    CSpServer server;
    // The result of Connect is kept for the test to check, because a gtest ASSERT returns from its
    // function and cannot be used in a constructor.
    bool connected = false;
    std::vector<std::unique_ptr<CPhoneClient>> phones;

private:
    quint16 m_port;
};

} // namespace

TEST_F(LiveBoardTest, EveryStartIsEchoedAfterTheLiveCommandsAreReleased)
{
    Scene(0, QStringLiteral("A1"));
    Scene(0, QStringLiteral("A2"));
    Scene(-1, QStringLiteral("P1"));
    SPhones phones(PORT_ECHO, 1);
    ASSERT_TRUE(phones.connected);
    ASSERT_TRUE(phones.phones.front()->IsBound());
    CLiveWnd& w = Open();
    w.SetServer(&phones.server);

    // Black-out and live colour are switched on first, so that the click below has live commands
    // to release and the probe can see them gone.
    w.ToolBar()->SetBlackOut(true);
    show.liveOpts.liveColor = true;
    bool releasedFirst = false;
    QObject::connect(w.AreaPanels().first(), &CLiveButtonsWnd::sceneChanged, &w, [&](int, int, bool) {
        // Runs after the board's own slot: by then the commands are released.
        releasedFirst = !show.liveOpts.blackOut && !show.liveOpts.liveColor;
    });
    ClickButton(*w.AreaPanels().first(), 1);
    EXPECT_TRUE(releasedFirst);
    std::vector<Json> scenes = phones.Take(0, 8);
    ASSERT_EQ(scenes.size(), 1u);
    // Ids count the live scenes from 1, so button index 1 of the first area goes out as id 2.
    EXPECT_EQ(scenes[0]["content"]["id"], 2);
    EXPECT_EQ(scenes[0]["content"]["a"], 0);
    EXPECT_EQ(scenes[0]["content"]["s"], true);

    // Programs have a count of their own: P1 goes out as id 1 although two area scenes exist.
    ClickButton(*w.ProgramsPanel(), 0);
    std::vector<Json> programs = phones.Take(0, 9);
    ASSERT_EQ(programs.size(), 1u);
    EXPECT_EQ(programs[0]["content"]["id"], 1);

    // A phone's own message is not sent back.
    w.bFromPhone = true;
    // The flag is raised by hand around the click, as it would be while a phone's message is
    // applied. The click still starts scene 0; just the echo is held back.
    ClickButton(*w.AreaPanels().first(), 0);
    w.bFromPhone = false;
    EXPECT_TRUE(phones.Take(0, 8).empty());

    // Without a server the board only plays.
    w.SetServer(nullptr);
    // Scene 0 still plays from the click before, so this start replaces it and the list holds 1
    // alone.
    ClickButton(*w.AreaPanels().first(), 1);
    EXPECT_EQ(w.AreaPanels().first()->Playing(), QList<int>{1});
    EXPECT_TRUE(phones.Take(0, 8).empty());
}

TEST_F(LiveBoardTest, PhoneMessagesPlayTheBoardAndAreNotEchoed)
{
    Scene(0, QStringLiteral("A1"));
    Scene(1, QStringLiteral("B1"));
    // Not live, so it takes no id: A1 is 1, B1 is 2 and B3 is 3, although B3 sits at index 2 of
    // its area.
    Scene(1, QStringLiteral("B2"), false);
    Scene(1, QStringLiteral("B3"));
    for (const char* name : {"P1", "P2", "P3"})
        Scene(-1, QLatin1String(name));
    // Set before the board opens, since the checks below read the panel of area index 1.
    show.nbSaAreas = 2;
    CLiveWnd& w = Open();
    // Whether scene `index` of an area is lit, with a negative area meaning the programs panel.
    // The tick comes first because a stopped scene stays in the playing list until the show
    // reports the stop.
    const auto plays = [&](int area, int index) {
        Tick();
        return (area < 0 ? w.ProgramsPanel() : w.AreaPanels().at(area))->Playing().contains(index);
    };
    // Without a server a message is nobody's.
    w.SetServer(nullptr);
    w.SmartPhoneEvent(8);
    w.SmartPhoneEvent(9);

    SPhones phones(PORT_INPUT, 1);
    ASSERT_TRUE(phones.connected);
    CSpServer& server = phones.server;
    // Counts above the live ones: the board itself must pass over an id it has no scene for.
    server.m_nSceneCount = 9;
    server.m_nProgramCount = 3;
    w.SetServer(&server);
    // The test makes this connection itself, so that a packet read by the server leads to
    // SmartPhoneEvent on the board.
    QObject::connect(&server, &CSpServer::spservermessage, &w, &CLiveWnd::SmartPhoneEvent);
    CPhoneClient& phone = *phones.phones.front();
    // Sends and reads in one step, so the effect of a message can be checked on the next line.
    const auto send = [&](const char* message) {
        phone.Send(message, PORT_INPUT);
        server.ReadPacket();
    };
    QSignalSpy pauses(w.ToolBar(), &CLiveToolBarWnd::pauseChanged);
    QSignalSpy nexts(w.ToolBar(), &CLiveToolBarWnd::nextChanged);

    // Scene id 3 is the third live scene: area B's second live one.
    send(R"({"typ":8,"content":{"id":3,"s":true}})");
    EXPECT_TRUE(plays(1, 2));
    EXPECT_FALSE(plays(1, 0));
    send(R"({"typ":8,"content":{"id":3,"s":false}})");
    EXPECT_FALSE(plays(1, 2));
    // Id 9 is within the raised scene count of 9, so the server lets it by, but the board has
    // three live scenes. No button may light and nothing may fail.
    send(R"({"typ":8,"content":{"id":9,"s":true}})");
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(plays(1, i));
    EXPECT_FALSE(plays(0, 0));

    // Program ids are counted apart from the scenes, so id 3 is index 2, P3.
    send(R"({"typ":9,"content":{"id":3,"s":true}})");
    EXPECT_TRUE(plays(-1, 2));
    send(R"({"typ":9,"content":{"id":3,"s":false}})");
    EXPECT_FALSE(plays(-1, 2));

    // One colour message has to reach three places: the wheel, the show's live options and the
    // state of the colour control. The colour reads back as its four parts joined by bars.
    send(R"({"typ":10,"content":{"color":{"r":10,"g":20,"b":30,"w":40},"s":true}})");
    EXPECT_EQ(w.ColorTool()->ColorCtrl()->GetColorWheel()->GetOBColor().GetStrColor(), QStringLiteral("10|20|30|40"));
    EXPECT_TRUE(show.liveOpts.liveColor);
    EXPECT_EQ(show.liveOpts.color.GetStrColor(), QStringLiteral("10|20|30|40"));
    EXPECT_TRUE(w.ColorTool()->ColorCtrl()->GetState());
    // Switching off needs no colour in the message, just the state.
    send(R"({"typ":10,"content":{"s":false}})");
    EXPECT_FALSE(show.liveOpts.liveColor);
    EXPECT_FALSE(w.ColorTool()->ColorCtrl()->GetState());

    // Only what differs is set; dimmer and speed within the faders' range.
    w.ToolBar()->SetPause(true);
    // SetPause above may have been recorded by the spy; what counts is whether the message adds to
    // it.
    pauses.clear();
    // "hold" equals the pause already set, so no signal may follow, while "next" is a command and
    // gives one. The dimmer value 250 ends at the fader's limit of 100; the speed 30 is within
    // range and stays.
    send(R"({"typ":11,"content":{"bo":true,"white":false,"hold":true,"next":true,"dim":250,"speed":30}})");
    EXPECT_TRUE(show.liveOpts.blackOut);
    EXPECT_FALSE(show.liveOpts.beamOn);
    EXPECT_TRUE(show.paused);
    EXPECT_EQ(pauses.size(), 0) << "the pause did not differ";
    EXPECT_EQ(nexts.size(), 1);
    EXPECT_EQ(show.liveOpts.dimmer, 100);
    EXPECT_EQ(show.liveOpts.speed, 30);
    EXPECT_EQ(w.DimmerTool()->GetSlider()->GetValue(), 100);

    for (int typ : {8, 9, 10, 11})
        EXPECT_TRUE(phones.Take(0, typ).empty()) << "type " << typ << " echoed";
    // If the flag stayed up after a message, the board's own later starts would no longer be
    // echoed.
    EXPECT_FALSE(w.bFromPhone);
}

namespace {

// Orbena with the phone server of the test: its start is counted, its binding is the
// network-services issue's.
class CPhoneOrbena : public Orbena
{
public:
    using Orbena::Orbena;
    // Nothing is bound here. Setting `running` makes the next IsSmartPhoneServerRunning answer
    // true, so a second opening of the board can be seen not to start the server again.
    void StartSmartPhoneServer() override
    {
        ++serverStarts;
        running = true;
    }
    bool IsSmartPhoneServerRunning() const override { return running; }
    CSpServer* GetSmartPhoneServer() override { return server; }

    int serverStarts = 0;
    bool running = false;
    // Borrowed from the test, which keeps the server alive longer than the window; null for tests
    // that use no phones.
    CSpServer* server = nullptr;
};

class OrbenaLiveTest : public OrbenaWindowTest
{
protected:
    // Starts the window through a factory that builds a CPhoneOrbena and notes its address before
    // giving up ownership. `phoneOrbena` therefore only borrows the window, which the base fixture
    // keeps.
    CPhoneOrbena& StartPhoneOrbena(const QStringList& settings = {})
    {
        windowFactory = [this](const QString& file, const SOrbenaSetup& setup) {
            auto w = std::make_unique<CPhoneOrbena>(file, nullptr, setup);
            phoneOrbena = w.get();
            return std::unique_ptr<Orbena>(std::move(w));
        };
        Started(QString(), false, settings);
        // With the timer stopped no tick can run between the steps of a test and change levels or
        // playing scenes.
        phoneOrbena->pTimer->stop();
        // The scene is added after the start, so a board that the settings open at start is built
        // before it exists. The long step gives the scene something to play; one without steps
        // gets no button.
        CScene* scene = phoneOrbena->show.AddScene(0, 0, QStringLiteral("First"));
        AddTestStep(scene, 0, 100000);
        return *phoneOrbena;
    }
    CPhoneOrbena* phoneOrbena = nullptr;
};

} // namespace

TEST_F(OrbenaLiveTest, LiveTakesThePlaceOfTheMainWindowAndBack)
{
    // With this setting the first Live is expected to start the server.
    CPhoneOrbena& w = StartPhoneOrbena({QStringLiteral("SPSStart=2")});
    ASSERT_EQ(w.iniFile.m_iSpsStart, 2);
    w.showMaximized();
    // Levels other than zero are planted so that the clearing done by Live can be seen.
    w.show.sceneDmxLevels[0][0] = 200;
    w.show.outDmxLevels[0][0] = 200;

    w.Live();
    ASSERT_NE(w.pLiveWnd, nullptr);
    EXPECT_EQ(w.serverStarts, 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.pLiveWnd->isVisible());
    EXPECT_EQ(w.pLiveWnd->parentWidget(), nullptr) << "a window of its own";
    EXPECT_TRUE(w.show.mainWndFlags.liveBoard);
    EXPECT_EQ(w.show.sceneDmxLevels[0][0], 0);
    EXPECT_EQ(w.show.outDmxLevels[0][0], 0);
    EXPECT_EQ(w.pLiveWnd->AreaPanels().first()->Buttons(), QList<int>{0});

    // Live again while shown closes the board; the main window comes back.
    CLiveWnd* board = w.pLiveWnd;
    w.Live();
    EXPECT_FALSE(board->isVisible());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isMaximized());
    EXPECT_FALSE(w.show.mainWndFlags.liveBoard);

    w.Live();
    EXPECT_EQ(w.pLiveWnd, board) << "made once";
    EXPECT_EQ(w.serverStarts, 1) << "the server is started once";
    w.Live();
}

TEST_F(OrbenaLiveTest, TheBoardOpensAtStartWhenTheSettingsSaySo)
{
    CPhoneOrbena& w = StartPhoneOrbena({QStringLiteral("LiveBoard=0|1|0|")});
    ASSERT_TRUE(w.iniFile.m_bLiveBoardAtStart);
    // No call of Live comes before this: the start itself has opened the board, so the Live
    // further down is the one that closes it.
    ASSERT_NE(w.pLiveWnd, nullptr);
    EXPECT_TRUE(w.pLiveWnd->isVisible());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.show.mainWndFlags.liveBoard);
    w.Live();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(OrbenaLiveTest, AShownMonitorMovesAboveTheBoardAndBack)
{
    CPhoneOrbena& w = StartPhoneOrbena();
    w.DmxLevels();
    ASSERT_TRUE(w.bDmxLevelsShown);
    ASSERT_NE(w.pDMXLevelsDlg, nullptr);
    // At least the monitor's smallest size.
    const QRect geometry(40, 50, 500, 450);
    w.pDMXLevelsDlg->setGeometry(geometry);
    w.Live();
    ASSERT_NE(w.pDMXLevelsDlg, nullptr);
    EXPECT_EQ(w.pDMXLevelsDlg->parentWidget(), w.pLiveWnd);
    // Qt hides a widget and may move it when its parent changes, so geometry and visibility both
    // have to be restored after the move to the board.
    EXPECT_EQ(w.pDMXLevelsDlg->geometry(), geometry);
    EXPECT_TRUE(w.pDMXLevelsDlg->isVisible());
    w.Live();
    ASSERT_NE(w.pDMXLevelsDlg, nullptr);
    EXPECT_EQ(w.pDMXLevelsDlg->parentWidget(), &w);
    EXPECT_EQ(w.pDMXLevelsDlg->geometry(), geometry);

    // Not shown: the board's closing deletes it.
    w.bDmxLevelsShown = false;
    w.Live();
    w.Live();
    EXPECT_EQ(w.pDMXLevelsDlg, nullptr);
}

TEST_F(OrbenaLiveTest, ThePhonesGetTheWholeStateAndEveryStart)
{
    // The phones register before the board opens, so that its opening finds them and sends each
    // one a state message, type 7.
    SPhones phones(PORT_LIVE, 2);
    ASSERT_TRUE(phones.connected);
    CPhoneOrbena& w = StartPhoneOrbena();
    w.server = &phones.server;
    w.Live();
    for (size_t i = 0; i < phones.phones.size(); ++i) {
        const std::vector<Json> states = phones.Take(i, 7);
        ASSERT_EQ(states.size(), 1u) << "phone " << i;
        // The scene list lies two levels down in the state: the outer content holds "scn", whose
        // own content is the array.
        const Json& scenes = states[0]["content"]["scn"]["content"];
        ASSERT_EQ(scenes.size(), 1u);
        EXPECT_EQ(scenes[0]["n"], "First");
        EXPECT_EQ(scenes[0]["id"], 1);
        EXPECT_EQ(scenes[0]["s"], false);
    }
    ClickButton(*w.pLiveWnd->AreaPanels().first(), 0);
    for (size_t i = 0; i < phones.phones.size(); ++i) {
        const std::vector<Json> scenes = phones.Take(i, 8);
        ASSERT_EQ(scenes.size(), 1u) << "phone " << i;
        EXPECT_EQ(scenes[0]["content"]["s"], true);
    }
    w.Live();
}

TEST_F(OrbenaLiveTest, TheCloseButtonEndsTheProgramAfterOnePassword)
{
    CPhoneOrbena& w = StartPhoneOrbena();
    w.iniFile.m_bLockClose = true;
    w.iniFile.SetQuitPassword(QStringLiteral("secret"));
    w.Live();
    int prompts = 0;
    // Answers the modal password box from inside its own loop, which would otherwise block the
    // test, and counts how often it was asked for. Boxes of another kind are left alone.
    boxAnswer = [&](QDialog* box, const COBBoxInfo&) {
        if (auto* input = qobject_cast<QInputDialog*>(box)) {
            ++prompts;
            input->setTextValue(QStringLiteral("secret"));
            input->accept();
        }
    };
    // Closing the board also closes the main window, which has the same lock. After the one right
    // password `bQuitAllowed` is set, and the second close goes through without a prompt.
    QTest::mousePress(w.pLiveWnd->CloseButton(), Qt::LeftButton);
    EXPECT_EQ(prompts, 1) << "the main window does not ask its quit lock again";
    EXPECT_TRUE(w.bQuitAllowed);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.pLiveWnd->isVisible());
}

} // namespace orbena

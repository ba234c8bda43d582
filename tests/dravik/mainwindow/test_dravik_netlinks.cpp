// What Dravik's phone/tablet server tells the phones of its show and does with what they
// send (the first page's trigger buttons and scenes, the live channels, the commands); what
// both programs' links do alike: tests/common/widgets/test_main_wnd_net_links.cpp.

#include "live/ColorWnd.h"
#include "live/DimmerWnd.h"
#include "live/LiveColorPicker.h"
#include "live/LiveCommandsWnd.h"
#include "patch/ColorCircle.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/TriggerButton.h"
#include "support/SceneKit.h"
#include "support/ShowKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/NetLinksKit.h"
#include "widgets/VWideSlider.h"

namespace {

class DravikNetLinksTest : public NetLinksWindowTest<DravikWindowTest>
{
protected:
    DravikNetLinksTest() : NetLinksWindowTest(36100, 36300) {}
    void BeforeStart() override { midi.outputs = QStringList{"Lights"}; }

    Dravik& W() { return *window; }
    CShow& Show() { return window->show; }
    CPage* FirstPage() { return Show().pages.first(); }

    // A scene of the first page that can play (or not), playing when `play`.
    CScene* AddScene(const QString& name, bool canPlay, bool play = false, short loops = 0)
    {
        CScene* scene = FirstPage()->AddScene(name, false);
        if (canPlay)
            CSceneKit::AddStep(*scene, {});
        scene->loops = loops;
        scene->UpdateLen();
        if (play) {
            EXPECT_TRUE(FirstPage()->StartPlaying(scene, -1, -1, false, false, false));
        }
        return scene;
    }
};

} // namespace

// ---- Phone/tablet server ----

TEST_F(DravikNetLinksTest, WholeStateListsTheFirstPageWhateverPageIsShown)
{
    W().StartSmartPhoneServer();
    ASSERT_TRUE(W().bSmartPhoneServer);
    Show().SetDimmer(70);
    Show().SetLiveColor(10, 20, 30);

    // Nothing to play: empty lists, still followed by the colour and the commands.
    auto empty = Phone(2);
    std::vector<Json> got = empty->TakeMessages();
    ASSERT_EQ(Types(got), std::vector<int>{7});
    const Json& state = got[0]["content"];
    EXPECT_EQ(state["scn"]["content"], Json::array());
    EXPECT_EQ(state["prg"]["content"], Json::array());
    EXPECT_EQ(state["clr"]["typ"], 10);
    EXPECT_EQ(state["clr"]["content"]["color"]["g"], 20);
    EXPECT_EQ(state["clr"]["content"]["s"], true);
    EXPECT_EQ(state["clr"]["content"]["rgbw"], false);
    EXPECT_EQ(state["cmd"]["content"]["dim"], 70);

    FirstPage()->AddTriggerButton("Strobe");
    CTriggerButton* fog = FirstPage()->AddTriggerButton("Fog é");
    AddScene("A", false);
    CScene* b = AddScene("B", true);
    CScene* c = AddScene("C", true, true, 3);
    fog->pages = {FirstPage()};
    fog->scenes = {b};
    fog->startFlags = {true};
    Show().AddPage("Other");
    Show().curPage = Show().pages.last();
    Show().pages.last()->AddTriggerButton("Elsewhere");
    // A fixture with a white channel makes the colour an RGBW one.
    CFixtureProfile* rgbw = AddTestProfile(Show(), 0);
    for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE})
        AddTestChannel(rgbw->modes[0], type);
    rgbw->Update();
    AddTestFixture(Show(), rgbw, 0, 0);

    auto phone = Phone(3);
    got = phone->TakeMessages();
    ASSERT_EQ(Types(got), std::vector<int>{7});
    EXPECT_EQ(got[0]["content"]["scn"]["content"].dump(),
              R"([{"n":"Strobe","id":1,"a":0,"l":1,"s":false},{"n":"Fog é","id":2,"a":0,"l":1,"s":false}])");
    EXPECT_EQ(got[0]["content"]["prg"]["content"].dump(),
              R"([{"n":"B","id":2,"l":0,"s":false},{"n":"C","id":3,"l":3,"s":true}])");
    EXPECT_EQ(got[0]["content"]["clr"]["content"]["rgbw"], true);

    // The scene state: the playing scenes only.
    Say(*phone, R"({"typ":17})");
    got = phone->TakeMessages();
    ASSERT_EQ(Types(got), std::vector<int>{18});
    EXPECT_EQ(got[0]["content"]["prg"]["content"].dump(), R"([{"id":3}])");

    // The pages play what the phone names: trigger button 2 starts B; program ids are
    // positions on the page (C is 3, though the list holds two). Nothing is echoed back.
    empty->TakeAll();
    Say(*phone, R"({"typ":8,"content":{"id":2,"s":true}})");
    EXPECT_TRUE(FirstPage()->HasPlayingScene(b));
    Say(*phone, R"({"typ":9,"content":{"id":3,"s":false}})");
    EXPECT_EQ(W().netLinks.server->m_rcvProgram.id, 3);
    EXPECT_TRUE(phone->TakeAll().empty());
    EXPECT_EQ(Types(empty->TakeMessages()), (std::vector<int>{8, 9}));
    clock.AdvanceMs(25);
    W().OnTimer();
    EXPECT_FALSE(FirstPage()->HasPlayingScene(c));
}

TEST_F(DravikNetLinksTest, UniversesCarryOnlyTheirLiveChannels)
{
    W().StartSmartPhoneServer();
    // Universe 0 without live channels, universe 1 with one at level 0.
    Show().SetLiveChannelValue(1, 7, 0, true);

    auto phone = Phone(2);
    std::vector<Json> got = phone->TakeMessages();
    ASSERT_EQ(Types(got), (std::vector<int>{7, 13}));
    const std::string universe1 = R"({"universe":1,"channels":[{"c":7,"l":0,"s":true}]})";
    EXPECT_EQ(got[1]["content"].dump(), universe1);

    // The levels request: the same, and nothing once the channel is released.
    Say(*phone, R"({"typ":20})");
    got = phone->TakeMessages();
    ASSERT_EQ(Types(got), std::vector<int>{13});
    EXPECT_EQ(got[0]["content"].dump(), universe1);
    Show().SetLiveChannelValue(1, 7, 0, false);
    Say(*phone, R"({"typ":20})");
    EXPECT_TRUE(phone->TakeMessages().empty());
}

TEST_F(DravikNetLinksTest, ChannelMessagesOutsideTheShowChangeNothing)
{
    W().StartSmartPhoneServer();
    auto phone = Phone(2);
    const struct {
        const char* content;
    } outside[] = {{R"({"univ":200,"chan":5,"level":90,"s":true})"},
                   {R"({"univ":0,"chan":600,"level":90,"s":true})"},
                   {R"({"univ":-1,"chan":5,"level":90,"s":true})"},
                   {R"({"univ":0,"chan":-3,"level":90,"s":true})"}};
    for (const auto& c : outside) {
        Say(*phone, std::string(R"({"typ":12,"content":)") + c.content + "}");
        EXPECT_FALSE(Show().HasLiveChannels()) << c.content;
    }

    Say(*phone, R"({"typ":12,"content":{"univ":1,"chan":511,"level":99,"s":true}})");
    EXPECT_EQ(Show().liveLevels[1][511], 99);
    EXPECT_TRUE(Show().liveFlags[1][511]);
    Say(*phone, R"({"typ":12,"content":{"univ":1,"chan":511,"level":99,"s":false}})");
    EXPECT_EQ(Show().liveLevels[1][511], 0);
    EXPECT_FALSE(Show().HasLiveChannels());
}

TEST_F(DravikNetLinksTest, PhoneCommandsApplyWithoutFeedbackToThePhones)
{
    W().StartSmartPhoneServer();
    auto sender = Phone(2);
    auto other = Phone(3);
    sender->TakeAll();
    other->TakeAll();

    CMidiTrigger& note = W().iniFile.m_trigCmdBlackout.midiOutTrigger;
    note.eType = MIDI_CMD_NOTE;
    note.ucValue = 40;
    midi.sent.clear();
    Say(*sender, R"({"typ":11,"content":{"bo":true,"white":false,"hold":false,"dim":70,"speed":50}})");
    // The controller's light follows; only the phones are spared the echo.
    EXPECT_EQ(midi.SentTo("Lights"), (std::vector<std::vector<unsigned char>>{{0x90, 40, 64}}));
    Say(*sender, R"({"typ":10,"content":{"color":{"r":255,"g":0,"b":0,"w":9},"rgbw":false,"s":true}})");
    W().netLinks.server->OnTimer();
    EXPECT_TRUE(Show().blackout);
    EXPECT_EQ(Show().dimmer, 70);
    EXPECT_EQ(W().pLiveCommandsWnd->GetDimmerWnd()->GetSlider()->GetValue(), 70);
    EXPECT_TRUE(Show().liveColor);
    EXPECT_EQ(Show().liveRed, 255);
    EXPECT_EQ(Show().liveWhite, 9);
    EXPECT_FALSE(W().bInSmartPhoneMessage);
    // The other phone gets the relayed messages only; nothing goes back to the sender.
    EXPECT_EQ(Types(other->TakeMessages()), (std::vector<int>{11, 10}));
    EXPECT_TRUE(sender->TakeAll().empty());

    // A change made here goes to every phone.
    W().pLiveCommandsWnd->SetPause(true);
    W().netLinks.server->OnTimer();
    for (CPhoneClient* phone : {sender.get(), other.get()}) {
        const std::vector<Json> got = phone->TakeMessages();
        ASSERT_EQ(Types(got), std::vector<int>{11});
        EXPECT_EQ(got[0]["content"]["hold"], true);
        EXPECT_EQ(got[0]["content"]["bo"], true);
    }

    // Out-of-range colours reach the wheel as the server clamps them.
    Say(*sender, R"({"typ":10,"content":{"color":{"r":300,"g":-5,"b":0,"w":0},"rgbw":false,"s":true}})");
    const QColor wheel = W().pLiveCommandsWnd->GetColorWnd()->GetPicker()->GetWheel()->GetColor();
    EXPECT_EQ(wheel.red(), 255);
    EXPECT_EQ(wheel.green(), 0);

    // The colour switched off from a phone.
    Say(*sender, R"({"typ":10,"content":{"s":false}})");
    EXPECT_FALSE(Show().liveColor);
}

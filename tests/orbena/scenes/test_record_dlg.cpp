// The DMX recording dialog run from Orbena's scenes window in a started main window: the
// input universes of its interfaces, the channel range and period settings, recording into
// the show's recorded scene (also for real, through the output thread and the recorder),
// playback, OK and Cancel, and how it looks in every language.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "devices/DmxThread.h"
#include "engine/Scene.h"
#include "engine/Step.h"
#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "scenes/SceneRecordHost.h"
#include "scenes/ScenesWnd.h"
#include "scenes/ScenesTableWnd.h"
#include "support/DmxThreadKit.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/RecordDmxDlg.h"
#include "widgets/SkinManager.h"
#include "widgets/TimeWidget.h"

using orbena::CScene;
using orbena::CScenesWnd;
using orbena::Orbena;

namespace {

// Counts what the fixtures window is told.
class CToldFixtures : public orbena::IFixturesWnd
{
public:
    void StartPlaying() override { ++starts; }
    void StopPlaying() override { ++stops; }
    bool RefreshTimerView() override { return false; }
    void UpdateDmxLevels() override {}
    int starts = 0;
    int stops = 0;
};

class RecordDlgTest : public OrbenaWindowTest
{
protected:
    // The window must be started first: the fakes are built on its device manager, and the show's
    // fixtures link can only be swapped once the show exists.
    void SetUp() override
    {
        OrbenaWindowTest::SetUp();
        Orbena& w = Started();
        fakes = std::make_unique<CFakeInterfaces>(w.deviceManager);
        oldFixtures = w.show.links.fixturesWnd;
        w.show.links.fixturesWnd = &fixtures;
    }
    // Undoes SetUp in reverse while the window still exists. The old link goes back because
    // `fixtures` dies with the test object, and the fakes go before the base class tears down the
    // window whose manager they use. The language is static state, so it is set back for the tests
    // that follow.
    void TearDown() override
    {
        COBTranslate::SetLanguage(0);
        window->show.links.fixturesWnd = oldFixtures;
        fakes.reset();
        OrbenaWindowTest::TearDown();
    }
    Orbena& W() { return *window; }
    CScenesWnd& Scenes() { return *W().pScenesWnds[0]; }
    // An input interface on universe 0; the record button follows.
    COBDevice* AddInput()
    {
        COBDevice* input = fakes->Add(DEVICE_ETHERNET, 1, 0);
        // Both updates run by hand after the input is added, so that the Record button is current
        // before RunRecord clicks it.
        W().UpdateRecordingState();
        Scenes().UpdateToolBar();
        return input;
    }
    // Presses Record in the scenes window with `user` in the open dialog; false when no
    // dialog opened.
    bool RunRecord(const std::function<void(CRecordDmxDlg&)>& user)
    {
        // Set inside the box callback, so it stays false when no box opens or the box is not a
        // CRecordDmxDlg. A failed ASSERT inside `user` leaves only that callback, and RunRecord
        // still returns true. Each callback that gets a dialog ends by closing it, through OnOk,
        // OnCancel or the OK button.
        bool opened = false;
        boxAnswer = [&](QDialog* box, const COBBoxInfo&) {
            auto* dlg = qobject_cast<CRecordDmxDlg*>(box);
            ASSERT_TRUE(dlg);
            EXPECT_EQ(dlg->windowModality(), Qt::ApplicationModal);
            EXPECT_EQ(Scenes().RecordDialog(), dlg);
            EXPECT_TRUE(W().show.mainWndFlags.recordingScenes);
            opened = true;
            user(*dlg);
        };
        QTest::mouseClick(Scenes().Button(CScenesWnd::BUT_RECORD), Qt::LeftButton);
        // The callback holds references to `opened` and `user`, which end with this call, so it
        // must not stay installed for a later box.
        boxAnswer = nullptr;
        // Checked after a refusal too: whether or not a dialog opened, the window keeps no dialog
        // pointer and no recording flag.
        EXPECT_EQ(Scenes().RecordDialog(), nullptr);
        EXPECT_FALSE(W().show.mainWndFlags.recordingScenes);
        return opened;
    }
    // Compares pixels, since the icon gives no index to ask for. The tests expect icon 13 on the
    // play action while idle and 14 while recording or playing.
    static bool Shows(const QAction* action, int icon)
    {
        return action->icon().pixmap(32, 32).toImage() == pSkinManager->m_listIcons32.value(icon).toImage();
    }
    static QString Time(const CRecordDmxDlg& dlg) { return dlg.m_pTime->m_strTime; }
    // A recorded scene with one step of 1 s, as a recording leaves it.
    CScene* Recorded()
    {
        // Call it only while recScene is null, because the pointer is overwritten without a
        // delete. The show then holds the scene: OK moves it into an area, and after a Cancel the
        // next opening deletes it.
        auto* scene = new CScene(QStringLiteral("DMX Record"), 0, false);
        orbena::AddTestStep(scene, 0, 1000);
        W().show.recScene = scene;
        return scene;
    }

    std::unique_ptr<CFakeInterfaces> fakes;
    CToldFixtures fixtures;
    orbena::IFixturesWnd* oldFixtures = nullptr;
};

TEST_F(RecordDlgTest, TheUniversesAreTheOpenInputPortsInTheShow)
{
    struct Case {
        const char* name;
        std::function<void()> interfaces;
        QStringList shown;
        int current;
    };
    // The numbers given to Add go in pairs of port direction (1 input, 2 output) and universe
    // index. So 1, 1, 1, 5 means inputs on indexes 1 and 5; index 1 is listed as "DMX Universe 2",
    // while 5 lies beyond the show's four universes and is left out. With nothing to list, the
    // current universe stays 0.
    const Case cases[] = {
        {"none", [] {}, {}, 0},
        {"A in 1, B in 5 of 4", [&] { fakes->Add(DEVICE_ETHERNET, 1, 1, 1, 5); }, {"DMX Universe 2"}, 1},
        {"output ports and a closed input",
         [&] {
             fakes->Add(DEVICE_ETHERNET, 2, 0, 1, 3);
             // An nFailures of -1 marks this input as not open, so index 2 must be missing from
             // the list.
             fakes->Add(DEVICE_ETHERNET, 1, 2)->nFailures = -1;
         },
         {"DMX Universe 4"}, 3},
    };
    // A record added by hand stands in the manager's open list only, which
    // RemoveAllDevices empties without freeing: the test frees the ones each case made.
    QList<COBDevice*> made;
    auto dropMade = [&] {
        // The manager lets go of the pointers before they are deleted, and clearing `made` keeps
        // the next call from deleting them twice.
        W().deviceManager.RemoveAllDevices();
        qDeleteAll(made);
        made.clear();
    };
    for (const Case& c : cases) {
        dropMade();
        c.interfaces();
        // Taken right after the case adds its interfaces, so the next dropMade knows what to free.
        made = W().deviceManager.GetDevices();
        CRecordDmxDlg dlg(W().show, &Scenes());
        QStringList shown;
        for (int i = 0; i < dlg.m_pUniverse->count(); ++i)
            shown << dlg.m_pUniverse->itemText(i);
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(dlg.m_iCurUniverse, c.current) << c.name;
    }
    dropMade();
}

TEST_F(RecordDlgTest, TheChannelsKeepStartBelowStopAndThePeriodIsOneOfTheList)
{
    // Inputs on universes 0 and 2, so row 1 of the list is universe 2: row and universe index
    // differ, and m_iCurUniverse must hold the index.
    fakes->Add(DEVICE_ETHERNET, 1, 0, 1, 2);
    CIniFile& ini = *pIniFile;
    // The stored channels count from 0 and the boxes from 1, so 9 and 19 show as 10 and 20. Each
    // universe has its own range.
    ini.m_iRecordFirst[2] = 9;
    ini.m_iRecordLast[2] = 19;
    ini.m_iRecordFirst[0] = 0;
    ini.m_iRecordLast[0] = 511;
    CRecordDmxDlg dlg(W().show, &Scenes());
    dlg.show();
    dlg.m_pUniverse->setCurrentIndex(1);
    EXPECT_EQ(dlg.m_iCurUniverse, 2);
    EXPECT_EQ(dlg.m_pStart->value(), 10);
    EXPECT_EQ(dlg.m_pStop->value(), 20);

    // Typed as a user types, entered with Return.
    const auto type = [&](QSpinBox* box, int value) {
        // Selecting first makes the typed digits replace the old number instead of joining it.
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Return);
    };
    struct Case {
        QSpinBox* box;
        int typed, shown, first, last;
    };
    // The rows build on each other, so their order matters. Start 25 is above stop 20 and falls
    // back to 10; start 15 is taken and stored as 14. Stop 12 is then below start 15 and falls
    // back to 20; stop 30 is taken and stored as 29.
    const Case cases[] = {{dlg.m_pStart, 25, 10, 9, 19}, {dlg.m_pStart, 15, 15, 14, 19},
                          {dlg.m_pStop, 12, 20, 14, 19}, {dlg.m_pStop, 30, 30, 14, 29}};
    for (const Case& c : cases) {
        type(c.box, c.typed);
        EXPECT_EQ(c.box->value(), c.shown) << c.typed;
        EXPECT_EQ(ini.m_iRecordFirst[2], c.first) << c.typed;
        EXPECT_EQ(ini.m_iRecordLast[2], c.last) << c.typed;
        EXPECT_LT(ini.m_iRecordFirst[2], ini.m_iRecordLast[2]);
    }

    // The two limits exclude each other; both may be off.
    dlg.m_pMaxLen->click();
    dlg.m_pMaxSteps->click();
    EXPECT_FALSE(dlg.m_pMaxLen->isChecked());
    EXPECT_FALSE(dlg.m_pLen->isEnabled());
    dlg.m_pMaxLen->click();
    EXPECT_FALSE(dlg.m_pMaxSteps->isChecked());
    // A second click clears the box without turning the other one on, unlike a pair of radio
    // buttons.
    dlg.m_pMaxLen->click();
    EXPECT_FALSE(dlg.m_pMaxLen->isChecked() || dlg.m_pMaxSteps->isChecked());

    // A stored period that is not in the list, such as 333, opens as "40 ms", while 2000 is an
    // entry and opens as "2 s". Each value needs a new dialog, as the period is picked up while it
    // is built.
    for (const auto& period : {std::make_pair(333, "40 ms"), std::make_pair(2000, "2 s")}) {
        ini.m_iRecordPeriod = period.first;
        CRecordDmxDlg opened(W().show, &Scenes());
        EXPECT_EQ(opened.m_pPeriod->currentText(), period.second) << period.first;
    }
    dlg.m_pPeriod->setCurrentIndex(9);
    dlg.m_pHold->click();
    dlg.m_pMaxSteps->click();
    dlg.m_pSteps->setValue(30);
    // Called directly, so the settings are checked without starting a recording. Entry 9 is stored
    // as 60000, replacing the 2000 left by the loop, and choosing hold clears the fade flag.
    dlg.GetRecordingParameters();
    EXPECT_EQ(ini.m_iRecordPeriod, 60000);
    EXPECT_FALSE(ini.m_bRecordFade);
    EXPECT_TRUE(ini.m_bRecordStopSteps);
    EXPECT_FALSE(ini.m_bRecordStopTime);
    EXPECT_EQ(ini.m_iRecordSteps, 30);
}

TEST_F(RecordDlgTest, RecordMakesTheSceneAndPlayStopsTheRecording)
{
    AddInput();
    // Takes the default name beforehand, so the recording has to get a different one.
    W().show.AddScene(0, 0, QStringLiteral("DMX Record"));
    ASSERT_TRUE(RunRecord([&](CRecordDmxDlg& dlg) {
        EXPECT_FALSE(dlg.m_pPlayAct->isEnabled());
        EXPECT_TRUE(Shows(dlg.m_pPlayAct, 13));
        dlg.m_pRecordAct->trigger();
        CScene* recorded = W().show.recScene;
        ASSERT_TRUE(recorded);
        EXPECT_EQ(recorded->name, W().show.GetSceneName(0, QStringLiteral("DMX Record"), false));
        EXPECT_NE(recorded->name, QStringLiteral("DMX Record"));
        EXPECT_EQ(recorded->area, 0);
        EXPECT_TRUE(W().pDmxThread->IsRecording());
        EXPECT_TRUE(Shows(dlg.m_pPlayAct, 14));
        EXPECT_TRUE(dlg.m_pPlayAct->isEnabled());
        EXPECT_FALSE(dlg.m_pRecordAct->isEnabled());
        // What the recorder hands the window reaches the dialog.
        Scenes().ShowRecordingTime(1200);
        EXPECT_EQ(Time(dlg), CTimeWidget::FormatTime(1200));
        // No input changes in this test, so the step is added by hand to give the recording a
        // length.
        orbena::AddTestStep(recorded, 0, 2000);

        // While a recording runs, this action stops it instead of playing.
        dlg.m_pPlayAct->trigger();
        EXPECT_FALSE(W().pDmxThread->IsRecording());
        EXPECT_TRUE(Shows(dlg.m_pPlayAct, 13));
        EXPECT_TRUE(dlg.m_pRecordAct->isEnabled());
        EXPECT_EQ(Time(dlg), CTimeWidget::FormatTime(0));
        // Stopping works out the length from the steps: a fade of 0 and a wait of 2000 give 2000.
        EXPECT_EQ(recorded->len, 2000);
        dlg.OnCancel();
    }));
}

TEST_F(RecordDlgTest, ARealRecordingEndsAtItsStepLimit)
{
    COBDevice* input = AddInput();
    input->bPolledInput = true;
    pIniFile->m_iRecordFirst[0] = 0;
    pIniFile->m_iRecordLast[0] = 511;
    W().pDmxThread->EnableDmx();
    ASSERT_TRUE(RunRecord([&](CRecordDmxDlg& dlg) {
        dlg.m_pMaxSteps->click();
        dlg.m_pSteps->setValue(3);
        dlg.m_pRecordAct->trigger();
        CScene* recorded = W().show.recScene;
        ASSERT_TRUE(recorded);
        fakes->SetInput(input, 0, DmxLevels({10}));
        // The steps come from another thread, so the test polls with a time limit. QTRY also keeps
        // the event loop running, which lets the dialog get its updates.
        QTRY_VERIFY_WITH_TIMEOUT(recorded->steps.size() >= 1, 10000);
        // The first change started the clock the dialog shows.
        QTRY_VERIFY_WITH_TIMEOUT(Time(dlg) != CTimeWidget::FormatTime(0), 10000);
        // The levels 20 and 30 each differ from the one before, so each makes a new step. Waiting
        // for a step before sending the next level keeps two changes from merging into one.
        for (int level = 2; level <= 3; ++level) {
            fakes->SetInput(input, 0, DmxLevels({level * 10}));
            QTRY_VERIFY_WITH_TIMEOUT(recorded->steps.size() >= level || dlg.m_pRecordAct->isEnabled(), 10000);
        }
        // The third step ends the recording: the thread's end reaches the dialog.
        QTRY_VERIFY_WITH_TIMEOUT(dlg.m_pRecordAct->isEnabled(), 10000);
        EXPECT_FALSE(W().pDmxThread->IsRecording());
        EXPECT_EQ(recorded->steps.size(), 3);
        EXPECT_GT(recorded->len, 0);
        EXPECT_EQ(Time(dlg), CTimeWidget::FormatTime(0));
        EXPECT_TRUE(dlg.m_pPlayAct->isEnabled());
        dlg.OnOk();
    }));
    // The thread started by EnableDmx is ended here, before TearDown removes the fake interface it
    // reads.
    W().pDmxThread->Terminate();
    ASSERT_EQ(W().show.areas[0].size(), 1);
    EXPECT_EQ(W().show.areas[0].last()->steps.size(), 3);
}

TEST_F(RecordDlgTest, PlayPlaysTheRecordingLiveAndStopsIt)
{
    AddInput();
    ASSERT_TRUE(RunRecord([&](CRecordDmxDlg& dlg) {
        // With no recording yet, Play must do nothing: no playback and no call to the fixtures
        // window.
        dlg.Play();
        EXPECT_FALSE(W().show.playing);
        EXPECT_EQ(fixtures.starts, 0);

        CScene* recorded = Recorded();
        dlg.Play();
        EXPECT_EQ(W().show.curScene, recorded);
        EXPECT_TRUE(W().show.IsPlaying(recorded));
        EXPECT_EQ(fixtures.starts, 1);
        EXPECT_TRUE(Shows(dlg.m_pPlayAct, 14));
        EXPECT_FALSE(dlg.m_pRecordAct->isEnabled());

        Scenes().ShowRecordingTime(700);
        dlg.Play();
        // Stopping is checked as a request; the test does not expect `playing` to be false
        // already.
        EXPECT_TRUE(W().show.stopRequested);
        EXPECT_EQ(fixtures.stops, 1);
        EXPECT_TRUE(Shows(dlg.m_pPlayAct, 13));
        EXPECT_TRUE(dlg.m_pRecordAct->isEnabled());
        EXPECT_EQ(Time(dlg), CTimeWidget::FormatTime(0));
        dlg.OnCancel();
    }));
}

TEST_F(RecordDlgTest, OkAddsTheRecordingAndCancelKeepsItUntilTheNextOpening)
{
    AddInput();
    W().show.AddScene(0, 0, QStringLiteral("First"));
    Scenes().UpdateShow(0);
    CScene* kept = nullptr;
    ASSERT_TRUE(RunRecord([&](CRecordDmxDlg& dlg) {
        kept = Recorded();
        // Played, then cancelled: the played recording stops being current with the dialog.
        dlg.Play();
        dlg.OnCancel();
    }));
    EXPECT_EQ(W().show.recScene, kept);
    EXPECT_EQ(W().show.curScene, W().show.areas[0].first());
    // Cleared so that the check at the end shows that adding the recording sets it.
    W().show.mainWndFlags.modified = false;

    CScene* added = nullptr;
    ASSERT_TRUE(RunRecord([&](CRecordDmxDlg& dlg) {
        // The opening deleted the kept one (the sanitizer build sees a use).
        EXPECT_EQ(W().show.recScene, nullptr);
        added = Recorded();
        // Changed after the step was added, so a length of 3000 shows that OK works it out anew.
        added->steps.first()->wait = 3000;
        QTest::mouseClick(dlg.findChild<CCustomButtonBox*>()->m_pOk, Qt::LeftButton);
    }));
    ASSERT_EQ(W().show.areas[0].size(), 2);
    EXPECT_EQ(W().show.areas[0].last(), added);
    // The area now holds the scene. If recScene still pointed at it, the next opening would delete
    // a scene of the show.
    EXPECT_EQ(W().show.recScene, nullptr);
    EXPECT_EQ(W().show.curScene, added);
    EXPECT_EQ(Scenes().Table()->currentRow(), 1);
    EXPECT_EQ(Scenes().Table()->item(1, CScenesWnd::COL_NAME)->text(), added->name);
    EXPECT_EQ(added->len, 3000);
    EXPECT_EQ(Scenes().Table()->item(1, CScenesWnd::COL_LEN)->text(), added->GetStrLen());
    EXPECT_TRUE(W().show.mainWndFlags.modified);
}

TEST_F(RecordDlgTest, RecordIsRefusedWhileAnEffectIsEditedOrTheThreadRecords)
{
    AddInput();
    W().show.effectEditing = true;
    EXPECT_FALSE(RunRecord([](CRecordDmxDlg&) {}));
    W().show.effectEditing = false;
    Scenes().UpdateToolBar();
    // Started on the thread directly, so it is recording although no dialog is open.
    W().pDmxThread->StartRecording();
    EXPECT_FALSE(RunRecord([](CRecordDmxDlg&) {}));
    W().pDmxThread->StopRecording();
    // With both obstacles gone the same click opens the dialog, so the refusals above came from
    // them and not from a dead button.
    EXPECT_TRUE(RunRecord([](CRecordDmxDlg& dlg) { dlg.OnCancel(); }));
}

TEST_F(RecordDlgTest, WholeInEveryLanguageAndDrawn)
{
    fakes->Add(DEVICE_ETHERNET, 1, 0, 1, 1);
    QStringList faults;
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        // Set before the dialog is built, so that each language gets a dialog made with its own
        // texts.
        COBTranslate::SetLanguage(language);
        CRecordDmxDlg dlg(W().show, &Scenes());
        dlg.show();
        QApplication::processEvents();
        // Collected over all the languages, so one run reports every fault instead of stopping at
        // the first.
        faults << CutTexts(&dlg) << MissingGlyphs(&dlg);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();

    COBTranslate::SetLanguage(0);
    AddInput();
    CPlaceholderScan scan;
    ASSERT_TRUE(RunRecord([&](CRecordDmxDlg& dlg) {
        dlg.m_pRecordAct->trigger();
        Scenes().ShowRecordingTime(65430);
        QApplication::processEvents();
        // Scanned inside the callback, while the dialog is still open and in its recording state.
        scan.Widget(&dlg, QStringLiteral("orbena-record-dialog-recording"));
        dlg.OnCancel();
    }));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

} // namespace

// Orbena's scene properties dialog, opened from the real window as its openers do and
// driven as a user would, with MIDI, DMX and stand-alone input fed through the window's
// routing.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "devices/DmxThread.h"
#include "frame/IniFile.h"
#include "frame/OBKeyMap.h"
#include "mainwindow/OrbenaLiveHost.h"
#include "patch/OBFileDialogs.h"
#include "scenes/SceneKeyDlg.h"
#include "scenes/SceneMediaTab.h"
#include "scenes/SceneTriggerTab.h"
#include "scenes/ScenesHost.h"
#include "scenes/ScenesTableWnd.h"
#include "scenes/ScenesWnd.h"
#include "scenes/TriggerDlg.h"
#include "support/DmxThreadKit.h"
#include "support/windows/OrbenaTickKit.h"
#include "support/windows/PlaceholderScan.h"
#include "triggers/TriggerDmxGroup.h"
#include "triggers/TriggerKeyRow.h"
#include "triggers/TriggerMidiGroup.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/OBBoxHook.h"

using orbena::CScene;
using orbena::CSceneKeyDlg;
using orbena::CSceneMediaTab;
using orbena::CSceneTriggerTab;

namespace {

// Runs the scene properties dialog inside a ticking main window and checks what reaches the scene,
// the settings and the next dialog. Run opens the dialog and hands it to a callback through
// boxAnswer; MIDI, DMX and stand-alone input then go to the window, whose routing finds the dialog
// in pSceneKeyDlg. Edits reach the scene only when the dialog is accepted, while the settings
// boxes change the window's iniFile at once. Some tab state is static and would outlive a test, so
// SetUp clears it before the scene and the program are added. The skin tests reuse all this, but
// must choose the skin before the window is built.
class SceneKeyDlgTest : public OrbenaTickWindowTest
{
protected:
    void SetUp() override
    {
        OrbenaTickWindowTest::SetUp();
        midi.inputs = QStringList{"Keys"};
        StartTicking();
        keys = midi.OpenInput("Keys");
        // Both learning settings start off, so a test that needs one has to switch it on.
        window->iniFile.bDmxInTriggers = 0;
        window->iniFile.bSaTriggers = 0;
        // These are static: a button left here by one test could pass for one still held in the
        // next.
        CSceneTriggerTab::s_lastButton = CSceneTriggerTab::s_lastRemote = CSceneTriggerTab::s_lastContact = 0;
        // The media test expects its first file dialog to start in the documents folder, which
        // holds only while no folder is remembered.
        CSceneMediaTab::s_pictureFolder.clear();
        scene = show->AddScene(0, 0, QStringLiteral("S1"));
        program = show->AddProgram(0, QStringLiteral("P1"));
    }
    void TearDown() override
    {
        // A hook set by a test captures that test's locals by reference. They are gone by now, so
        // the hook must not outlive the test.
        SetOBFileDialogHook(nullptr);
        OrbenaTickWindowTest::TearDown();
    }
    // Opens the dialog on `item` as its opener does (a double click on the scenes window's
    // key cell; for a program the programs window's factory and registration), `act` driving
    // it while it runs (the kit closes it afterwards). True when accepted.
    bool Run(CScene* item, const std::function<void(CSceneKeyDlg&)>& act)
    {
        // Filled from inside boxAnswer, which holds it by reference; that is why boxAnswer is
        // cleared before this method returns.
        bool accepted = false;
        boxAnswer = [this, act, &accepted](QDialog* box, const COBBoxInfo&) {
            if (auto* dlg = dynamic_cast<CSceneKeyDlg*>(box)) {
                // The cast gives the dialog's ITriggerLearn base, the type the window keeps, so
                // that the two pointers can be compared.
                EXPECT_EQ(window->pSceneKeyDlg, static_cast<ITriggerLearn*>(dlg));
                act(*dlg);
                // Read while the dialog still exists. If `act` neither accepts nor closes it, the
                // result is still Rejected and Run returns false.
                accepted = dlg->result() == QDialog::Accepted;
            } else {
                // Boxes opened from within the dialog come through the same hook; only their
                // titles are kept.
                nested << box->windowTitle();
            }
        };
        // This way bypasses the window that would register the dialog, so registration is done
        // here. It is taken back before the delete, or routed input could reach a dialog that is
        // gone.
        if (item->program) {
            QDialog* dlg = orbena::ScenesDialogs().sceneKey(item, window.get());
            orbena::pScenesHost->SetLearnDialog(dlg);
            RunOBBox(*dlg, COBBoxInfo{OB_BOX_DIALOG, dlg->windowTitle(), QString()});
            orbena::pScenesHost->SetLearnDialog(nullptr);
            delete dlg;
        } else {
            orbena::CScenesWnd* scenes = window->pScenesWnds[0];
            // The scene was added to the show directly, so the table is brought up to date before
            // its cell is looked up. The clicks go to row 0 whatever `item` is: a scene passed to
            // Run must be the first of area 0.
            scenes->UpdateShow(0);
            show->curScene = item;
            QTableWidget* table = scenes->Table();
            const QRect r = table->visualItemRect(table->item(0, orbena::CScenesWnd::COL_KEY));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        }
        boxAnswer = nullptr;
        // The opener must have withdrawn the registration, for both ways of opening.
        EXPECT_EQ(window->pSceneKeyDlg, nullptr);
        return accepted;
    }
    // One DMX-input frame of universe 0: `levels` from address 0 on, the rest 0, handed over
    // as the DMX thread does and routed by the next tick.
    void Frame(std::initializer_list<int> levels)
    {
        unsigned char* in = show->inDmxLevels[0];
        // The whole universe is cleared, or levels of the frame before would stay above the ones
        // given here.
        std::fill(in, in + 512, 0);
        int address = 0;
        // Addresses count from 0 and the dialog's channels from 1: in {0, 0, 40} the level 40 is
        // at address 2 and is learnt as channel 3. At most 512 levels fit.
        for (int level : levels)
            in[address++] = static_cast<unsigned char>(level);
        window->CheckDmxTriggers(0);
        Tick();
    }
    // A stand-alone report as the DMX thread hands it over, routed by the next tick.
    void SaReport(unsigned char button, unsigned char remote, unsigned char contact, bool polled)
    {
        // The order is button, remote, contact; 0 stands for none, so three zeros report that
        // nothing is pressed.
        const unsigned char bytes[3] = {button, remote, contact};
        window->CheckSaTriggers(polled, bytes);
        Tick();
    }
    // On the indicator: a box stretched across its row takes clicks on its text only.
    static void Press(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
    }
    // The button box acts on the press, so no release is sent.
    static void PressOk(CSceneKeyDlg& dlg) { QTest::mousePress(dlg.findChild<CCustomButtonBox*>()->m_pOk, Qt::LeftButton); }
    static void ShowMedia(CSceneKeyDlg& dlg) { dlg.pTabWidget->setCurrentIndex(1); }

    CFakeMidiPort* keys = nullptr;
    CScene* scene = nullptr;
    CScene* program = nullptr;
    // Titles of the boxes that opened on top of the dialog; a test that expects none checks that
    // it is empty.
    QStringList nested;
};

} // namespace

TEST_F(SceneKeyDlgTest, BuildsForASceneAndForAProgram)
{
    // Three different counts, one of them 0, so that a list filled from the wrong count shows up.
    show->nbSaButtons = 12;
    show->nbSaRemotes = 3;
    show->nbSaContacts = 0;
    scene->trigger.ucSaButton = 11;
    scene->trigger.ucSaRemote = 2;
    // Nothing in the callback accepts the dialog, so Run is expected to return false.
    EXPECT_FALSE(Run(scene, [&](CSceneKeyDlg& dlg) {
        EXPECT_EQ(dlg.size(), QSize(520, 720));
        EXPECT_EQ(dlg.windowTitle(), GetOBWord(302));
        EXPECT_EQ(dlg.pTabWidget->tabText(0), GetOBWord(209));
        EXPECT_EQ(dlg.pTabWidget->tabText(1), GetOBWord(241));
        CSceneTriggerTab& t = *dlg.pTriggerTab;
        EXPECT_EQ(t.pCheckReleaseProg, nullptr);
        QComboBox* key = t.pKeyRow->pComboKey;
        // An ASSERT in the callback leaves only the callback; the test itself goes on after Run.
        ASSERT_EQ(key->count(), keyList.size() + 1);
        EXPECT_EQ(key->itemText(0), QString());
        EXPECT_EQ(key->itemText(1), keyList.first());
        EXPECT_FALSE(t.pKeyRow->pSpinValue->isVisible());
        QStringList buttons;
        for (int i = 0; i < t.pComboSaButton->count(); ++i)
            buttons << t.pComboSaButton->itemText(i);
        // The empty first entry makes the index equal the stored number: button 11 selects index
        // 11, and 0 selects no button.
        EXPECT_EQ(buttons, QStringList({"", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}));
        EXPECT_EQ(t.pComboSaButton->currentIndex(), 11);
        EXPECT_EQ(t.pComboSaRemote->count(), 4);
        EXPECT_EQ(t.pComboSaRemote->currentIndex(), 2);
        // With no contacts in the show, only the empty entry is left.
        EXPECT_EQ(t.pComboSaContact->count(), 1);
        EXPECT_EQ(t.pComboSaContact->currentIndex(), 0);
        EXPECT_TRUE(dlg.pMediaTab->pCheckPlaySound);
    }));
    EXPECT_FALSE(Run(program, [&](CSceneKeyDlg& dlg) {
        // The release box is the widest row: beside the scroll bar its tab needs at the
        // tests' font it widens the dialog by a few pixels rather than be cut.
        EXPECT_EQ(dlg.height(), 750);
        EXPECT_GE(dlg.width(), 520);
        EXPECT_LE(dlg.width(), 540);
        ASSERT_TRUE(dlg.pTriggerTab->pCheckReleaseProg);
        EXPECT_EQ(dlg.pTriggerTab->pCheckReleaseProg->text(), GetOBWord(603));
        EXPECT_EQ(dlg.pMediaTab->pCheckPlaySound, nullptr);
        EXPECT_EQ(dlg.pMediaTab->pEditSound, nullptr);
        // Two groups, no sound group.
        EXPECT_EQ(dlg.pMediaTab->findChildren<QGroupBox*>().size(), 2);
    }));

    // Two universes: two entries; a stored universe beyond them selects none.
    show->nbUniverses = 2;
    scene->trigger.dmxTrigger.nMode = 1;
    scene->trigger.dmxTrigger.nUniverse = 3;
    Run(scene, [&](CSceneKeyDlg& dlg) {
        QComboBox* universe = dlg.pTriggerTab->pDmx->pComboUniverse;
        ASSERT_EQ(universe->count(), 2);
        EXPECT_EQ(universe->itemText(0), GetOBWord(69) + " 1");
        EXPECT_EQ(universe->itemText(1), GetOBWord(69) + " 2");
        EXPECT_EQ(universe->currentIndex(), -1);
    });
}

// Each case edits the dialog, accepts it and then looks at the scene or program alone, so only
// what OK wrote can pass. The first two cases give ranges that cannot be used and expect the whole
// trigger to fall back; the others expect the edits to be kept.
TEST_F(SceneKeyDlgTest, OkWritesTheTriggerWithItsResets)
{
    struct SCase {
        const char* name;
        // Chooses the program rather than the scene; the release box exists only there.
        bool program;
        std::function<void(CSceneTriggerTab&)> edit;
        std::function<void(const CScene&)> check;
    } cases[] = {
        {"control change upside down", false,
         [](CSceneTriggerTab& t) {
             Press(t.pMidi->pRadio[MIDI_CMD_CONTROL]);
             // A minimum of 90 above a maximum of 20 is neither kept nor swapped: OK puts type,
             // channel, value and range back to the values checked below and leaves no text.
             t.pMidi->pSpinMin->setValue(90);
             t.pMidi->pSpinMax->setValue(20);
         },
         [](const CScene& s) {
             const CMidiTrigger& m = s.trigger.midiTrigger;
             EXPECT_EQ(m.eType, 0);
             EXPECT_EQ(QList<int>({m.ucChannel, m.ucValue, m.ucMin, m.ucMax}), QList<int>({0, 68, 64, 127}));
             EXPECT_EQ(m.strText, "");
         }},
        {"scale upside down", false,
         [](CSceneTriggerTab& t) {
             Press(t.pDmx->pRadioDmx[2]);
             // The same rule for DMX: 200 above 100 drops the mode to 0 and gives the range 127 to
             // 255.
             t.pDmx->pSpinDmxMin->setValue(200);
             t.pDmx->pSpinDmxMax->setValue(100);
         },
         [](const CScene& s) {
             const CDmxTrigger& d = s.trigger.dmxTrigger;
             EXPECT_EQ(d.nMode, 0);
             EXPECT_EQ(QList<int>({d.ucLevel, d.ucMin, d.ucMax}), QList<int>({127, 127, 255}));
             EXPECT_EQ(d.strText, "");
         }},
        {"level and note", false,
         [](CSceneTriggerTab& t) {
             Press(t.pDmx->pRadioDmx[1]);
             // Both sources are set in one go to show that they are stored side by side: channel 8
             // at level 100 becomes "C8-100", note 60 becomes "N60".
             t.pDmx->pSpinDmxChannel->setValue(8);
             t.pDmx->pSpinDmxValue->setValue(100);
             Press(t.pMidi->pRadio[MIDI_CMD_NOTE]);
             t.pMidi->pSpinValue->setValue(60);
             t.pMidi->pCheckNoteAutoRelease->setChecked(true);
         },
         [](const CScene& s) {
             EXPECT_EQ(s.trigger.dmxTrigger.nMode, 1);
             EXPECT_EQ(s.trigger.dmxTrigger.strText, "C8-100");
             EXPECT_EQ(s.trigger.midiTrigger.strText, "N60");
             EXPECT_TRUE(s.trigger.midiTrigger.bNoteAutoRelease);
         }},
        {"a shortcut that names no key", false,
         [](CSceneTriggerTab& t) { t.pKeyRow->pComboKey->setEditText(QStringLiteral("Nokey")); },
         [](const CScene& s) {
             // The text is kept as typed, and -1 tells that no key matches it.
             EXPECT_EQ(s.trigger.strShortCut, "Nokey");
             EXPECT_EQ(s.trigger.nKey, -1);
         }},
        {"stand-alone inputs and flags", true,
         [](CSceneTriggerTab& t) {
             // This test leaves the show's counts as they are, so they must reach at least 10
             // buttons, 4 remotes and 15 contacts; QComboBox turns an index past its end into -1.
             t.pComboSaButton->setCurrentIndex(10);
             t.pComboSaRemote->setCurrentIndex(4);
             t.pComboSaContact->setCurrentIndex(15);
             Press(t.pCheckAutoRelease);
             Press(t.pCheckOnOff);
             Press(t.pCheckReleaseProg);
         },
         [](const CScene& s) {
             EXPECT_EQ(QList<int>({s.trigger.ucSaButton, s.trigger.ucSaRemote, s.trigger.ucSaContact}),
                       QList<int>({10, 4, 15}));
             EXPECT_TRUE(s.trigger.bAutoRelease);
             EXPECT_TRUE(s.trigger.bOnOff);
             EXPECT_TRUE(s.releaseProg);
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CScene* item = c.program ? program : scene;
        // Most cases share one scene, so each starts from a fresh trigger and cannot pass on what
        // the one before left. releaseProg is not part of the trigger and is not reset here.
        item->trigger = COBTrigger();
        EXPECT_TRUE(Run(item, [&](CSceneKeyDlg& dlg) {
            c.edit(*dlg.pTriggerTab);
            PressOk(dlg);
        }));
        c.check(*item);
    }
    // Return is OK too.
    EXPECT_TRUE(Run(scene, [&](CSceneKeyDlg& dlg) {
        // An edit goes with the key, to show that Return also writes the trigger and does more
        // than close the dialog.
        Press(dlg.pTriggerTab->pCheckOnOff);
        QTest::keyClick(&dlg, Qt::Key_Return);
    }));
    EXPECT_TRUE(scene->trigger.bOnOff);
}

// Each way out makes edits on both tabs and then expects the old values in the scene, while the
// dialog's position must be stored all the same.
TEST_F(SceneKeyDlgTest, CancelEscapeAndCloseLeaveTheSceneButStoreThePosition)
{
    scene->trigger.strShortCut = QStringLiteral("F2");
    scene->beatMode = 2;
    const std::function<void(CSceneKeyDlg&)> ends[] = {
        [](CSceneKeyDlg& d) { QTest::mousePress(d.findChild<CCustomButtonBox*>()->m_pCancel, Qt::LeftButton); },
        [](CSceneKeyDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](CSceneKeyDlg& d) { d.close(); },
    };
    int x = 100;
    for (const auto& end : ends) {
        // The place differs in each round, 120, 140 and then 160, and the stored rectangle is
        // emptied first, so a position left from an earlier round cannot pass.
        x += 20;
        window->iniFile.m_rcTriggerDlg = QRect();
        EXPECT_FALSE(Run(scene, [&](CSceneKeyDlg& dlg) {
            dlg.move(x, 90);
            Press(dlg.pTriggerTab->pCheckAutoRelease);
            // Called directly, as if Q had been pressed; F2 must still be the scene's shortcut
            // afterwards.
            dlg.pTriggerTab->OnKeyPressed(QStringLiteral("Q"));
            dlg.pMediaTab->pComboBeatMode->setCurrentIndex(5);
            end(dlg);
        }));
        EXPECT_EQ(scene->trigger.strShortCut, "F2");
        EXPECT_FALSE(scene->trigger.bAutoRelease);
        EXPECT_EQ(scene->beatMode, 2);
        EXPECT_EQ(window->iniFile.m_rcTriggerDlg.topLeft(), QPoint(x, 90));
    }
    // Stored whole, for the next trigger dialog to open there.
    EXPECT_EQ(window->iniFile.m_rcTriggerDlg, QRect(QPoint(x, 90), QSize(520, 720)));

    // The two dialogs share the place: a trigger dialog closed on the screen opens the
    // scene dialog where it was.
    boxAnswer = [](QDialog* box, const COBBoxInfo&) { box->move(40, 30); };
    COBTrigger other;
    // Not a scene dialog, so the hook is set here by hand; the next Run replaces it and clears it.
    window->EditTrigger(other, window.get());
    // The trigger dialog is 510 high and the scene dialog 720, so the stored rectangle shows which
    // of them wrote it.
    ASSERT_EQ(window->iniFile.m_rcTriggerDlg, QRect(40, 30, 520, 510));
    Run(scene, [](CSceneKeyDlg& dlg) { EXPECT_EQ(dlg.pos(), QPoint(40, 30)); });
}

TEST_F(SceneKeyDlgTest, KeysNameTheShortcutOnTheTriggersTabOnly)
{
    Run(scene, [&](CSceneKeyDlg& dlg) {
        QComboBox* key = dlg.pTriggerTab->pKeyRow->pComboKey;
        // The key goes to the dialog and not to the combo, so the dialog has to pass it on.
        QTest::keyClick(&dlg, Qt::Key_Z);
        EXPECT_EQ(key->currentText(), "z");
        // The keypad's Enter is no Return: its text goes to the combo as any other key's.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
        QApplication::sendEvent(&dlg, &enter);
        EXPECT_EQ(key->currentText(), "\r");
        EXPECT_TRUE(dlg.isVisible());
        // A value that Z would overwrite, so that a key still taken on the Media tab is noticed.
        key->setEditText(QStringLiteral("F3"));
        ShowMedia(dlg);
        QTest::keyClick(&dlg, Qt::Key_Z);
        EXPECT_EQ(key->currentText(), "F3");
    });
}

// Input goes in through the window's own entry points and is read off the controls. What was
// learnt is then accepted, to see it reach the scene.
TEST_F(SceneKeyDlgTest, LearnsFromTheRoutedInputWhileTheTriggersTabIsShown)
{
    // Differs from the 40 taught below, so the spin box cannot show 40 merely because it was
    // stored.
    scene->trigger.dmxTrigger.ucLevel = 9;
    EXPECT_TRUE(Run(scene, [&](CSceneKeyDlg& dlg) {
        CSceneTriggerTab& t = *dlg.pTriggerTab;
        // A note-off teaches as a note-on does.
        keys->Feed({0x82, 61, 0});
        // Status 0x82 is a note-off on the third MIDI channel: the low four bits count from 0, the
        // box from 1. The 61 is the note.
        EXPECT_TRUE(t.pMidi->pRadio[MIDI_CMD_NOTE]->isChecked());
        EXPECT_EQ(t.pMidi->pSpinChannel->value(), 3);
        EXPECT_EQ(t.pMidi->pSpinValue->value(), 61);

        // The learning flag off: the frame is not learnt.
        Frame({0, 0, 40});
        EXPECT_TRUE(t.pDmx->pRadioDmx[0]->isChecked());
        // The frame before was ignored, so the level radio found checked below can only come from
        // the frame sent after this press.
        Press(t.pDmx->pCheckDmxInTriggers);
        ASSERT_TRUE(window->iniFile.bDmxInTriggers);
        // On: the lowest non-zero channel, as a level.
        Frame({0, 0, 40, 50});
        // Addresses 2 and 3 carry 40 and 50; the lower one wins and is shown as channel 3.
        EXPECT_TRUE(t.pDmx->pRadioDmx[1]->isChecked());
        EXPECT_EQ(t.pDmx->pSpinDmxChannel->value(), 3);
        EXPECT_EQ(t.pDmx->pSpinDmxValue->value(), 40);
        EXPECT_EQ(t.pDmx->pComboUniverse->currentIndex(), 0);

        // The same stand-alone button held on a polled device is learnt once; a report of
        // nothing clears the memory, so the next press is learnt again.
        SaReport(4, 0, 0, true);
        EXPECT_EQ(t.pComboSaButton->currentIndex(), 4);
        // Emptied by hand while the button counts as still held: had the second report been
        // learnt, the combo would be back at 4.
        t.pComboSaButton->setCurrentIndex(0);
        SaReport(4, 0, 0, true);
        EXPECT_EQ(t.pComboSaButton->currentIndex(), 0);
        // Three zeros stand for the release, after which the same number counts as a new press.
        SaReport(0, 0, 0, true);
        SaReport(4, 0, 0, true);
        EXPECT_EQ(t.pComboSaButton->currentIndex(), 4);
        // Reports of a device that is not polled. Their zeros do not undo what was learnt: the
        // button is still 4 further down.
        SaReport(0, 2, 0, false);
        SaReport(0, 0, 6, false);
        EXPECT_EQ(t.pComboSaRemote->currentIndex(), 2);
        EXPECT_EQ(t.pComboSaContact->currentIndex(), 6);

        // On the Media tab nothing is learnt, and nothing played.
        ShowMedia(dlg);
        // One input of each kind, all different from what was learnt: a control change, channel 8
        // at 90 and button 9. If any of them were taken, a check below would see it.
        keys->Feed({0xB0, 7, 64});
        Frame({0, 0, 0, 0, 0, 0, 0, 90});
        SaReport(9, 0, 0, false);
        EXPECT_TRUE(t.pMidi->pRadio[MIDI_CMD_NOTE]->isChecked());
        EXPECT_EQ(t.pDmx->pSpinDmxChannel->value(), 3);
        EXPECT_EQ(t.pComboSaButton->currentIndex(), 4);
        // While the dialog is registered, routed input must not start anything in the show.
        EXPECT_FALSE(show->playing);
        PressOk(dlg);
    }));
    EXPECT_EQ(scene->trigger.midiTrigger.strText, "N61");
    EXPECT_EQ(scene->trigger.dmxTrigger.strText, "C3-40");
    EXPECT_EQ(scene->trigger.ucSaButton, 4);
    EXPECT_TRUE(nested.isEmpty());
}

// Takes the whole way of a frame: the output thread polls a fake interface, leaves the levels
// pending in the window, and a tick routes them to the dialog.
TEST_F(SceneKeyDlgTest, LearnsAFrameTheOutputThreadRead)
{
    window->iniFile.bDmxInTriggers = 1;
    CFakeInterfaces fakes(window->deviceManager);
    COBDevice* input = fakes.Add(DEVICE_ETHERNET, 1, 0);
    input->bPolledInput = true;
    // The sixth level is 120, so channel 6 is learnt.
    fakes.SetInput(input, 0, DmxLevels({0, 0, 0, 0, 0, 120}));
    EXPECT_TRUE(Run(scene, [&](CSceneKeyDlg& dlg) {
        // Started only once the dialog is open and registered, so that the first frame finds it.
        window->pDmxThread->EnableDmx();
        // Keeps the event loop running, for up to 10 seconds, until the thread's frame is waiting
        // in the window.
        QTRY_VERIFY_WITH_TIMEOUT(window->bDmxInPending, 10000);
        // The thread is ended before the tick, so that no further frame comes in while the first
        // one is routed and checked.
        window->pDmxThread->Terminate();
        Tick();
        EXPECT_EQ(dlg.pTriggerTab->pDmx->pSpinDmxChannel->value(), 6);
        PressOk(dlg);
    }));
    EXPECT_EQ(scene->trigger.dmxTrigger.strText, "C6-120");
}

TEST_F(SceneKeyDlgTest, SettingsBoxesActAtOnceAndOutliveCancel)
{
    EXPECT_FALSE(Run(scene, [&](CSceneKeyDlg& dlg) {
        Press(dlg.pTriggerTab->pDmx->pCheckDmxInTriggers);
        Press(dlg.pTriggerTab->pCheckSaTriggers);
        EXPECT_TRUE(window->iniFile.bDmxInTriggers);
        EXPECT_TRUE(window->iniFile.bSaTriggers);
        // The output thread passes stand-alone reports on from now on.
        EXPECT_TRUE(window->pDmxThread->GetSettings().saTriggers);
        // Left with Escape on purpose: the settings belong to the program and not to the scene, so
        // cancelling does not take them back.
        QTest::keyClick(&dlg, Qt::Key_Escape);
    }));
    EXPECT_TRUE(window->iniFile.bDmxInTriggers);
    EXPECT_TRUE(window->iniFile.bSaTriggers);
    Run(scene, [&](CSceneKeyDlg& dlg) {
        // A new dialog reads the stored setting, so the press that follows switches it off again.
        EXPECT_TRUE(dlg.pTriggerTab->pCheckSaTriggers->isChecked());
        Press(dlg.pTriggerTab->pCheckSaTriggers);
    });
    EXPECT_FALSE(window->iniFile.bSaTriggers);
}

TEST_F(SceneKeyDlgTest, MediaTab)
{
    scene->butPic = QStringLiteral("old.png");
    // The test starts with a default picture and a stored path together, to see that the path
    // survives while it cannot be edited.
    scene->defaultButPic = true;
    scene->displayInfos = false;
    scene->beatMode = 3;
    // Compared while the file dialog is up and again at the end: browsing must not move the
    // process to another folder.
    const QString cwd = QDir::currentPath();
    QStringList asked;
    // Left unset at first, which plays the user cancelling the file dialog.
    QString answer;
    SetOBFileDialogHook([&](eOBFileDialogKind, QWidget*, const QString& title, const QString& start,
                            const QString& filter) {
        // Title, start folder and filter are joined so that one comparison covers all three.
        asked << title + "|" + start + "|" + filter;
        EXPECT_EQ(QDir::currentPath(), cwd);
        return answer;
    });
    EXPECT_TRUE(Run(scene, [&](CSceneKeyDlg& dlg) {
        CSceneMediaTab& m = *dlg.pMediaTab;
        ShowMedia(dlg);
        EXPECT_EQ(m.pComboBeatMode->count(), 6);
        EXPECT_EQ(m.pComboBeatMode->currentIndex(), 3);
        EXPECT_FALSE(m.pCheckDisplayInfos->isChecked());
        // The default picture: its path and button off, the path kept as shown.
        EXPECT_FALSE(m.pEditButtonPic->isEnabled());
        EXPECT_FALSE(m.pBrowseButtonPic->isEnabled());
        Press(m.pCheckDefaultButPic);
        EXPECT_TRUE(m.pEditButtonPic->isEnabled());
        // A cancelled file dialog changes neither path nor folder.
        QTest::mousePress(m.pBrowseButtonPic, Qt::LeftButton);
        EXPECT_EQ(m.pEditButtonPic->text(), "old.png");
        EXPECT_TRUE(CSceneMediaTab::s_pictureFolder.isEmpty());
        answer = Folder() + "/pics/new.png";
        QTest::mousePress(m.pBrowseButtonPic, Qt::LeftButton);
        EXPECT_EQ(m.pEditButtonPic->text(), answer);
        // Only the folder part of the choice is remembered, without the file name.
        EXPECT_EQ(CSceneMediaTab::s_pictureFolder, Folder() + "/pics");
        // Back to the default picture: the field is disabled again, but OK still stores the new
        // path along with the flag.
        Press(m.pCheckDefaultButPic);
        EXPECT_FALSE(m.pEditButtonPic->isEnabled());

        // The help lists the six modes.
        QTest::mousePress(m.pBeatModeHelp, Qt::LeftButton);
        m.pComboBeatMode->setCurrentIndex(5);
        Press(m.pCheckDisplayInfos);
        // The sound's path can be edited only once its box is checked, so the press has to come
        // before the text.
        EXPECT_FALSE(m.pEditSound->isEnabled());
        Press(m.pCheckPlaySound);
        m.pEditSound->setText(QStringLiteral("song.mp3"));
        PressOk(dlg);
    }));
    EXPECT_EQ(QDir::currentPath(), cwd);
    // Without a folder of its own the first dialog starts in the user's documents.
    EXPECT_EQ(asked.value(0), "Images|" + Documents() + "|Images (*.jpg *.bmp *.png)");
    // Each logged box reads title, bar, text. The title is escaped and anchored, so only boxes
    // with exactly that title count.
    const QStringList helps = boxes.filter(QRegularExpression("^" + QRegularExpression::escape(GetOBWord(22)) + "\\|"));
    ASSERT_EQ(helps.size(), 1);
    // Everything after the first bar is the help's text, with one line for each beat mode.
    const QStringList lines = helps.first().section('|', 1).split('\n');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.first(), "- " + GetOBWord(495) + " : " + GetOBWord(502) + ".");
    EXPECT_EQ(lines.last(), "- " + GetOBWord(501) + " : " + GetOBWord(507) + ".");
    EXPECT_EQ(scene->butPic, answer);
    EXPECT_TRUE(scene->defaultButPic);
    EXPECT_TRUE(scene->displayInfos);
    EXPECT_EQ(scene->beatMode, 5);
    EXPECT_TRUE(scene->playSound);
    EXPECT_EQ(scene->sound, "song.mp3");

    // A program keeps its sound fields: it has none to edit.
    program->playSound = true;
    program->sound = QStringLiteral("kept.wav");
    EXPECT_TRUE(Run(program, [&](CSceneKeyDlg& dlg) { PressOk(dlg); }));
    EXPECT_TRUE(program->playSound);
    EXPECT_EQ(program->sound, "kept.wav");
}

TEST_F(SceneKeyDlgTest, TheLiveBoardsFactoryMakesTheDialogAndRegistersIt)
{
    orbena::COrbenaLiveHost host(*window);
    // Declared after the host, so the dialog is destroyed before it.
    std::unique_ptr<QDialog> dlg = host.CreateSceneKeyDlg(scene, window.get());
    ASSERT_TRUE(dynamic_cast<CSceneKeyDlg*>(dlg.get()));
    host.SetLearnDialog(dlg.get());
    EXPECT_EQ(window->pSceneKeyDlg, dynamic_cast<ITriggerLearn*>(dlg.get()));
    // Withdrawn while the dialog still lives; otherwise the window would be left pointing at a
    // deleted object.
    host.SetLearnDialog(nullptr);
    EXPECT_EQ(window->pSceneKeyDlg, nullptr);
}

namespace {

// The dialog in each of Orbena's skins.
class SceneKeyDlgSkinTest : public SceneKeyDlgTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        // The skin is a global: the old value is kept, and the new one is set before the base
        // SetUp builds the window that uses it.
        m_skin = _OEM_SKIN_;
        _OEM_SKIN_ = GetParam();
        SceneKeyDlgTest::SetUp();
    }
    void TearDown() override
    {
        // The window goes first, still under the skin it was built with; only then does the old
        // value return for the tests that follow.
        SceneKeyDlgTest::TearDown();
        _OEM_SKIN_ = m_skin;
    }

private:
    int m_skin = 0;
};

} // namespace

// For the scene and the program, both tabs are drawn, saved as a picture and scanned for
// placeholders, which makes four pictures for each skin. Every group box must also hold a label
// with a real pixmap.
TEST_P(SceneKeyDlgSkinTest, EachGroupShowsItsDrawnPicture)
{
    // The pictures go to the system's temporary folder unless the environment variable names
    // another.
    const QString dir = qEnvironmentVariable("OB_PICTURES_DIR", QDir::tempPath());
    // One scan gathers its findings over all four pictures and is judged once at the end, so a
    // single run lists them all.
    CPlaceholderScan scan;
    for (CScene* item : {scene, program}) {
        const QString what = item->program ? QStringLiteral("program") : QStringLiteral("scene");
        Run(item, [&](CSceneKeyDlg& dlg) {
            for (int tab = 0; tab < 2; ++tab) {
                dlg.pTabWidget->setCurrentIndex(tab);
                // Lets the newly shown tab be laid out and painted before it is grabbed.
                QCoreApplication::processEvents();
                // Skin, item and tab are all in the name, as in scene_key_dlg_skin1_program_0, so
                // no picture overwrites another.
                const QString where = QStringLiteral("scene_key_dlg_skin%1_%2_%3").arg(GetParam()).arg(what).arg(tab);
                EXPECT_TRUE(dlg.grab().save(dir + "/" + where + ".png"));
                scan.Widget(&dlg, where);
            }
            // The search goes through both tabs, whichever is shown, so it is done once after the
            // loop.
            for (QGroupBox* group : dlg.findChildren<QGroupBox*>()) {
                auto* picture = group->findChild<QLabel*>();
                ASSERT_TRUE(picture) << group->title().toStdString();
                EXPECT_FALSE(picture->pixmap(Qt::ReturnByValue).isNull()) << group->title().toStdString();
            }
        });
    }
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Skins, SceneKeyDlgSkinTest, ::testing::Values(1, 2));

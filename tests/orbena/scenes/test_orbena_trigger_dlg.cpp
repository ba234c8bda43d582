// Orbena's trigger dialog, opened from the real window through EditTrigger and driven as a
// user would, with MIDI and DMX input fed through the window's routing.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "frame/IniFile.h"
#include "frame/OBTrigger.h"
#include "scenes/TriggerDlg.h"
#include "support/windows/OrbenaTickKit.h"
#include "support/windows/PlaceholderScan.h"
#include "triggers/TriggerDmxGroup.h"
#include "triggers/TriggerKeyRow.h"
#include "triggers/TriggerMidiGroup.h"
#include "widgets/CustomButtonBox.h"

using orbena::CTriggerDlg;
using orbena::Orbena;

namespace {

// Opens the trigger dialog through the main window and checks what it shows, learns and writes
// back. Run installs a box answer that passes the trigger dialog to the test's own steps and notes
// the text of other boxes in nested. While the dialog is open, MIDI bytes go in through keys and
// DMX levels through Frame, and both reach it by the window's routing. After Run the test reads
// the COBTrigger it passed in: OK has changed it, the other ways out have not. Numbers in the
// binding count from 0, those on the screen from 1.
class OrbenaTriggerDlgTest : public OrbenaTickWindowTest
{
protected:
    void SetUp() override
    {
        OrbenaTickWindowTest::SetUp();
        midi.inputs = QStringList{"Keys"};
        StartTicking();
        keys = midi.OpenInput("Keys");
        // DMX learning starts off, so a frame changes nothing in the dialog until a test ticks the
        // learning box.
        window->iniFile.bDmxInTriggers = 0;
    }
    // Runs the dialog on `trigger` from the main window; `act` drives it while it runs
    // (the kit closes it afterwards when `act` left it open). The answer of EditTrigger.
    bool Run(COBTrigger& trigger, const std::function<void(CTriggerDlg&)>& act)
    {
        // Boxes opened from inside the dialog come through this same answer, so the cast decides
        // which are driven and which are only noted.
        boxAnswer = [this, act](QDialog* box, const COBBoxInfo& info) {
            if (auto* dlg = dynamic_cast<CTriggerDlg*>(box)) {
                // While the dialog runs, the window has to point at it through the learning
                // interface. A failed check leaves only this lambda, with the dialog still open.
                ASSERT_EQ(window->pTriggerDlg, static_cast<ITriggerLearn*>(dlg));
                act(*dlg);
            } else {
                nested << info.text;
            }
        };
        return window->EditTrigger(trigger, window.get());
    }
    // One DMX-input frame of universe 0 with `address` (0-based) at `level`, the rest 0,
    // handed over as the DMX thread does and routed by the next tick.
    void Frame(int address, int level)
    {
        // The whole universe is rewritten, so two calls with the same arguments give identical
        // frames, and a call with another address puts the former one back to 0.
        std::fill(window->show.inDmxLevels[0], window->show.inDmxLevels[0] + 512, 0);
        window->show.inDmxLevels[0][address] = static_cast<unsigned char>(level);
        window->CheckDmxTriggers(0);
        Tick();
    }
    // On the indicator: a box stretched across its row takes clicks on its text only.
    static void Press(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
    }
    // Sends the press without a release, so the tests count on OK answering at the press. A
    // missing button box ends this helper only, not the calling test.
    static void PressOk(CTriggerDlg& dlg)
    {
        auto* buttons = dlg.findChild<CCustomButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QTest::mousePress(buttons->m_pOk, Qt::LeftButton);
    }
    static void SetSpin(QSpinBox* spin, int value) { spin->setValue(value); }

    // The opened fake input; tests feed it raw MIDI bytes.
    CFakeMidiPort* keys = nullptr;
    // Texts of the boxes opened while a trigger dialog ran, in order. Nothing empties it between
    // two runs of one test.
    QStringList nested;
};

} // namespace

TEST_F(OrbenaTriggerDlgTest, SizeValueBoxAndAutoRelease)
{
    // Stored out of order on purpose: the value 99 lies above the range 10-50, and auto release is
    // set although it is not allowed.
    COBTrigger plain;
    plain.bSlider = 0;
    plain.nSliderMin = 10;
    plain.nSliderMax = 50;
    plain.nSliderValue = 99;
    plain.bCanAutoRelease = 0;
    plain.bAutoRelease = 1;
    EXPECT_TRUE(Run(plain, [&](CTriggerDlg& dlg) {
        EXPECT_EQ(dlg.size(), QSize(520, 510));
        EXPECT_FALSE(dlg.pKeyRow->pSpinValue->isVisible());
        EXPECT_FALSE(dlg.pKeyRow->pLabelValue->isVisible());
        // The stored flag is 1, but a trigger that cannot auto release shows the box unticked and
        // disabled.
        EXPECT_FALSE(dlg.pCheckAutoRelease->isChecked());
        EXPECT_FALSE(dlg.pCheckAutoRelease->isEnabled());
        // The channel list editors exist only for a channel trigger; for a plain one the pointer
        // stays null and has to be checked before use.
        EXPECT_EQ(dlg.pMidi->pEditMidiChannels, nullptr);
        PressOk(dlg);
    }));
    // The hidden box's value, brought into the range, and auto release cleared.
    EXPECT_EQ(plain.nSliderValue, 50);
    EXPECT_EQ(plain.bAutoRelease, 0);

    COBTrigger channel;
    channel.bChannelTrigger = 1;
    channel.nChannel = 11;
    channel.bCanAutoRelease = 1;
    channel.bAutoRelease = 1;
    EXPECT_TRUE(Run(channel, [&](CTriggerDlg& dlg) {
        // A channel trigger gets a dialog 140 pixels taller than the plain one, at the same width.
        EXPECT_EQ(dlg.size(), QSize(520, 650));
        EXPECT_TRUE(dlg.pKeyRow->pSpinValue->isVisible());
        EXPECT_TRUE(dlg.pCheckAutoRelease->isChecked());
        ASSERT_NE(dlg.pMidi->pEditMidiChannels, nullptr);
        // Channel 11 of the binding is the twelfth, so both lists start with 12.
        EXPECT_EQ(dlg.pMidi->pEditMidiChannels->text(), "12");
        EXPECT_EQ(dlg.pDmx->pEditDmxChannels->text(), "12");
        // The box was loaded ticked, so this click clears it, and OK has to carry the 0 back.
        Press(dlg.pCheckAutoRelease);
        PressOk(dlg);
    }));
    EXPECT_EQ(channel.bAutoRelease, 0);
}

TEST_F(OrbenaTriggerDlgTest, LearnsMidiAndDmxFromTheRoutedInput)
{
    COBTrigger trigger;
    trigger.dmxTrigger.ucMin = 30;
    trigger.dmxTrigger.ucMax = 200;
    EXPECT_TRUE(Run(trigger, [&](CTriggerDlg& dlg) {
        // A control change: the low half of 0xB3 is channel 3 counted from 0, shown as 4; 20 is
        // the controller number and 64 its position.
        keys->Feed({0xB3, 20, 64});
        EXPECT_TRUE(dlg.pMidi->pRadio[MIDI_CMD_CONTROL]->isChecked());
        EXPECT_EQ(dlg.pMidi->pSpinChannel->value(), 4);
        EXPECT_EQ(dlg.pMidi->pSpinValue->value(), 20);

        // The learning box off: the frame changes nothing.
        Frame(7, 100);
        EXPECT_TRUE(dlg.pDmx->pRadioDmx[0]->isChecked());
        Press(dlg.pDmx->pCheckDmxInTriggers);
        // The click reaches the window's settings at once, without waiting for OK; the next frame
        // depends on it.
        ASSERT_TRUE(window->iniFile.bDmxInTriggers);
        // On: the first frame's lowest changed channel, as a range kept as stored.
        Frame(6, 100);
        EXPECT_TRUE(dlg.pDmx->pRadioDmx[2]->isChecked());
        // Index 6 is shown as channel 7. Index 7 falls back to 0 in the same frame, but 6 is the
        // lower of the two.
        EXPECT_EQ(dlg.pDmx->pSpinDmxChannel->value(), 7);
        EXPECT_EQ(dlg.pDmx->pComboUniverse->currentIndex(), 0);
        EXPECT_EQ(dlg.pDmx->pSpinDmxMin->value(), 30);
        EXPECT_EQ(dlg.pDmx->pSpinDmxMax->value(), 200);
        // The same frame again changes nothing; a later one is learnt at its first change.
        dlg.pDmx->pSpinDmxChannel->setValue(100);
        Frame(6, 100);
        // 100 serves as a marker: had the repeated frame been learnt, the box would be back at 7.
        EXPECT_EQ(dlg.pDmx->pSpinDmxChannel->value(), 100);
        // Written into the buffer directly, because Frame sets a single address. Index 6 keeps its
        // level, so only 40 and 300 differ from the frame before, and the lower one is learnt as
        // channel 41.
        window->show.inDmxLevels[0][6] = 100;
        window->show.inDmxLevels[0][40] = 5;
        window->show.inDmxLevels[0][300] = 9;
        window->CheckDmxTriggers(0);
        Tick();
        EXPECT_EQ(dlg.pDmx->pSpinDmxChannel->value(), 41);
        PressOk(dlg);
    }));
    EXPECT_EQ(trigger.midiTrigger.eType, MIDI_CMD_CONTROL);
    // Shown as 4 in the dialog, stored as 3.
    EXPECT_EQ(trigger.midiTrigger.ucChannel, 3);
    EXPECT_EQ(trigger.midiTrigger.ucValue, 20);
    EXPECT_EQ(trigger.midiTrigger.strText, "C20");
    EXPECT_EQ(trigger.dmxTrigger.nMode, 2);
    EXPECT_EQ(trigger.dmxTrigger.nDmxChannel, 40);
    // The text uses the screen's channel number, 41 for the stored 40, followed by the range in
    // brackets.
    EXPECT_EQ(trigger.dmxTrigger.strText, "C41-(30-200)");
    // The learning flag outlives the dialog.
    EXPECT_TRUE(window->iniFile.bDmxInTriggers);
}

TEST_F(OrbenaTriggerDlgTest, OkWritesTheBindingWithItsResets)
{
    // One row per binding: edit works the open dialog, check reads the trigger after OK. The name
    // goes into the trace, so a failure tells which row it came from.
    struct SCase {
        const char* name;
        std::function<void(CTriggerDlg&)> edit;
        std::function<void(const COBTrigger&)> check;
    } cases[] = {
        {"control change upside down",
         [](CTriggerDlg& d) {
             Press(d.pMidi->pRadio[MIDI_CMD_CONTROL]);
             SetSpin(d.pMidi->pSpinMin, 90);
             SetSpin(d.pMidi->pSpinMax, 20);
         },
         [](const COBTrigger& t) {
             // A minimum of 90 over a maximum of 20 is neither swapped nor refused. OK still
             // succeeds, but the MIDI part goes back to no kind, with value 68 and range 64-127.
             EXPECT_EQ(t.midiTrigger.eType, 0);
             EXPECT_EQ(t.midiTrigger.ucChannel, 0);
             EXPECT_EQ(t.midiTrigger.ucValue, 68);
             EXPECT_EQ(t.midiTrigger.ucMin, 64);
             EXPECT_EQ(t.midiTrigger.ucMax, 127);
             EXPECT_EQ(t.midiTrigger.strText, "");
         }},
        {"scale upside down",
         [](CTriggerDlg& d) {
             Press(d.pDmx->pRadioDmx[2]);
             SetSpin(d.pDmx->pSpinDmxMin, 200);
             SetSpin(d.pDmx->pSpinDmxMax, 100);
         },
         [](const COBTrigger& t) {
             // The same rule for DMX: 200 over 100 drops the mode and puts level 127 and range
             // 127-255 in place.
             EXPECT_EQ(t.dmxTrigger.nMode, 0);
             EXPECT_EQ(t.dmxTrigger.ucLevel, 127);
             EXPECT_EQ(t.dmxTrigger.ucMin, 127);
             EXPECT_EQ(t.dmxTrigger.ucMax, 255);
         }},
        {"level",
         [](CTriggerDlg& d) {
             Press(d.pDmx->pRadioDmx[1]);
             SetSpin(d.pDmx->pSpinDmxChannel, 8);
             SetSpin(d.pDmx->pSpinDmxValue, 100);
         },
         [](const COBTrigger& t) {
             EXPECT_EQ(t.dmxTrigger.nMode, 1);
             // In level mode the text is the channel as shown, a dash and the level.
             EXPECT_EQ(t.dmxTrigger.strText, "C8-100");
         }},
        {"note",
         [](CTriggerDlg& d) {
             Press(d.pMidi->pRadio[MIDI_CMD_NOTE]);
             // The text is a letter for the kind and then the number: N for a note, C for a
             // controller, P for a program.
             SetSpin(d.pMidi->pSpinValue, 60);
         },
         [](const COBTrigger& t) { EXPECT_EQ(t.midiTrigger.strText, "N60"); }},
        {"controller",
         [](CTriggerDlg& d) {
             Press(d.pMidi->pRadio[MIDI_CMD_CONTROL]);
             SetSpin(d.pMidi->pSpinValue, 20);
         },
         [](const COBTrigger& t) { EXPECT_EQ(t.midiTrigger.strText, "C20"); }},
        {"program",
         [](CTriggerDlg& d) {
             Press(d.pMidi->pRadio[MIDI_CMD_PROGRAM]);
             SetSpin(d.pMidi->pSpinValue, 5);
         },
         [](const COBTrigger& t) { EXPECT_EQ(t.midiTrigger.strText, "P5"); }},
        {"no key name",
         [](CTriggerDlg& d) { d.pKeyRow->pComboKey->setEditText(QStringLiteral("nokey")); },
         [](const COBTrigger& t) {
             EXPECT_EQ(t.strShortCut, "nokey");
             // The typed text is kept as it stands, and -1 marks that no key belongs to it.
             EXPECT_EQ(t.nKey, -1);
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh trigger for each row, so that no edit is carried over to the next one.
        COBTrigger trigger;
        EXPECT_TRUE(Run(trigger, [&](CTriggerDlg& dlg) {
            c.edit(dlg);
            PressOk(dlg);
        }));
        c.check(trigger);
    }
}

TEST_F(OrbenaTriggerDlgTest, KeysAndTheWaysOut)
{
    // Another key names the shortcut; Return is OK.
    COBTrigger trigger;
    EXPECT_TRUE(Run(trigger, [&](CTriggerDlg& dlg) {
        // The key goes to the dialog itself, not to the combo box, and comes out in lower case.
        QTest::keyClick(&dlg, Qt::Key_G, Qt::NoModifier);
        EXPECT_EQ(dlg.pKeyRow->pComboKey->currentText(), "g");
        // Ends the dialog as OK does, so Run answers true without PressOk.
        QTest::keyClick(&dlg, Qt::Key_Return);
    }));
    EXPECT_EQ(trigger.strShortCut, "g");

    // Cancel, Escape and the close button leave the binding but keep the position.
    enum { CANCEL, ESCAPE, CLOSE };
    for (int way : {CANCEL, ESCAPE, CLOSE}) {
        SCOPED_TRACE(way);
        // Emptied on each pass, so the rectangle found afterwards was written by this way out.
        window->iniFile.m_rcTriggerDlg = QRect();
        COBTrigger kept;
        kept.strShortCut = QStringLiteral("K");
        QPoint where;
        EXPECT_FALSE(Run(kept, [&](CTriggerDlg& dlg) {
            // This edit and the next are there to be lost: after the dialog ends the shortcut must
            // still be K and the MIDI kind 0.
            dlg.pKeyRow->pComboKey->setEditText(QStringLiteral("Z"));
            Press(dlg.pMidi->pRadio[MIDI_CMD_NOTE]);
            where = dlg.pos();
            if (way == CANCEL)
                QTest::mousePress(dlg.findChild<CCustomButtonBox*>()->m_pCancel, Qt::LeftButton);
            else if (way == ESCAPE)
                QTest::keyClick(&dlg, Qt::Key_Escape);
            else
                dlg.close();
        }));
        EXPECT_EQ(kept.strShortCut, "K");
        EXPECT_EQ(kept.midiTrigger.eType, 0);
        // The position was read while the dialog was still open; the size is that of the plain
        // trigger's dialog.
        EXPECT_EQ(window->iniFile.m_rcTriggerDlg, QRect(where, QSize(520, 510)));
    }
}

TEST_F(OrbenaTriggerDlgTest, ChannelListsAndTheirOptions)
{
    COBTrigger trigger;
    trigger.bChannelTrigger = 1;
    trigger.nChannel = 0;
    EXPECT_TRUE(Run(trigger, [&](CTriggerDlg& dlg) {
        QList<int> list;
        dlg.pMidi->pEditMidiChannels->setText(QStringLiteral("4+5+8-10"));
        dlg.GetMidiChannels(list);
        // A plus separates the entries and a dash spans a range with both ends in it. Each number
        // is lowered by one, so 8-10 gives 7, 8, 9.
        EXPECT_EQ(list, QList<int>({3, 4, 7, 8, 9}));
        // Emptied so that the next result tells of the DMX list alone.
        list.clear();
        dlg.pDmx->pEditDmxChannels->setText(QStringLiteral("5-5"));
        dlg.GetDmxChannels(list);
        // A range whose ends are equal yields no channel at all, not the single channel 5.
        EXPECT_TRUE(list.isEmpty());

        QCheckBox* values = dlg.pMidi->pCheckFollowingValues;
        QCheckBox* channels = dlg.pMidi->pCheckFollowingChannels;
        QCheckBox* dmxChannels = dlg.pDmx->pCheckDmxFollowingChannels;
        // The two MIDI options exclude each other: ticking one clears the other. The DMX option is
        // ticked early to show that neither switch touches it.
        Press(values);
        Press(dmxChannels);
        EXPECT_TRUE(values->isChecked());
        Press(channels);
        EXPECT_TRUE(channels->isChecked());
        EXPECT_FALSE(values->isChecked());
        EXPECT_TRUE(dmxChannels->isChecked());
        Press(values);
        EXPECT_FALSE(channels->isChecked());
        EXPECT_TRUE(dmxChannels->isChecked());

        // Each help button opens one box, which Run's answer puts into nested.
        QTest::mousePress(dlg.pMidi->pHelp, Qt::LeftButton);
        QTest::mousePress(dlg.pDmx->pDmxHelp, Qt::LeftButton);
        PressOk(dlg);
    }));
    const QString help = GetOBWord(511) + " :\n- " + GetOBWord(512) + ".\n- " + GetOBWord(513) + ".";
    // Both groups show the same text, once per button, MIDI first.
    EXPECT_EQ(nested, QStringList({help, help}));
}

TEST_F(OrbenaTriggerDlgTest, Pictures)
{
    const QString dir = qEnvironmentVariable("OB_PICTURES_DIR", QDir::tempPath());
    CPlaceholderScan scan;
    // The plain and the channel trigger differ in height, so both are drawn.
    for (bool channel : {false, true}) {
        COBTrigger trigger;
        trigger.bChannelTrigger = channel;
        trigger.nChannel = 4;
        trigger.bCanAutoRelease = 1;
        trigger.midiTrigger.eType = MIDI_CMD_CONTROL;
        trigger.dmxTrigger.nMode = 2;
        // No button is pressed here, so the answer of Run says nothing and is left unread.
        Run(trigger, [&](CTriggerDlg& dlg) {
            const QImage image = dlg.grab().toImage();
            // The height in the name keeps the second picture from overwriting the first.
            EXPECT_TRUE(image.save(dir + QStringLiteral("/orbena_trigger_dlg_%1.png").arg(channel ? 650 : 510)));
            // The groups' pictures and the help buttons are drawn ones.
            EXPECT_FALSE(dlg.pMidi->findChild<QLabel*>()->pixmap(Qt::ReturnByValue).isNull());
            scan.Widget(&dlg, QStringLiteral("trigger-dlg-%1").arg(channel ? 650 : 510));
        });
    }
    // Asked once after both dialogs, so one failure lists the finds of both.
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

TEST_F(OrbenaTriggerDlgTest, EachKindLoadsItsEditorsFromTheStoredBinding)
{
    COBTrigger trigger;
    // Each field gets a number of its own, so an editor loaded from the wrong field shows up at
    // once.
    trigger.midiTrigger.ucChannel = 5;
    trigger.midiTrigger.ucValue = 33;
    trigger.midiTrigger.ucMin = 10;
    trigger.midiTrigger.ucMax = 90;
    trigger.dmxTrigger.nDmxChannel = 20;
    trigger.dmxTrigger.ucLevel = 44;
    trigger.dmxTrigger.ucMin = 11;
    trigger.dmxTrigger.ucMax = 99;
    // A box that is off is disabled and shows no number.
    const auto shown = [](QSpinBox* spin) { return spin->isEnabled() ? spin->value() : -1; };
    // Stricter than shown: the disabled box must also have an empty text.
    const auto blank = [](QSpinBox* spin) { return !spin->isEnabled() && spin->text().isEmpty(); };
    // The steps leave the dialog open and the kit closes it, hence the false answer.
    EXPECT_FALSE(Run(trigger, [&](CTriggerDlg& dlg) {
        CTriggerMidiGroup& m = *dlg.pMidi;
        // One row per radio button, with -1 for a box that is off. Only kind 2 has a range, and
        // only kind 1 enables the auto release of notes. The stored channel 5 is shown as 6.
        struct SMidi {
            int kind;
            int channel, number, low, high, noteRelease;
        } midiCases[] = {
            {0, -1, -1, -1, -1, 0}, {1, 6, 33, -1, -1, 1}, {2, 6, 33, 10, 90, 0}, {3, 6, 33, -1, -1, 0}};
        for (const SMidi& c : midiCases) {
            SCOPED_TRACE(c.kind);
            // Kind 0 comes first and switches the boxes off, so the later kinds must bring the
            // stored numbers back.
            Press(m.pRadio[c.kind]);
            EXPECT_EQ(shown(m.pSpinChannel), c.channel);
            EXPECT_EQ(shown(m.pSpinValue), c.number);
            EXPECT_EQ(shown(m.pSpinMin), c.low);
            EXPECT_EQ(shown(m.pSpinMax), c.high);
            if (c.low < 0)
                EXPECT_TRUE(blank(m.pSpinMin));
            EXPECT_EQ(dlg.pCheckNoteAutoRelease->isEnabled(), bool(c.noteRelease));
        }
        CTriggerDmxGroup& d = *dlg.pDmx;
        // Kind 1 shows the level and no range, kind 2 the range and no level. The stored channel
        // 20 is shown as 21.
        struct SDmx {
            int kind;
            int channel, level, low, high;
        } dmxCases[] = {{0, -1, -1, -1, -1}, {1, 21, 44, -1, -1}, {2, 21, -1, 11, 99}};
        for (const SDmx& c : dmxCases) {
            SCOPED_TRACE(c.kind);
            Press(d.pRadioDmx[c.kind]);
            EXPECT_EQ(d.pComboUniverse->isEnabled(), c.kind != 0);
            EXPECT_EQ(shown(d.pSpinDmxChannel), c.channel);
            EXPECT_EQ(shown(d.pSpinDmxValue), c.level);
            EXPECT_EQ(shown(d.pSpinDmxMin), c.low);
            EXPECT_EQ(shown(d.pSpinDmxMax), c.high);
        }
    }));
}

// The trigger dialog and its Shortcuts, Input and Output tabs, driven through their
// controls offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "frame/OBKeyMap.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "frame/TimeTrigger.h"
#include "options/DravikIniFile.h"
#include "support/ShowKit.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/SkinKit.h"
#include "triggers/ShortCutTab.h"
#include "triggers/TriggerDlg.h"
#include "triggers/TriggerInputTab.h"
#include "triggers/TriggerMidiGroup.h"
#include "triggers/TimeTriggerTab.h"
#include "triggers/TriggerOutputTab.h"
#include "widgets/ScrolledPage.h"

namespace {

class TriggerDlgTest : public ::testing::Test
{
protected:
    // Puts an ini object of the fixture's own behind the global pointer, so a test sets the
    // dialog's options by writing to ini before it builds the dialog. InitKeyMap fills the key
    // tables that the shortcut test reads.
    void SetUp() override
    {
        UseTestSkin();
        COBTranslate::SetLanguage(0);
        InitKeyMap();
        m_oldIni = pIniFile;
        pIniFile = &ini;
    }
    // The old pointer goes back before ini is destroyed with the fixture. The language is reset as
    // well, because the word width test leaves another one set.
    void TearDown() override
    {
        pIniFile = m_oldIni;
        COBTranslate::SetLanguage(0);
    }

    // Sends a real mouse press and release to the button's centre, so a disabled button does not
    // react.
    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static QStringList TabTitles(const CTriggerDlg& dlg)
    {
        QStringList titles;
        for (int i = 0; i < dlg.pTabWidget->count(); ++i)
            titles << dlg.pTabWidget->tabText(i);
        return titles;
    }
    // A box that does not apply is disabled and also shows no number, whatever value it still
    // holds.
    static bool Off(const QSpinBox* spin) { return !spin->isEnabled() && spin->text().isEmpty(); }

    CTestShow test{2};
    CDravikIniFile ini;
    // Starts as a plain binding without output, channel lists or schedule; the tests switch on the
    // parts they need.
    COBTrigger trigger;
    CTimeTrigger schedule;

private:
    CIniFile* m_oldIni = nullptr;
};

}

// ---- The dialog ----

TEST_F(TriggerDlgTest, TabsFollowTheBindingAndEventsForOtherTabsAreDropped)
{
    // A schedule on the binding is what adds the Time tab, and bHasOutput further down adds the
    // Output tab before it.
    trigger.pTimeTrigger = &schedule;
    ini.m_iTriggerDlgTab = 3;
    CTriggerDlg dlg(&trigger, nullptr);
    EXPECT_EQ(TabTitles(dlg), QStringList({GetOBWord(357), GetOBWord(553), GetOBWord(138)}));
    EXPECT_EQ(dlg.pOutputTab, nullptr);
    // Tab 3 of a larger dialog opens Input here.
    EXPECT_EQ(dlg.pTabWidget->currentIndex(), 1);

    // The Time tab is in front now, so neither event may reach the Input tab: its MIDI choice
    // stays at none and its serial text stays empty.
    dlg.pTabWidget->setCurrentIndex(2);
    dlg.MidiEvent(MIDI_CMD_NOTE, 4, 60, 1);
    dlg.RS232Event("go");
    EXPECT_TRUE(dlg.pInputTab->pMidi->pRadio[0]->isChecked());
    EXPECT_TRUE(dlg.pInputTab->pEditRS232->text().isEmpty());

    trigger.bHasOutput = 1;
    CTriggerDlg withOutput(&trigger, nullptr);
    EXPECT_EQ(TabTitles(withOutput),
              QStringList({GetOBWord(357), GetOBWord(553), GetOBWord(554), GetOBWord(138)}));
    // The saved tab is still 3, as the first dialog has not been ended, and with four tabs that
    // index exists.
    EXPECT_EQ(withOutput.pTabWidget->currentIndex(), 3);
}

TEST_F(TriggerDlgTest, TheTabAndPlaceAreKeptHoweverTheDialogEnds)
{
    // The three endings are Return, Escape and closing the window. Each round uses its own x
    // position (4, 5, 6), so a place left over from the round before cannot pass.
    for (int ending = 0; ending < 3; ++ending) {
        SCOPED_TRACE(ending);
        ini.m_iTriggerDlgTab = 1;
        // An empty rectangle means that no place is stored yet.
        ini.m_rcTriggerDlg = QRect();
        CTriggerDlg dlg(&trigger, nullptr);
        dlg.show();
        // At the top: the dialog is as high as the 600-pixel test screen, and a place it
        // would not fit at is not taken back.
        dlg.move(4 + ending, 0);
        dlg.pTabWidget->setCurrentIndex(0);
        if (ending == 0)
            QTest::keyClick(&dlg, Qt::Key_Return);
        else if (ending == 1)
            QTest::keyClick(&dlg, Qt::Key_Escape);
        else
            dlg.close();
        EXPECT_EQ(dlg.result(), ending == 0 ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(ini.m_iTriggerDlgTab, 0);
        EXPECT_EQ(ini.m_rcTriggerDlg.topLeft(), QPoint(4 + ending, 0));
        // A second dialog proves that the stored tab and place are also read back.
        CTriggerDlg next(&trigger, nullptr);
        EXPECT_EQ(next.pTabWidget->currentIndex(), 0);
        EXPECT_EQ(next.pos(), QPoint(4 + ending, 0));
    }
}

TEST_F(TriggerDlgTest, AutoCloseOnALearntInputOfTheCurrentTab)
{
    ini.m_bTriggerDlgAutoClose = true;
    // DMX input is only learnt with this switch on.
    ini.bDmxInTriggers = 1;
    struct Row {
        const char* name;
        int tab;
        std::function<void(CTriggerDlg&)> event;
        bool closes;
    };
    // An event closes the dialog only if it belongs to the tab in front and teaches something new:
    // MIDI is ignored on Shortcuts, and a DMX event without a changed level does not count.
    const Row rows[] = {
        {"midi on input", 1, [](CTriggerDlg& d) { d.MidiEvent(MIDI_CMD_CONTROL, 0, 7, 20); }, true},
        {"serial on input", 1, [](CTriggerDlg& d) { d.RS232Event("go"); }, true},
        {"button on shortcuts", 0, [](CTriggerDlg& d) { d.CheckSaTriggers(3, 0, 0); }, true},
        {"typed key on shortcuts", 0, [](CTriggerDlg& d) { QTest::keyClick(&d, Qt::Key_B); }, true},
        {"midi on shortcuts", 0, [](CTriggerDlg& d) { d.MidiEvent(MIDI_CMD_NOTE, 0, 60, 1); }, false},
        {"unchanged dmx", 1, [](CTriggerDlg& d) { d.DmxInEvent(0); }, false},
        {"changed dmx",
         1,
         [this](CTriggerDlg& d) {
             // Changed while the dialog is already open, so the event that follows finds a
             // difference.
             test.show.dmxInLevels[1][4] = 9;
             d.DmxInEvent(1);
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ini.m_iTriggerDlgTab = row.tab;
        CTriggerDlg dlg(&trigger, nullptr);
        // A new QDialog already has the result 0, which equals Rejected. With -1 a dialog that has
        // not ended can be told from one that was cancelled.
        dlg.setResult(-1);
        row.event(dlg);
        EXPECT_EQ(dlg.result(), row.closes ? int(QDialog::Accepted) : -1);
    }
}

TEST_F(TriggerDlgTest, CancelKeepsTheLearnSwitchesButNotTheAutoCloseBox)
{
    CTriggerDlg dlg(&trigger, nullptr);
    // The learn switches outlast a cancel, while the auto close box is only taken over when the
    // dialog is accepted.
    Click(dlg.pShortCutTab->pCheckSaTriggers);
    Click(dlg.pInputTab->pCheckDmxInTriggers);
    Click(dlg.pCheckAutoClose);
    dlg.OnCancel();
    EXPECT_EQ(ini.bSaTriggers, 1);
    EXPECT_EQ(ini.bDmxInTriggers, 1);
    EXPECT_FALSE(ini.m_bTriggerDlgAutoClose);
}

TEST_F(TriggerDlgTest, SizesAndTheReleaseBoxes)
{
    struct Row {
        bool channel, autoRelease, onOff;
        int height;
    };
    // The heights add up from 570: channel lists add 150, and a release box of either kind adds
    // 30. So 570 + 150 + 30 gives 750 and 570 + 30 gives 600.
    const Row rows[] = {{true, true, false, 750}, {false, false, true, 600}, {false, false, false, 570},
                        {true, false, false, 720}};
    for (const Row& row : rows) {
        COBTrigger t;
        t.bChannelTrigger = row.channel;
        t.bCanAutoRelease = row.autoRelease;
        t.bCanOnOff = row.onOff;
        CTriggerDlg dlg(&t, nullptr);
        // 500 wide, or wider when the font and the language need it; as high as the table
        // says, or higher when a tab needs it, up to the screen's height.
        EXPECT_GE(dlg.width(), 500) << row.channel << row.autoRelease << row.onOff;
        const int room = QGuiApplication::primaryScreen()->availableGeometry().height();
        // What the tabs' pages need whole, past which they scroll.
        const int needed = dlg.minimumSizeHint().height() + ScrolledPagesShortfall(&dlg);
        // Never below the table's height, never shorter than what the tabs need unless the
        // screen is full, and no taller than the larger of the two.
        EXPECT_GE(dlg.height(), row.height) << row.channel << row.autoRelease << row.onOff;
        // The screen limits only the growth for the tabs, not the table's height. With 750 in the
        // table, 800 needed and 600 of room, any height from 750 to 800 passes.
        EXPECT_GE(dlg.height(), qMin(needed, room)) << row.channel << row.autoRelease << row.onOff;
        EXPECT_LE(dlg.height(), qMax(row.height, needed)) << row.channel << row.autoRelease << row.onOff;
        // A hidden box leaves as "no auto release" and "on/off".
        dlg.OnOk();
        EXPECT_EQ(t.bAutoRelease, 0);
        // A box that is shown starts unchecked and gives 0; a hidden one gives 1.
        EXPECT_EQ(t.bOnOff, row.onOff ? 0 : 1);
    }
}

// Every word of the tabs and of the dialog's own boxes is shown whole, with the most rows a
// trigger can have (channel lists, output, schedule), in English and in the longer languages
// (German, Russian) and Japanese.
TEST_F(TriggerDlgTest, NoWordIsCutInAnyLanguage)
{
    trigger.bChannelTrigger = 1;
    trigger.bHasOutput = 1;
    trigger.bCanAutoRelease = 1;
    trigger.bCanOnOff = 1;
    trigger.pTimeTrigger = &schedule;
    trigger.dmxTrigger.nMode = 1;
    // Compares each text's width on screen with the width it asks for. isVisibleTo(area) leaves
    // out what is hidden within the page, whether or not the page itself is on screen. Labels that
    // wrap are skipped, since they may use several lines.
    const auto wholeWords = [](QWidget* area, const std::string& where) {
        for (QLabel* label : area->findChildren<QLabel*>()) {
            if (!label->text().isEmpty() && label->isVisibleTo(area) && !label->wordWrap()) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << where << ": " << label->text().toStdString();
            }
        }
        for (QAbstractButton* button : area->findChildren<QAbstractButton*>()) {
            if (!button->text().isEmpty() && button->isVisibleTo(area)) {
                EXPECT_GE(button->width(), button->sizeHint().width()) << where << ": " << button->text().toStdString();
            }
        }
    };
    // At the desktop's font and at one a quarter larger.
    for (const qreal scale : {1.0, 1.25}) {
        // Has to exist before the dialog is built, so that the dialog is laid out with the scaled
        // font.
        const CScaledAppFont font(scale);
        for (int language : {0, 2, 9, 11, 14}) {
            SCOPED_TRACE(scale);
            COBTranslate::SetLanguage(language);
            CTriggerDlg dlg(&trigger, nullptr);
            dlg.show();
            for (int tab = 0; tab < dlg.pTabWidget->count(); ++tab) {
                dlg.pTabWidget->setCurrentIndex(tab);
                // Takes the page inside the scroll area, which holds the labels and buttons to
                // measure.
                QWidget* page = ScrolledPage(dlg.pTabWidget->widget(tab));
                // Pending layout requests are delivered and the layout is run at once; otherwise
                // the widths could still be those from before the tab change.
                QApplication::sendPostedEvents();
                page->layout()->activate();
                wholeWords(page, std::to_string(language) + " " + dlg.pTabWidget->tabText(tab).toStdString());
            }
            // These boxes belong to the dialog and not to a tab page, so the search above does not
            // find them.
            for (QCheckBox* box : {dlg.pCheckAutoRelease, dlg.pCheckStartOnly, dlg.pCheckAutoClose})
                EXPECT_GE(box->width(), box->sizeHint().width()) << language << ": " << box->text().toStdString();
        }
    }
}

// ---- Input tab ----

TEST_F(TriggerDlgTest, MidiInputBoxesFollowTheChosenKindFromTheStoredBinding)
{
    CTriggerDlg fresh(&trigger, nullptr);
    CTriggerMidiGroup* midi = fresh.pInputTab->pMidi;
    // The four choices are none, note, control change and program change, in this order.
    EXPECT_TRUE(midi->pRadio[0]->isChecked());
    for (QSpinBox* spin : {midi->pSpinChannel, midi->pSpinValue, midi->pSpinMin, midi->pSpinMax})
        EXPECT_TRUE(Off(spin));

    // A range upside down leaves the binding without MIDI input.
    Click(midi->pRadio[2]);
    midi->pSpinMin->setValue(100);
    midi->pSpinMax->setValue(20);
    // Minimum 100 above maximum 20 is no range, so neither number is stored and the type stays 0.
    fresh.OnOk();
    const CMidiTrigger& m = trigger.midiTrigger;
    EXPECT_EQ(m.eType, 0);
    EXPECT_EQ(m.ucChannel, 0);
    EXPECT_EQ(m.ucValue, 68);
    EXPECT_EQ(m.ucMin, 64);
    EXPECT_EQ(m.ucMax, 127);
    EXPECT_TRUE(m.strText.isEmpty());

    // A stored note, to see what the dialog loads from it. Channels count from 0 in the binding
    // and from 1 in the box, so 2 shows as "3".
    trigger.midiTrigger.eType = MIDI_CMD_NOTE;
    trigger.midiTrigger.ucChannel = 2;
    trigger.midiTrigger.ucValue = 40;
    trigger.midiTrigger.ucMin = 10;
    trigger.midiTrigger.ucMax = 90;
    CTriggerDlg dlg(&trigger, nullptr);
    midi = dlg.pInputTab->pMidi;
    EXPECT_TRUE(midi->pRadio[1]->isChecked());
    EXPECT_EQ(midi->pSpinChannel->text(), "3");
    EXPECT_TRUE(Off(midi->pSpinMin));
    // These two values are typed but not saved. Changing the kind loads the boxes from the binding
    // again, which brings back channel 3 and value 40.
    midi->pSpinChannel->setValue(9);
    midi->pSpinValue->setValue(99);
    Click(midi->pRadio[2]);
    EXPECT_EQ(midi->pSpinChannel->value(), 3);
    EXPECT_EQ(midi->pSpinValue->value(), 40);
    EXPECT_EQ(midi->pSpinMin->text(), "10");
    // Only a note can release itself, so the box is off for a control change.
    EXPECT_FALSE(dlg.pInputTab->pCheckNoteAutoRelease->isEnabled());

    // A learnt control change takes channel and number and keeps the range.
    midi->pSpinMin->setValue(33);
    // Channel 5 appears as 6 and the number as 12. The level 100 is not used for the range: the
    // typed minimum of 33 stays, as the kind has not changed.
    dlg.MidiEvent(MIDI_CMD_CONTROL, 5, 12, 100);
    EXPECT_EQ(midi->pSpinChannel->value(), 6);
    EXPECT_EQ(midi->pSpinValue->value(), 12);
    EXPECT_EQ(midi->pSpinMin->value(), 33);
    dlg.OnOk();
    EXPECT_EQ(trigger.midiTrigger.eType, MIDI_CMD_CONTROL);
    // Back to counting from 0 when stored.
    EXPECT_EQ(trigger.midiTrigger.ucChannel, 5);
    EXPECT_EQ(trigger.midiTrigger.strText, "C12");
}

TEST_F(TriggerDlgTest, ANoteLearntWithoutMidiSelectsNote)
{
    // No tab is set here, so the test relies on Input being the one that opens by default; on
    // another tab the event would be dropped.
    CTriggerDlg dlg(&trigger, nullptr);
    dlg.MidiEvent(MIDI_CMD_NOTE, 0, 60, 1);
    EXPECT_TRUE(dlg.pInputTab->pMidi->pRadio[1]->isChecked());
    EXPECT_TRUE(dlg.pInputTab->pCheckNoteAutoRelease->isEnabled());
    Click(dlg.pInputTab->pCheckNoteAutoRelease);
    dlg.OnOk();
    EXPECT_EQ(trigger.midiTrigger.strText, "N60");
    EXPECT_EQ(trigger.midiTrigger.bNoteAutoRelease, 1);
}

TEST_F(TriggerDlgTest, DmxLearningReportsTheLowestChangedChannel)
{
    ini.bDmxInTriggers = 1;
    // A stored range lets the test see that learning fills in universe and channel and leaves the
    // range alone.
    trigger.dmxTrigger.ucMin = 10;
    trigger.dmxTrigger.ucMax = 200;
    CTriggerDlg dlg(&trigger, nullptr);
    CTriggerInputTab* tab = dlg.pInputTab;
    EXPECT_FALSE(tab->pComboUniverse->isEnabled());
    // Two levels change before one event. The lower index, 7, wins and shows as channel 8.
    test.show.dmxInLevels[1][7] = 50;
    test.show.dmxInLevels[1][300] = 80;
    dlg.DmxInEvent(1);
    EXPECT_TRUE(tab->pRadioDmx[2]->isChecked());
    EXPECT_EQ(tab->pComboUniverse->currentIndex(), 1);
    EXPECT_EQ(tab->pSpinDmxChannel->value(), 8);
    EXPECT_EQ(tab->pSpinDmxMin->value(), 10);
    EXPECT_EQ(tab->pSpinDmxMax->value(), 200);

    // The first event has taken note of the levels, so index 7 no longer counts as changed and 300
    // is the only one left, shown as 301.
    test.show.dmxInLevels[1][300] = 81;
    // In the single level mode the learnt level itself, 81, goes into the value box.
    Click(tab->pRadioDmx[1]);
    dlg.DmxInEvent(1);
    EXPECT_EQ(tab->pSpinDmxChannel->value(), 301);
    EXPECT_EQ(tab->pSpinDmxValue->value(), 81);
    dlg.OnOk();
    EXPECT_EQ(trigger.dmxTrigger.nMode, 1);
    EXPECT_EQ(trigger.dmxTrigger.nUniverse, 1);
    EXPECT_EQ(trigger.dmxTrigger.nDmxChannel, 300);
    EXPECT_EQ(trigger.dmxTrigger.strText, "C301-81");

    // Without "Get DMX In triggers" nothing is learnt.
    ini.bDmxInTriggers = 0;
    CTriggerDlg off(&trigger, nullptr);
    // A change on the first channel would set the box to 1 if it were learnt. The box keeps the
    // 301 loaded from the binding.
    test.show.dmxInLevels[0][0] = 1;
    off.DmxInEvent(0);
    EXPECT_EQ(off.pInputTab->pSpinDmxChannel->value(), 301);
}

TEST_F(TriggerDlgTest, DisplayTexts)
{
    CMidiTrigger midi;
    // The letter stands for the kind and the number is the value as stored; without a kind the
    // text is empty.
    const std::pair<int, const char*> midiRows[] = {{MIDI_CMD_NOTE, "N60"}, {MIDI_CMD_CONTROL, "C60"},
                                                     {MIDI_CMD_PROGRAM, "P60"}, {0, ""}};
    midi.ucValue = 60;
    for (const auto& row : midiRows) {
        midi.eType = row.first;
        EXPECT_EQ(MidiText(midi), row.second);
    }
    CDmxTrigger dmx;
    dmx.nMode = 1;
    // Stored from 0 and shown from 1, so 9 becomes "C10". The second mode puts the range in
    // brackets in place of the level.
    dmx.nDmxChannel = 9;
    dmx.ucLevel = 128;
    EXPECT_EQ(DmxText(dmx), "C10-128");
    dmx.nMode = 2;
    dmx.nDmxChannel = 0;
    dmx.ucMin = 10;
    dmx.ucMax = 200;
    EXPECT_EQ(DmxText(dmx), "C1-(10-200)");

    // Through the controls: a program change and a scale range upside down.
    CTriggerDlg dlg(&trigger, nullptr);
    Click(dlg.pInputTab->pMidi->pRadio[3]);
    dlg.pInputTab->pMidi->pSpinValue->setValue(5);
    Click(dlg.pInputTab->pRadioDmx[2]);
    dlg.pInputTab->pSpinDmxMin->setValue(200);
    dlg.pInputTab->pSpinDmxMax->setValue(10);
    dlg.OnOk();
    EXPECT_EQ(trigger.midiTrigger.strText, "P5");
    // The DMX range from 200 to 10 is dropped, while the program change on the same tab is stored:
    // each input is judged on its own.
    EXPECT_EQ(trigger.dmxTrigger.nMode, 0);
    EXPECT_TRUE(trigger.dmxTrigger.strText.isEmpty());
}

TEST_F(TriggerDlgTest, ChannelListsAndFollowingBoxes)
{
    trigger.bChannelTrigger = 1;
    trigger.bHasOutput = 1;
    trigger.nChannel = 4;
    CTriggerDlg dlg(&trigger, nullptr);
    CTriggerMidiGroup* midi = dlg.pInputTab->pMidi;
    // The list starts out with the binding's own channel, 4 stored and 5 shown.
    EXPECT_EQ(midi->pEditMidiChannels->text(), "5");
    midi->pEditMidiChannels->setText("1-3+9");
    QList<int> list;
    dlg.pInputTab->GetMidiChannels(list);
    // "1-3+9" means 1, 2, 3 and 9, given back counting from 0.
    EXPECT_EQ(list, QList<int>({0, 1, 2, 8}));
    // The two boxes exclude each other: checking either one clears the other.
    Click(midi->pCheckFollowingValues);
    Click(midi->pCheckFollowingChannels);
    EXPECT_FALSE(midi->pCheckFollowingValues->isChecked());
    Click(midi->pCheckFollowingValues);
    EXPECT_FALSE(midi->pCheckFollowingChannels->isChecked());
    ASSERT_NE(dlg.pInputTab->pEditDmxChannels, nullptr);
    EXPECT_NE(dlg.pOutputTab->pMidi->pEditMidiChannels, nullptr);

    COBTrigger plain;
    CTriggerDlg noLists(&plain, nullptr);
    // Without channel lists the edits are not created at all, so code that uses these pointers has
    // to expect null.
    EXPECT_EQ(noLists.pInputTab->pMidi->pEditMidiChannels, nullptr);
    EXPECT_EQ(noLists.pInputTab->pEditDmxChannels, nullptr);
}

// ---- Shortcuts tab ----

TEST_F(TriggerDlgTest, TypedKeysAndDeviceLists)
{
    // Typed keys count only while the Shortcuts tab is in front.
    ini.m_iTriggerDlgTab = 0;
    CTriggerDlg dlg(&trigger, nullptr);
    CShortCutTab* tab = dlg.pShortCutTab;
    QTest::keyClick(&dlg, Qt::Key_K);
    EXPECT_EQ(tab->pComboKey->currentText(), "k");
    QTest::keyClick(&dlg, Qt::Key_F3);
    // A key that the tab does not take clears the earlier one instead of leaving "k".
    EXPECT_TRUE(tab->pComboKey->currentText().isEmpty());

    // One empty entry and ten buttons, so the index in the list equals the button's number.
    ASSERT_EQ(tab->pComboButtons->count(), 11);
    EXPECT_EQ(tab->pComboButtons->itemText(0), "");
    EXPECT_EQ(tab->pComboButtons->itemText(1), "01");
    EXPECT_EQ(tab->pComboButtons->itemText(10), "10");
    // Button 4 exists, but there is no contact 99. Its list ends up with no selection, which is
    // stored as 0.
    dlg.CheckSaTriggers(4, 0, 99);
    EXPECT_EQ(tab->pComboContacts->currentIndex(), -1);
    tab->pComboKey->setEditText(keyList.value(0));
    dlg.OnOk();
    EXPECT_EQ(trigger.ucSaButton, 4);
    EXPECT_EQ(trigger.ucSaRemote, 0);
    EXPECT_EQ(trigger.ucSaContact, 0);
    EXPECT_EQ(trigger.strShortCut, keyList.value(0));
    // The binding gets the key's name and also its code, looked up in the key map.
    EXPECT_EQ(trigger.nKey, keyMap.value(keyList.value(0)));
}

TEST_F(TriggerDlgTest, TheStandAloneGroupIsHiddenForItsBranding)
{
    const unsigned char old = _OEM_TYPE_;
    _OEM_TYPE_ = 20;
    CTriggerDlg hidden(&trigger, nullptr);
    // The branding is a global that is read while the dialog is built. It can be set back at once,
    // before a failing check could leave it changed for other tests.
    _OEM_TYPE_ = old;
    EXPECT_TRUE(hidden.pShortCutTab->pGroupSa->isHidden());
    CTriggerDlg shown(&trigger, nullptr);
    EXPECT_FALSE(shown.pShortCutTab->pGroupSa->isHidden());
}

// ---- Output tab ----

TEST_F(TriggerDlgTest, OutputVelocityAndFeedback)
{
    trigger.bHasOutput = 1;
    trigger.midiOutTrigger.eType = MIDI_CMD_NOTE;
    trigger.midiOutTrigger.ucValue = 50;
    // A minimum of 0 is below what the output's box accepts for a note; it shows 1, and 1 is also
    // what gets stored.
    trigger.midiOutTrigger.ucMin = 0;
    CTriggerDlg dlg(&trigger, nullptr);
    CTriggerMidiGroup* out = dlg.pOutputTab->pMidi;
    EXPECT_EQ(out->pSpinMin->text(), "1");
    EXPECT_EQ(out->pLabelMin->text(), TriggerLabel(660));

    // With feedback on, the output's own MIDI choice is switched off and its boxes go blank, but
    // the stored note and its value 50 are kept.
    Click(dlg.pInputTab->pCheckFeedback);
    EXPECT_FALSE(out->pRadio[1]->isEnabled());
    EXPECT_TRUE(Off(out->pSpinValue));
    dlg.OnOk();
    EXPECT_EQ(trigger.bMidiFeedBack, 1);
    EXPECT_EQ(trigger.midiOutTrigger.eType, MIDI_CMD_NOTE);
    EXPECT_EQ(trigger.midiOutTrigger.ucValue, 50);
    EXPECT_EQ(trigger.midiOutTrigger.ucMin, 1);
    EXPECT_EQ(trigger.midiOutTrigger.strText, "N50");

    // Reopened with feedback stored, the group is off from the start. Unchecking feedback brings
    // the kept values back.
    CTriggerDlg again(&trigger, nullptr);
    EXPECT_FALSE(again.pOutputTab->pMidi->pRadio[0]->isEnabled());
    Click(again.pInputTab->pCheckFeedback);
    EXPECT_TRUE(again.pOutputTab->pMidi->pRadio[1]->isEnabled());
    EXPECT_EQ(again.pOutputTab->pMidi->pSpinValue->text(), "50");
}

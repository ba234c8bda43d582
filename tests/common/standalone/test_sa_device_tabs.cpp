/*
 * Drives the tabs of the stand-alone window with real widget changes and mouse clicks, then checks
 * the stored configuration and what the widgets show afterwards. A test first fills the fake show
 * and adds interfaces with Device, and only then calls Show, because the window takes its start
 * state from them when it is built and initialised. From there a change in a tab goes to the
 * selected interface's saConfig, or to g_defaultSaConfig when there is no interface. Many tests
 * also watch whether ConfigButton stays enabled, which tells whether the configuration alone may
 * still be written. The last tests open the window for several brandings, languages and pane
 * layouts and measure whether the texts fit.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "standalone/SaAreasDlg.h"
#include "standalone/SaContactCombo.h"
#include "standalone/SaDeviceAreasTab.h"
#include "standalone/SaDeviceConfigTab.h"
#include "standalone/SaDeviceList.h"
#include "standalone/SaDeviceMSTab.h"
#include "standalone/SaDeviceOptionsTab.h"
#include "standalone/SaDeviceTriggersTab.h"
#include "standalone/SaDimmerChannelsDlg.h"
#include "standalone/StaticSaAreasCtrl.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SaWndKit.h"
#include "widgets/CustomButtonBox.h"

namespace {

// Positions in the window's tab widget, so they must follow its order. Position 1 is the clock
// tab, which no test here opens by name.
enum { TAB_CONFIG = 0, TAB_OPTIONS = 2, TAB_MS = 3, TAB_CONTACTS = 4, TAB_AREAS = 5 };

// The device tabs of the real window on fake interfaces (the kit), each interface with the
// channel-count row of its kind and no configuration to read.
class SaDeviceTabsTest : public SaWndTest
{
protected:
    // The software type and the language are global and outlive a test. The tests that loop over
    // them end on another branding or language, so both go back to their defaults here for the
    // next test.
    void TearDown() override
    {
        SaWndTest::TearDown();
        SetSoftwareType(SOFT_DRAVIK);
        COBTranslate::SetLanguage(0);
    }

    // Adds one interface and gives it a channel-count row: layout 4 for kinds from 11 up, layout 3
    // below. Interfaces appear in the device list in the order of these calls, so the first one is
    // row 0. The returned pointer lets a test set more of saConfig before Show reads it.
    COBDevice* Device(int kind, bool twoUniverses = false, bool duplicate = false)
    {
        COBDevice* d = Add(kind);
        d->saConfig.nLayout = kind >= 11 ? 4 : 3;
        d->saConfig.nChannelIndex = 15;
        d->bTwoUniverses = twoUniverses;
        d->bDuplicateOutput = duplicate;
        return d;
    }
    // Opens the window on the interfaces as they are, on the tab `tab`.
    CStandAloneWnd& Show(int tab = TAB_CONFIG)
    {
        // The old dialog must go before the new one is made. Assigning alone would build the
        // second window while the first still lives on the same manager. A window reference from
        // an earlier Show is dead after this line.
        dlg.reset();
        dlg = std::make_unique<CStandAloneDlg>(&bench.manager);
        CStandAloneWnd& wnd = *dlg->Wnd();
        wnd.Init();
        dlg->show();
        // Chosen after the dialog is shown, so the page is really visible: isVisible checks and
        // mouse clicks in the tests depend on that.
        wnd.Tabs()->setCurrentIndex(tab);
        return wnd;
    }
    // Row -1 selects nothing. Going to -1 and back to a row makes the tabs read an interface again
    // after a test has changed it directly.
    void Current(CStandAloneWnd& wnd, int row) { wnd.DeviceList()->setCurrentRow(row); }
    // On its mark: a radio button takes clicks only on its mark and text.
    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }
    static QStringList Items(const QComboBox* combo)
    {
        // Includes the blank first entry where a combo has one, so a position in this list equals
        // the combo index.
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // Runs `answer` on the modal dialog the next action opens.
    template <typename Dialog>
    static void OnModal(std::function<void(Dialog*)> answer)
    {
        // The zero timer waits for the event loop, which next runs inside the modal dialog. So
        // OnModal must be called before the click that opens the dialog, and `answer` must close
        // the dialog, or that click never returns. If the active modal widget is not a `Dialog`,
        // the check fails and `answer` is not run.
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            answer(dialog);
        });
    }
    // The texts of a tab page that do not fit. A closed contact list shows only its number,
    // which must fit.
    static QString Cut(QWidget* page)
    {
        // The negative lookahead keeps the entries that do not begin with the contact combo's
        // class name. Those combos are measured by the loop below instead, against their short
        // closed text.
        QStringList cut = CutTexts(page).filter(QRegExp("^(?!CSaContactCombo )"));
        for (CSaContactCombo* combo : page->findChildren<CSaContactCombo*>()) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            // The edit field is what the style leaves for text beside the arrow, so the width is
            // compared with that and not with the whole combo.
            const QRect field =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            if (combo->fontMetrics().horizontalAdvance(combo->ShownText()) > field.width())
                cut << "contact " + combo->ShownText();
        }
        return cut.join('\n');
    }
    // Memory scenes per area: `counts[a]` scenes named "<letter><n>".
    void MemoryScenes(std::initializer_list<int> counts)
    {
        // Areas are numbered from 0 and lettered from A: {4, 2, 1} gives A1 to A4, B1 and B2, and
        // C1. Scenes are added to those already there, so a test that fills the show again must
        // clear the areas first.
        int area = 0;
        for (int count : counts) {
            for (int i = 1; i <= count; ++i)
                show.Add(area, QStringLiteral("%1%2").arg(QChar('A' + area)).arg(i));
            ++area;
        }
    }
};

// ---- Configuration tab ----

TEST_F(SaDeviceTabsTest, TheCombosOfferTheShowUniversesAndTheRowCounts)
{
    // Three universes in the show give both universe combos three entries, even though this
    // interface can use only the first of them.
    show.universes = 3;
    Device(11);
    CStandAloneWnd& wnd = Show();
    EXPECT_EQ(Items(wnd.configTab->universe1Combo), QStringList({"U1", "U2", "U3"}));
    EXPECT_EQ(Items(wnd.configTab->universe2Combo), QStringList({"U1", "U2", "U3"}));
    // The row's trailing repeats of 512 are offered once.
    const QStringList counts{"0", "16", "32", "64", "128", "192", "256", "320", "384", "448", "512"};
    EXPECT_EQ(Items(wnd.configTab->channels1Combo), counts);
    EXPECT_EQ(Items(wnd.configTab->channels2Combo), counts);
    // A one-universe interface has no second line to set.
    EXPECT_FALSE(wnd.configTab->ioCombo->isEnabled());
    EXPECT_FALSE(wnd.configTab->universe2Combo->isEnabled());
    EXPECT_EQ(wnd.configTab->universe2Combo->currentIndex(), -1);
}

TEST_F(SaDeviceTabsTest, AUniverseTakesTheSmallestCountHoldingItsChannels)
{
    // Universe 1 needs 70 channels. The row goes 0, 16, 32, 64, 128, and 64 is too small, so
    // choosing that universe stores 128. The later choice of index 2 stores 32 although it is
    // below 70: the fitting count is a proposal that the user may lower.
    show.maxChannels = {10, 70};
    COBDevice* d = Device(11);
    CStandAloneWnd& wnd = Show();
    wnd.configTab->universe1Combo->setCurrentIndex(1);
    EXPECT_EQ(d->saConfig.iUniverseA, 1);
    EXPECT_EQ(d->saConfig.nChannelsA, 128);
    EXPECT_EQ(wnd.configTab->channels1Combo->currentText(), "128");
    wnd.configTab->channels1Combo->setCurrentIndex(2);
    EXPECT_EQ(d->saConfig.nChannelsA, 32);
}

TEST_F(SaDeviceTabsTest, TheSecondLineAsInputStoresAllItsChannels)
{
    // The second universe needs 60 channels, so as an output its count shows as 64. The
    // configuration is set before Show so that the tab opens in mode 1, two outputs.
    show.maxChannels = {10, 60};
    COBDevice* d = Device(13, true);
    d->saConfig.nIoMode = 1;
    d->saConfig.iUniverseB = 1;
    CSaDeviceConfigTab* tab = Show().configTab;
    EXPECT_TRUE(tab->ioCombo->isEnabled());
    EXPECT_EQ(tab->channels2Combo->currentText(), "64");

    // The combo index is the stored line mode. As an input the line has no show universe, so its
    // combo is disabled, the count combo gives way to the spin box, and the count becomes 512
    // whatever the output had.
    tab->ioCombo->setCurrentIndex(2);
    EXPECT_EQ(d->saConfig.nIoMode, 2);
    EXPECT_EQ(d->saConfig.nChannelsB, 512);
    EXPECT_FALSE(tab->channels2Combo->isVisible());
    EXPECT_TRUE(tab->inputChannelsSpin->isVisible());
    EXPECT_EQ(tab->inputChannelsSpin->value(), 512);
    EXPECT_FALSE(tab->universe2Combo->isEnabled());
    tab->inputChannelsSpin->setValue(100);
    EXPECT_EQ(d->saConfig.nChannelsB, 100);

    // Passes through one output and input before returning to two outputs. The count ends at 512,
    // neither the 100 typed before nor the 64 of the start, while the second universe is still U2:
    // the input mode does not lose that choice.
    tab->ioCombo->setCurrentIndex(0);
    tab->ioCombo->setCurrentIndex(2);
    tab->ioCombo->setCurrentIndex(1);
    EXPECT_TRUE(tab->channels2Combo->isVisible());
    EXPECT_FALSE(tab->inputChannelsSpin->isVisible());
    EXPECT_EQ(tab->channels2Combo->currentText(), "512");
    EXPECT_EQ(tab->universe2Combo->currentText(), "U2");
}

TEST_F(SaDeviceTabsTest, ADuplicatingInterfaceShowsItsModeWithoutChoice)
{
    // With a duplicated output the mode is not for the user to choose here, but the disabled combo
    // must still show the stored mode 2, and the input count must still appear.
    COBDevice* d = Device(13, true, true);
    d->saConfig.nIoMode = 2;
    CSaDeviceConfigTab* tab = Show().configTab;
    EXPECT_EQ(tab->ioCombo->currentText(), "DMX 1 Out / DMX 2 In");
    EXPECT_FALSE(tab->ioCombo->isEnabled());
    EXPECT_TRUE(tab->inputChannelsSpin->isVisible());
}

TEST_F(SaDeviceTabsTest, WithoutAnInterfaceTheDefaultConfigurationIsEdited)
{
    // The second universe needs 300 channels, so choosing it without an interface stores the next
    // count of the row, 320, in the default configuration.
    show.maxChannels = {0, 300};
    CSaDeviceConfigTab* tab = Show().configTab;
    // The default interface copies its output: no choice of the second line.
    EXPECT_FALSE(tab->ioCombo->isEnabled());
    EXPECT_EQ(tab->universe1Combo->currentText(), "U1");
    tab->universe1Combo->setCurrentIndex(1);
    EXPECT_EQ(g_defaultSaConfig.iUniverseA, 1);
    EXPECT_EQ(g_defaultSaConfig.nChannelsA, 320); // row 3
}

TEST_F(SaDeviceTabsTest, OnlyTheInputChannelCountKeepsTheConfigurationWrite)
{
    struct Case
    {
        const char* change;
        std::function<void(CSaDeviceConfigTab*)> run;
        bool keeps;
    };
    // Each case changes one setting. `keeps` says whether the configuration write is still offered
    // afterwards.
    const Case cases[] = {
        {"input channels", [](CSaDeviceConfigTab* t) { t->inputChannelsSpin->setValue(40); }, true},
        {"line mode", [](CSaDeviceConfigTab* t) { t->ioCombo->setCurrentIndex(1); }, false},
        {"universe 1", [](CSaDeviceConfigTab* t) { t->universe1Combo->setCurrentIndex(1); }, false},
        {"channels 1", [](CSaDeviceConfigTab* t) { t->channels1Combo->setCurrentIndex(3); }, false},
    };
    COBDevice* d = Device(13, true);
    for (const Case& c : cases) {
        // Set again for each case because the line mode case leaves the interface in mode 1, where
        // the input spin box is hidden.
        d->saConfig.nIoMode = 2;
        CStandAloneWnd& wnd = Show();
        // Enables the button by hand, so that a disabled button after the change can only come
        // from the change itself.
        wnd.EnableSaConfig(true);
        ASSERT_TRUE(wnd.ConfigButton()->isEnabled());
        c.run(wnd.configTab);
        EXPECT_EQ(wnd.ConfigButton()->isEnabled(), c.keeps) << c.change;
    }
    // The second output's own choices, on a window whose line mode is two outputs.
    for (auto combo : {&CSaDeviceConfigTab::universe2Combo, &CSaDeviceConfigTab::channels2Combo}) {
        d->saConfig.nIoMode = 1;
        CStandAloneWnd& wnd = Show();
        wnd.EnableSaConfig(true);
        QComboBox* choice = wnd.configTab->*combo;
        choice->setCurrentIndex(choice == wnd.configTab->universe2Combo ? 0 : 2);
        EXPECT_FALSE(wnd.ConfigButton()->isEnabled());
    }
    // Left by the last round, which chose index 2 of the counts 0, 16, 32.
    EXPECT_EQ(d->saConfig.nChannelsB, 32);
}

// ---- Options tab ----

TEST_F(SaDeviceTabsTest, EachAreaChoosesItsStartSceneAmongItsMemoryScenes)
{
    // Only three of the five areas get scenes, so only the first three combos may be enabled. The
    // blank entry at index 0 stands for no start scene.
    MemoryScenes({4, 2, 1});
    show.starts[0] = show.areas[0][2];
    Device(13);
    CStandAloneWnd& wnd = Show(TAB_OPTIONS);
    CSaDeviceOptionsTab* tab = wnd.optionsTab;
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(tab->sceneCombos[k]->isEnabled(), k < 3) << k;
    EXPECT_EQ(Items(tab->sceneCombos[0]), QStringList({"", "A1", "A2", "A3", "A4"}));
    EXPECT_EQ(Items(tab->sceneCombos[1]), QStringList({"", "B1", "B2"}));
    EXPECT_EQ(Items(tab->sceneCombos[2]), QStringList({"", "C1"}));
    EXPECT_EQ(tab->sceneCombos[0]->currentText(), "A3");
    // The staged number counts from 1 and 0 means none, so the third scene of the first area is 3.
    EXPECT_EQ(bench.manager.sa.defaultScenes[0], 3);

    // Clearing keeps the memory layout.
    wnd.EnableSaConfig(true);
    tab->sceneCombos[0]->setCurrentIndex(0);
    EXPECT_EQ(show.starts[0], nullptr);
    EXPECT_EQ(bench.manager.sa.defaultScenes[0], 0);
    EXPECT_TRUE(wnd.ConfigButton()->isEnabled());

    // Numbers run on through the areas: four scenes in the first area plus the second of the next
    // gives 6. Unlike clearing, choosing a scene withdraws the offer to write the configuration
    // alone.
    tab->sceneCombos[1]->setCurrentIndex(2);
    EXPECT_EQ(show.starts[1], show.areas[1][1]);
    EXPECT_EQ(bench.manager.sa.defaultScenes[1], 6);
    EXPECT_FALSE(wnd.ConfigButton()->isEnabled());
    EXPECT_GE(host.modified, 2);
}

TEST_F(SaDeviceTabsTest, AStartSceneKeepsItsStagedNumberThroughAReorder)
{
    // Without areas the show has one list of three scenes, and the start scene is the last of
    // them.
    show.areaMode = false;
    MemoryScenes({3});
    show.starts[0] = show.areas[0][2];
    Device(13);
    CStandAloneWnd& wnd = Show(TAB_OPTIONS);
    ASSERT_EQ(bench.manager.sa.defaultScenes[0], 3);
    // MoveCurSceneInMemory works on the current scene, so it has to be set first. Moving A3 to
    // position 0 changes its number from 3 to 1, and the staged start number must follow the scene
    // instead of staying at 3, which would now start another one.
    g_pCurScene = show.areas[0][2];
    wnd.MoveCurSceneInMemory(0);
    EXPECT_EQ(GetSaMemSceneIndex(show.areas[0][2]), 1);
    EXPECT_EQ(bench.manager.sa.defaultScenes[0], 1);
    EXPECT_EQ(wnd.optionsTab->sceneCombos[0]->currentText(), "A3");
}

TEST_F(SaDeviceTabsTest, LimitedInterfacesStartWithTheFirstSceneOfEachArea)
{
    // No start scene is set here: opening the window on a kind 5 interface is what puts the first
    // scene into show.starts and stages number 1.
    show.areaMode = false;
    MemoryScenes({3});
    Device(5);
    CSaDeviceOptionsTab* tab = Show(TAB_OPTIONS).optionsTab;
    EXPECT_EQ(show.starts[0], show.areas[0][0]);
    EXPECT_EQ(bench.manager.sa.defaultScenes[0], 1);
    EXPECT_EQ(tab->sceneCombos[0]->currentText(), "A1");
    // isVisibleTo asks whether the combo would be seen if the tab were, so the answer does not
    // depend on the window's own state.
    EXPECT_FALSE(tab->sceneCombos[1]->isVisibleTo(tab));
    EXPECT_EQ(tab->sceneLabels[0]->text(), QStringLiteral("Default start scene\u00a0:"));
}

TEST_F(SaDeviceTabsTest, MergingTurnsTheSecondLineIntoAnInput)
{
    // On a duplicating interface the line mode combo is locked, so the merge box is what moves the
    // second line between mode 0 and mode 2. The box must update the configuration tab too, and it
    // leaves the memory out of sync.
    COBDevice* d = Device(13, true, true);
    CStandAloneWnd& wnd = Show(TAB_OPTIONS);
    QCheckBox* merge = wnd.optionsTab->mergeBox;
    ASSERT_TRUE(merge->isEnabled());
    QTest::mouseClick(merge, Qt::LeftButton);
    EXPECT_EQ(d->saConfig.ucOptions[CSaConfig::OPT_MERGE], 1);
    EXPECT_EQ(d->saConfig.nIoMode, 2);
    EXPECT_EQ(wnd.configTab->ioCombo->currentText(), "DMX 1 Out / DMX 2 In");
    EXPECT_FALSE(wnd.MemoryInSync());
    QTest::mouseClick(merge, Qt::LeftButton);
    EXPECT_EQ(d->saConfig.ucOptions[CSaConfig::OPT_MERGE], 0);
    EXPECT_EQ(d->saConfig.nIoMode, 0);
    EXPECT_EQ(wnd.configTab->ioCombo->currentText(), "DMX 1 Out");

    // Two outputs leave nothing to merge.
    d->bDuplicateOutput = false;
    d->saConfig.nIoMode = 1;
    Current(wnd, -1);
    Current(wnd, 0);
    EXPECT_FALSE(merge->isEnabled());
    EXPECT_FALSE(merge->isChecked());
}

TEST_F(SaDeviceTabsTest, TheDisplaySwitchOffKeepsTheConfigurationWrite)
{
    // The button is disabled in a new window, as the dimmer dialog test below asserts, so finding
    // it enabled here shows that the click itself offers the write.
    COBDevice* d = Device(13);
    CStandAloneWnd& wnd = Show(TAB_OPTIONS);
    QTest::mouseClick(wnd.optionsTab->displayOffBox, Qt::LeftButton);
    EXPECT_EQ(d->saConfig.ucOptions[CSaConfig::OPT_DISPLAY_OFF], 1);
    EXPECT_TRUE(wnd.ConfigButton()->isEnabled());
}

TEST_F(SaDeviceTabsTest, TheDimmerChannelsByKindAndFirmware)
{
    struct Case
    {
        int kind;
        unsigned char build;
        bool enabled;
    };
    // Kind 10 stays disabled even with build 9. Kind 15 needs build 3 of firmware 2.1.0, so 2 and
    // 3 test both sides of the limit. Kinds 16 and 13 are enabled with build 0.
    const Case cases[] = {{10, 9, false}, {15, 2, false}, {15, 3, true}, {16, 0, true}, {13, 0, true}};
    for (const Case& c : cases) {
        RemoveDevices();
        COBDevice* d = Device(c.kind);
        const unsigned char firmware[4] = {2, 1, 0, c.build};
        std::copy(firmware, firmware + 4, d->ucFirmware);
        // The build is cast to int because an unsigned char would print as a character in the
        // failure message.
        EXPECT_EQ(Show(TAB_OPTIONS).optionsTab->dimmerButton->isEnabled(), c.enabled) << c.kind << " " << int(c.build);
    }
    // With no interface there is no firmware to limit the choice, so the button is enabled.
    RemoveDevices();
    EXPECT_TRUE(Show(TAB_OPTIONS).optionsTab->dimmerButton->isEnabled());
}

TEST_F(SaDeviceTabsTest, OnlyAnAcceptedDimmerDialogOffersTheConfigurationWrite)
{
    Device(13);
    for (bool ok : {false, true}) {
        CStandAloneWnd& wnd = Show(TAB_OPTIONS);
        ASSERT_FALSE(wnd.ConfigButton()->isEnabled());
        // Has to be set up before the click on the dimmer button, because that click returns only
        // after the dialog is closed. Each round opens a new window, so the button starts disabled
        // both times.
        OnModal<CSaDimmerChannelsDlg>([ok](CSaDimmerChannelsDlg* dialog) {
            QTest::mouseClick(ok ? dialog->Buttons()->m_pOk : dialog->Buttons()->m_pCancel, Qt::LeftButton);
        });
        QTest::mouseClick(wnd.optionsTab->dimmerButton, Qt::LeftButton);
        EXPECT_EQ(wnd.ConfigButton()->isEnabled(), ok);
    }
}

TEST_F(SaDeviceTabsTest, TheHelpBoxesTellWhatTheOptionsDo)
{
    CStandAloneWnd& wnd = Show(TAB_OPTIONS);
    for (QPushButton* help : wnd.optionsTab->helpButtons)
        QTest::mouseClick(help, Qt::LeftButton);
    wnd.Tabs()->setCurrentIndex(TAB_MS);
    QTest::mouseClick(wnd.msTab->helpButton, Qt::LeftButton);
    // One box for each help button of the options tab and one for the master / slave tab. The
    // numbers below are looked up in any order, so only the set of texts matters, not which button
    // gave which.
    ASSERT_EQ(boxes.size(), 4);
    for (int i : {19, 13, 14, 15})
        EXPECT_TRUE(boxes.contains("Help|" + COBTranslate::GetOBHelp(i))) << i;
}

// ---- Master / slave tab ----

TEST_F(SaDeviceTabsTest, AMasterMakesEveryOtherFullInterfaceASlave)
{
    // Rows 0 to 2 are full interfaces and the kind 5 one is row 3. On opening, the first full
    // interface is the master (nSlave 0) and the others are slaves.
    COBDevice* full[3] = {Device(13), Device(12), Device(13)};
    COBDevice* limited = Device(5);
    CStandAloneWnd& wnd = Show(TAB_MS);
    EXPECT_EQ(full[0]->saConfig.nSlave, 0);
    EXPECT_EQ(full[1]->saConfig.nSlave, 1);
    Current(wnd, 2);
    EXPECT_EQ(wnd.msTab->modeCombo->currentText(), "Slave");
    // Index 0 is master. Promoting row 2 must demote row 0, so that one master remains, while the
    // limited interface keeps its 0 without counting as a second master.
    wnd.msTab->modeCombo->setCurrentIndex(0);
    EXPECT_EQ(full[0]->saConfig.nSlave, 1);
    EXPECT_EQ(full[1]->saConfig.nSlave, 1);
    EXPECT_EQ(full[2]->saConfig.nSlave, 0);
    EXPECT_EQ(limited->saConfig.nSlave, 0);
    // A limited interface has no say.
    Current(wnd, 3);
    EXPECT_FALSE(wnd.msTab->modeCombo->isEnabled());
    EXPECT_FALSE(wnd.msTab->ltpRadio->isEnabled());
    EXPECT_FALSE(wnd.msTab->ltpRadio->isChecked() || wnd.msTab->defaultRadio->isChecked());
}

TEST_F(SaDeviceTabsTest, LtpMakesAllSlavesAndDefaultFindsAMasterAgain)
{
    COBDevice* full[2] = {Device(13), Device(13)};
    CStandAloneWnd& wnd = Show(TAB_MS);
    CSaDeviceMSTab* tab = wnd.msTab;
    Current(wnd, 1);
    // Clicked with row 1 selected, yet it must reach both interfaces. All are slaves then, so
    // there is no master to choose and the mode combo is blank and disabled.
    Click(tab->ltpRadio);
    for (COBDevice* d : full) {
        EXPECT_EQ(d->saConfig.nSlave, 1);
        EXPECT_EQ(d->saConfig.ucOptions[CSaConfig::OPT_LTP], 1);
    }
    EXPECT_FALSE(tab->modeCombo->isEnabled());
    EXPECT_EQ(tab->modeCombo->currentIndex(), -1);
    EXPECT_TRUE(tab->ltpRadio->isChecked());
    EXPECT_TRUE(tab->noReleaseBox->isEnabled());

    // Default gives the master role back to the first full interface and not to the selected one,
    // so row 1 still reads Slave.
    Click(tab->defaultRadio);
    EXPECT_EQ(full[0]->saConfig.nSlave, 0);
    EXPECT_EQ(full[1]->saConfig.nSlave, 1);
    EXPECT_EQ(full[1]->saConfig.ucOptions[CSaConfig::OPT_LTP], 0);
    EXPECT_TRUE(tab->modeCombo->isEnabled());
    EXPECT_EQ(tab->modeCombo->currentText(), "Slave");
    EXPECT_TRUE(wnd.ConfigButton()->isEnabled());
}

TEST_F(SaDeviceTabsTest, NoReleaseIsASlavesOptionThatDefaultClears)
{
    COBDevice* full[2] = {Device(13), Device(13)};
    CStandAloneWnd& wnd = Show(TAB_MS);
    CSaDeviceMSTab* tab = wnd.msTab;
    // Clicked on the master, row 0, but the option is checked on the other interface, since the
    // choice applies to all of them.
    Click(tab->desynchroRadio);
    EXPECT_EQ(full[1]->saConfig.ucOptions[CSaConfig::OPT_DESYNCHRO], 1);
    // The master cannot hold it.
    EXPECT_FALSE(tab->noReleaseBox->isEnabled());
    Current(wnd, 1);
    ASSERT_TRUE(tab->noReleaseBox->isEnabled());
    QTest::mouseClick(tab->noReleaseBox, Qt::LeftButton);
    EXPECT_EQ(full[1]->saConfig.ucOptions[CSaConfig::OPT_NO_RELEASE], 1);
    // Making it master drops it.
    tab->modeCombo->setCurrentIndex(0);
    EXPECT_EQ(full[1]->saConfig.ucOptions[CSaConfig::OPT_NO_RELEASE], 0);
    EXPECT_FALSE(tab->noReleaseBox->isEnabled());

    // Promoting row 1 made row 0 a slave, so the box is now open to it.
    Current(wnd, 0);
    ASSERT_TRUE(tab->noReleaseBox->isEnabled());
    QTest::mouseClick(tab->noReleaseBox, Qt::LeftButton);
    EXPECT_EQ(full[0]->saConfig.ucOptions[CSaConfig::OPT_NO_RELEASE], 1);
    // Both interfaces must lose both options, not only the selected one.
    Click(tab->defaultRadio);
    for (COBDevice* d : full) {
        EXPECT_EQ(d->saConfig.ucOptions[CSaConfig::OPT_NO_RELEASE], 0);
        EXPECT_EQ(d->saConfig.ucOptions[CSaConfig::OPT_DESYNCHRO], 0);
    }
    EXPECT_FALSE(tab->noReleaseBox->isChecked());
    EXPECT_FALSE(tab->noReleaseBox->isEnabled());
}

// ---- Contacts tab ----

TEST_F(SaDeviceTabsTest, TheContactsAnInterfaceOffers)
{
    struct Case
    {
        int kind;
        const char* product;
        int contacts;   // 0: none
        int functions;  // enabled, from the first
    };
    // The contact count and the function count vary separately: kind 11 offers 127 contacts but
    // only the first 10 functions. Kind 16 is tested with its product text set. A null product
    // means no interface at all. That case must stay last, because the label checks after the loop
    // read its 127 contacts.
    const Case cases[] = {
        {13, "", 31, 17}, {11, "", 127, 10}, {12, "", 127, 17}, {15, "", 15, 17},
        {16, "OBSA TRIG", 31, 17}, {10, "", 0, 0}, {0, nullptr, 127, 17},
    };
    for (const Case& c : cases) {
        RemoveDevices();
        if (c.product) {
            COBDevice* d = Device(c.kind);
            d->strProductRef = QLatin1String(c.product);
            // Function 12 lies beyond the 10 functions of kind 11 and the 0 of kind 10. Its
            // contact must survive there although its combo shows nothing.
            d->saConfig.ucContacts[12] = 7;
        }
        CSaDeviceTriggersTab* tab = Show(TAB_CONTACTS).contactsTab;
        for (int f = 0; f < 17; ++f) {
            const bool on = f < c.functions;
            // One more entry than contacts, for the blank one. The lists are filled even for
            // functions that are disabled, and stay empty only when there are no contacts.
            EXPECT_EQ(tab->combos[f]->count(), c.contacts ? c.contacts + 1 : 0) << c.kind << " " << f;
            EXPECT_EQ(tab->combos[f]->isEnabled(), on) << c.kind << " " << f;
            if (!on) {
                EXPECT_EQ(tab->combos[f]->currentIndex(), -1) << c.kind << " " << f;
            }
        }
        if (c.product) {
            EXPECT_EQ(g_pCurDevice->saConfig.ucContacts[12], 7) << c.kind; // kept where not shown
        }
    }
    // Entry 0 is blank, so the index is the contact number. The powers of two checked here carry a
    // letter and a T number (4 is C / T3, 64 is G / T7), while 3 and 127 show the number alone.
    const QStringList items = Items(dlg->Wnd()->contactsTab->combos[0]);
    EXPECT_EQ(items.mid(0, 5), QStringList({"", "01 - A / T1", "02 - B / T2", "03", "04 - C / T3"}));
    EXPECT_EQ(items[8], "08 - D / T4");
    EXPECT_EQ(items[16], "16 - E / T5");
    EXPECT_EQ(items[64], "64 - G / T7");
    EXPECT_EQ(items[127], "127");
}

TEST_F(SaDeviceTabsTest, AContactGivenToAFunctionLeavesScenesAndOtherFunctions)
{
    CFakeSaScene* user = show.Add(0, "Uses 5");
    CFakeSaScene* other = show.Add(1, "Uses 3");
    // Scenes count contacts from 0 with -1 for none, while the functions count from 1 with 0 for
    // none. So 4 here is the same contact as 5 in ucContacts, and the other scene's 2 is contact
    // 3.
    user->trigger.nContact = 4;
    other->trigger.nContact = 2;
    COBDevice* d = Device(13);
    d->saConfig.ucContacts[7] = 5; // pause
    CStandAloneWnd& wnd = Show(TAB_CONTACTS);
    CSaDeviceTriggersTab* tab = wnd.contactsTab;
    EXPECT_EQ(tab->combos[7]->currentText(), "05");
    wnd.EnableSaConfig(true);

    // Contact 5 may have one user. Giving it to function 3 takes it from function 7 and from the
    // first scene, and the scene on contact 3 keeps its own.
    tab->combos[3]->setCurrentIndex(5); // speed plus
    EXPECT_EQ(d->saConfig.ucContacts[3], 5);
    EXPECT_EQ(d->saConfig.ucContacts[7], 0);
    EXPECT_EQ(tab->combos[7]->currentIndex(), 0);
    EXPECT_EQ(user->trigger.nContact, -1);
    EXPECT_EQ(other->trigger.nContact, 2);
    EXPECT_TRUE(wnd.ConfigButton()->isEnabled());

    // A scene taking the contact takes it off the function.
    wnd.ResetSaContact(4, 0);
    EXPECT_EQ(d->saConfig.ucContacts[3], 0);
    EXPECT_EQ(tab->combos[3]->currentIndex(), 0);

    tab->combos[6]->setCurrentIndex(9);
    tab->combos[6]->setCurrentIndex(0);
    EXPECT_EQ(d->saConfig.ucContacts[6], 0);
}

// ---- Areas tab ----

TEST_F(SaDeviceTabsTest, OnlyAcceptedAreasRedrawTheBar)
{
    for (int i = 0; i < 3; ++i)
        show.Add(i, QStringLiteral("S%1").arg(i));
    show.ends[0] = 200;
    show.ends[1] = 700;
    show.ends[2] = 1023;
    CStandAloneWnd& wnd = Show(TAB_AREAS);
    ASSERT_NE(wnd.areasTab, nullptr);
    CStaticSaAreasCtrl* bar = wnd.areasTab->Bar();
    // Taken while the first area ends at 200, to compare its width after each dialog.
    const QRect before = bar->AreaRect(0);
    // Cancel goes first, because it has to leave the end at 200 for the accepted round to start
    // from.
    for (bool ok : {false, true}) {
        OnModal<CSaAreasDlg>([ok](CSaAreasDlg* dialog) {
            // Moves the end in the show itself while the dialog is open. Cancelling must therefore
            // put 200 back, and accepting must keep 500 and widen the bar's first area.
            pSaShow->SetSaAreaEnd(0, 500);
            QTest::mouseClick(ok ? dialog->Buttons()->m_pOk : dialog->Buttons()->m_pCancel, Qt::LeftButton);
        });
        QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, bar->AreaRect(1).center());
        EXPECT_EQ(show.ends[0], ok ? 500 : 200) << ok;
        EXPECT_EQ(bar->AreaRect(0).width() > before.width(), ok) << ok;
    }
}

// ---- Looking at them ----

TEST_F(SaDeviceTabsTest, LookAtEveryTab)
{
    // Indexed by tab position, so there must be a name for each tab the window has.
    const char* const names[] = {"config", "clock", "options", "ms", "contacts", "zones"};
    for (eSoftwareType kind : {SOFT_DRAVIK, SOFT_ORBENA}) {
        SetSoftwareType(kind);
        for (bool withDevice : {true, false}) {
            RemoveDevices();
            // MemoryScenes only adds, so without clearing, each round would pile up more scenes.
            // The start scenes below are then set again, as they point to scenes of the new lists.
            show.areas.clear();
            MemoryScenes({3, 2, 2, 1, 1});
            show.starts[0] = show.areas[0][1];
            show.starts[3] = show.areas[3][0];
            if (withDevice) {
                COBDevice* d = Device(13, true);
                // Fills the second line, the universe and some contacts, so that the pages are
                // looked at with values in them and not only blank.
                d->saConfig.nIoMode = 2;
                d->saConfig.iUniverseA = 1;
                d->saConfig.nChannelsA = 64;
                d->saConfig.ucContacts[0] = 1;
                d->saConfig.ucContacts[5] = 16;
            }
            CStandAloneWnd& wnd = Show();
            for (int t = 0; t < wnd.Tabs()->count(); ++t) {
                wnd.Tabs()->setCurrentIndex(t);
                QWidget* page = wnd.Tabs()->currentWidget();
                const QString where = QStringLiteral("%1sa-tab-%2-%3")
                                          .arg(kind == SOFT_ORBENA ? "orbena-" : "")
                                          .arg(names[t])
                                          .arg(withDevice ? "kind13" : "none");
                CPlaceholderScan scan;
                // Scans the whole tab widget, tab bar included, while the check for cut texts
                // looks at the current page only.
                scan.Widget(wnd.Tabs(), where);
                EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
                EXPECT_EQ(Cut(page).toStdString(), "") << names[t];
            }
        }
    }
}

// Every language's words fit the fixed tab area.
TEST_F(SaDeviceTabsTest, EveryLanguageFitsTheTabs)
{
    MemoryScenes({2, 2, 2, 2, 2});
    Device(13, true);
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        // A language without a title has no words to measure.
        if (COBTranslate::GetOBTitle(language).isEmpty())
            continue;
        COBTranslate::SetLanguage(language);
        CStandAloneWnd& wnd = Show();
        wnd.UpdateLanguage();
        for (int t = 0; t < wnd.Tabs()->count(); ++t) {
            wnd.Tabs()->setCurrentIndex(t);
            QWidget* page = wnd.Tabs()->currentWidget();
            // The page's size is given by the window, so a layout that needs more than that would
            // squeeze or cut its contents.
            const QSize need = page->minimumSizeHint();
            EXPECT_LE(need.width(), page->width()) << language << " tab " << t;
            EXPECT_LE(need.height(), page->height()) << language << " tab " << t;
            EXPECT_EQ(Cut(page).toStdString(), "") << language << " tab " << t;
            // Pictures are written only when this variable names a folder. The checks above do not
            // depend on it.
            const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
            if (!dir.isEmpty())
                wnd.Tabs()->grab().save(QStringLiteral("%1/sa-tab-%2-language%3.png").arg(dir).arg(t).arg(language));
        }
    }
}

// The branding without the full stand-alone offer shows the two panes side by side with the
// tables, 400 pixels wide.
TEST_F(SaDeviceTabsTest, TheReducedPanesFitInEveryLanguage)
{
    // The branding is global and TearDown does not reset it, so the old value is kept here and put
    // back at the end. The new one must be set before the window is built, because it decides the
    // layout.
    const unsigned char oem = _OEM_TYPE_;
    _OEM_TYPE_ = 20;
    MemoryScenes({2, 2});
    Device(5);
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        if (COBTranslate::GetOBTitle(language).isEmpty())
            continue;
        COBTranslate::SetLanguage(language);
        // The comma operator works from left to right: destroy the old dialog, build the new one,
        // then take its window. Show is not used, so that the language is applied before the
        // dialog is first shown.
        CStandAloneWnd& wnd = *(dlg.reset(), dlg = std::make_unique<CStandAloneDlg>(&bench.manager), dlg->Wnd());
        wnd.Init();
        wnd.UpdateLanguage();
        dlg->show();
        // Proves that the reduced layout is in use. Otherwise the widths below would be those of
        // the full window.
        ASSERT_FALSE(g_bFullSaDisplay);
        EXPECT_FALSE(wnd.optionsTab->sceneCombos[1]->isVisible());
        // The list type is spelled out because the two panes are of different classes and no
        // common type would be deduced.
        for (QWidget* pane : std::initializer_list<QWidget*>{wnd.configTab, wnd.optionsTab}) {
            EXPECT_LE(pane->minimumSizeHint().width(), 400) << language;
            EXPECT_EQ(Cut(pane).toStdString(), "") << language;
        }
        if (language == 0) {
            CPlaceholderScan scan;
            scan.Widget(wnd.configTab, "sa-reduced-config");
            scan.Widget(wnd.optionsTab, "sa-reduced-options");
        }
    }
    _OEM_TYPE_ = oem;
}

} // namespace

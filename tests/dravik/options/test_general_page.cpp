/*
 * Drives the general options page through its widgets and looks at what Apply carries into the
 * settings, the application font, the language and the linked windows. The usual path is to set
 * the stored values, build a CGeneralPage from them, check what it shows, change a control and
 * call Apply. The page reads the settings when it is built, so a test that changes a stored value
 * builds a new page. The fixture supplies ini, boxes, mainWnd and links, which record the effects
 * outside the page.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "options/GeneralPage.h"
#include "options/OptionsDlg.h"
#include "support/windows/LookKit.h"
#include "support/windows/OptionsKit.h"

using GeneralPage = OptionsTest;

TEST_F(GeneralPage, UniverseCountTakesTheFirstTableEntryThatHoldsIt)
{
    struct Case {
        int stored;
        int selected;            // the count shown selected
        bool restartMessage;     // on Apply without a change by the user
    };
    // A count missing from the table moves up to the next entry, so 11 selects 12. A count above
    // the last entry, 128, falls back to 4.
    const Case cases[] = {{4, 4, false}, {11, 12, true}, {12, 12, false}, {128, 128, false}, {129, 4, true},
                          {1000, 4, true}};
    for (const Case& c : cases) {
        // Messages pile up in the fixture's list, so it is emptied to see only those of this case.
        boxes.clear();
        ini.m_iNbUniverses = c.stored;
        CGeneralPage page(ini);
        EXPECT_EQ(page.m_pUniverses->currentItem()->text(), QString("%1 DMX Universe").arg(c.selected)) << c.stored;
        page.Apply();
        // Apply writes the selected entry even when the user touched nothing. That is why a stored
        // 11 becomes 12 and brings up the restart message, while 12 stays silent.
        EXPECT_EQ(ini.m_iNbUniverses, c.selected) << c.stored;
        EXPECT_EQ(boxes, c.restartMessage ? QStringList({"Warning|You must restart the software to apply the new "
                                                         "configuration."})
                                          : QStringList())
            << c.stored;
    }
    CGeneralPage page(ini);
    EXPECT_EQ(page.m_pUniverses->count(), 22);
    // Where the count is edited, the page says the most the settings keep.
    EXPECT_EQ(page.m_pUniverseLimit->text(),
              "At most 128 DMX universes can be output; a larger count in the settings is read as 128.");
    // A common parent keeps the notice next to the list it explains.
    EXPECT_EQ(page.m_pUniverseLimit->parentWidget(), page.m_pUniverses->parentWidget());
    EXPECT_TRUE(page.m_pUniverseLimit->wordWrap());
    page.resize(page.sizeHint());
    SaveLook(page.grab().toImage(), QStringLiteral("general_page"));
}

TEST_F(GeneralPage, OnlyAnotherLanguageRetranslatesTheMainWindow)
{
    CGeneralPage page(ini);
    EXPECT_EQ(page.m_pLanguages->count(), 15);
    EXPECT_EQ(page.m_pLanguages->currentRow(), 0);
    page.Apply();
    EXPECT_EQ(mainWnd.languageUpdates, 0);
    // The row in the list is the language number itself: row 2 gives language 2.
    page.m_pLanguages->setCurrentRow(2);
    page.Apply();
    EXPECT_EQ(COBTranslate::GetLanguage(), 2);
    EXPECT_EQ(mainWnd.languageUpdates, 1);
    // Nothing has changed since the last Apply, so the count of updates must stay at 1.
    page.Apply();
    EXPECT_EQ(mainWnd.languageUpdates, 1);

    // Through the dialog's Apply the dialog itself follows.
    COBTranslate::SetLanguage(0);
    COptionsDlg dlg(COptionsDlg::PAGE_GENERAL, ini);
    auto* general = qobject_cast<CGeneralPage*>(dlg.GetPage(0));
    general->m_pLanguages->setCurrentRow(1);
    dlg.Apply();
    EXPECT_EQ(dlg.windowTitle(), COBTranslate::GetOBWord(146));
    EXPECT_EQ(mainWnd.languageUpdates, 2);
}

TEST_F(GeneralPage, DefaultFontChangesTheControlsOnlyUntilApplied)
{
    QFont other("Serif", 17);
    QApplication::setFont(other);
    // A family the system has, other than the application's.
    QFontComboBox families;
    // Picks the second family if the combo box stands on the first, and the first otherwise, so
    // the result is never the current entry. The system needs at least two families for this.
    const QString family = families.itemText(families.currentIndex() == 0 ? 1 : 0);
    ini.m_defaultFont = QFont(family, 9);
    const QFont before = QApplication::font();
    {
        CGeneralPage page(ini);
        EXPECT_EQ(page.m_pFontSize->value(), 17);
        // A press without a release is enough, because the button acts on the press. It is the
        // first push button found in the page.
        QTest::mousePress(page.findChild<QPushButton*>(), Qt::LeftButton);
        EXPECT_EQ(page.m_pFontSize->value(), 9);
        EXPECT_EQ(page.m_pFontFamily->currentText(), family);
        EXPECT_EQ(QApplication::font(), before);  // Cancel: the page goes unapplied
    }
    // A new page starts from the application's font again, as the one before was dropped
    // unapplied.
    CGeneralPage page(ini);
    page.SetDefaultFont();
    page.Apply();
    EXPECT_EQ(QApplication::font().pointSize(), 9);
    // Compares with the family the combo box settled on, which may be spelled differently from the
    // one asked for.
    EXPECT_EQ(QApplication::font().family(), page.m_pFontFamily->currentFont().family());
}

TEST_F(GeneralPage, WizardBoxMapsTheTwoFlagsBothWays)
{
    struct Case {
        bool start, devices;
        Qt::CheckState state;
    };
    // The box runs against the flags: both set shows it unchecked, both clear shows it checked.
    // Partly checked stands for the start flag clear and the devices flag set.
    const Case cases[] = {{true, true, Qt::Unchecked}, {false, true, Qt::PartiallyChecked},
                          {false, false, Qt::Checked}};
    for (const Case& c : cases) {
        ini.m_bWizardStart = c.start;
        ini.m_bWizardDevices = c.devices;
        CGeneralPage page(ini);
        EXPECT_EQ(page.m_pWizard->checkState(), c.state);
        // Both flags are turned round after the page has read them, so the old values can come
        // back only if Apply derives them from the box.
        ini.m_bWizardStart = !c.start;
        ini.m_bWizardDevices = !c.devices;
        page.Apply();
        EXPECT_EQ(ini.m_bWizardStart, c.start) << c.state;
        EXPECT_EQ(ini.m_bWizardDevices, c.devices) << c.state;
    }
    // One set and one clear the other way round reads as partly checked too.
    EXPECT_EQ(CGeneralPage::WizardState(true, false), Qt::PartiallyChecked);

    // The box cycles through its three states.
    CGeneralPage page(ini);
    page.m_pWizard->setCheckState(Qt::Unchecked);
    page.show();
    // The click lands 6 pixels from the left edge at half height, on the check mark's square,
    // since a click in the empty space of a wide box may not count.
    QTest::mouseClick(page.m_pWizard, Qt::LeftButton, {}, QPoint(6, page.m_pWizard->height() / 2));
    EXPECT_EQ(page.m_pWizard->checkState(), Qt::PartiallyChecked);
}

TEST_F(GeneralPage, OptionsAndRefreshPeriodAreWrittenOnApply)
{
    ini.m_bOpenLastShow = false;
    ini.m_bStartScenes = true;
    ini.bAutoSave = false;
    ini.m_i2DViewRender = 1;
    CGeneralPage page(ini);
    EXPECT_EQ(page.m_pRefresh->checkedId(), 1);
    page.m_pLastShow->setChecked(true);
    page.m_pStartScenes->setChecked(false);
    page.m_pAutoSave->setChecked(true);
    // The button's id is the period itself, so button 4 stores 4.
    page.m_pRefresh->button(4)->click();
    // Until Apply, no linked window hears of the changes.
    EXPECT_TRUE(links.log.Names().isEmpty());
    page.Apply();
    EXPECT_TRUE(ini.m_bOpenLastShow);
    EXPECT_FALSE(ini.m_bStartScenes);
    EXPECT_TRUE(ini.bAutoSave);
    EXPECT_EQ(ini.m_i2DViewRender, 4);
    EXPECT_EQ(links.log.Count("FixturesWnd.UpdateFrameRate"), 1);

    // A stored period outside 1 to 4 checks no button, and Apply keeps it.
    ini.m_i2DViewRender = 7;
    CGeneralPage odd(ini);
    // QButtonGroup reports -1 when no button is checked. Apply must not store that number, so the
    // odd 7 survives.
    EXPECT_EQ(odd.m_pRefresh->checkedId(), -1);
    odd.Apply();
    EXPECT_EQ(ini.m_i2DViewRender, 7);
}

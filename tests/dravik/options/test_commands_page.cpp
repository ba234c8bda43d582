/*
 * Checks the options page that binds triggers to commands, each command having a label and a
 * button at the same index. A click on a button hands the command's settings record to the global
 * main window host, here replaced by a fake editor, and an accepted edit shows in the button's
 * text. The records are changed in place, so a new binding is there at once, whatever becomes of
 * the dialog. The fake host has to be installed before a button is clicked.
 */
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "options/CommandsPage.h"
#include "options/OptionsDlg.h"
#include "support/windows/OptionsKit.h"
#include "widgets/CustomButtonBox.h"

namespace {

// A main window whose trigger editor binds the key "F5" and answers as told.
class CEditingMainWnd : public IMainWndHost
{
public:
    // Puts itself in the global pointer and remembers the previous host, which the destructor puts
    // back. Hosts that overlap must therefore be destroyed in reverse order.
    CEditingMainWnd() : m_old(pMainWndHost) { pMainWndHost = this; }
    ~CEditingMainWnd() override { pMainWndHost = m_old; }
    bool EditTrigger(COBTrigger& trigger, QWidget* parent) override
    {
        edited << &trigger;
        parents << parent;
        if (accept)
            trigger.strShortCut = QStringLiteral("F5");
        return accept;
    }
    bool accept = true;
    QList<COBTrigger*> edited;
    QList<QWidget*> parents;

private:
    IMainWndHost* m_old;
};

class CommandsPage : public OptionsTest
{
protected:
    // As a member it is installed after the base fixture's constructor and removed before the base
    // destructor.
    CEditingMainWnd host;
};

} // namespace

TEST_F(CommandsPage, DefaultsShowUnboundButThePlayButtons)
{
    CCommandsPage page(ini);
    for (int c = 0; c < CCommandsPage::NB_COMMANDS; ++c) {
        // These two commands share one label text and start out bound to the same key.
        const bool play = c == 17 || c == 20;
        EXPECT_EQ(page.GetButton(c)->text(), play ? "[ Space ]" : "[...]") << c;
    }
    EXPECT_EQ(page.GetGroup(0)->title(), GetOBWord(254));
    EXPECT_EQ(page.GetLabel(0)->text(), GetOBWord(416) + " :");
    EXPECT_EQ(page.GetLabel(17)->text(), GetOBWord(51) + "/" + GetOBWord(372) + " :");
    // "Go" is a fixed text, not a word of the translation tables.
    EXPECT_EQ(page.GetLabel(22)->text(), "Go :");
}

TEST_F(CommandsPage, EveryBindingButReleaseLiveCommandsIsReached)
{
    CCommandsPage page(ini);
    for (int c = 0; c < CCommandsPage::NB_COMMANDS; ++c)
        QTest::mouseClick(page.GetButton(c), Qt::LeftButton);
    ASSERT_EQ(host.edited.size(), CCommandsPage::NB_COMMANDS);
    // The buttons are clicked by index, so the comparison also proves their order: that of the
    // settings' trigger lists joined together, less the one record that has no button.
    QList<COBTrigger*> expected;
    for (const QList<COBTrigger*>& list : ini.m_aTriggerLists)
        expected << list;
    expected.removeOne(&ini.m_trigReleaseCommands);
    EXPECT_EQ(host.edited, expected);
    EXPECT_EQ(host.parents.first(), &page);
    EXPECT_FALSE(ini.m_trigReleaseCommands.HasTrigger());
}

TEST_F(CommandsPage, KeyAndMidiAreJoined)
{
    ini.m_trigCmdNext.strShortCut = "N";
    ini.m_trigCmdNext.midiTrigger.eType = 1;
    ini.m_trigCmdNext.midiTrigger.strText = "N60";
    CCommandsPage page(ini);
    // Button 13 edits m_trigCmdNext; its key "N" and MIDI text "N60" are joined with a slash.
    EXPECT_EQ(page.GetButton(13)->text(), "[ N / N60 ]");
}

TEST_F(CommandsPage, OnlyAnAcceptedEditChangesTheButton)
{
    CCommandsPage page(ini);
    host.accept = false;
    QTest::mouseClick(page.GetButton(4), Qt::LeftButton);
    EXPECT_EQ(page.GetButton(4)->text(), "[...]");
    EXPECT_TRUE(ini.m_trigDmxMute.strShortCut.isEmpty());

    host.accept = true;
    QTest::mouseClick(page.GetButton(4), Qt::LeftButton);
    EXPECT_EQ(page.GetButton(4)->text(), "[ F5 ]");
    EXPECT_EQ(ini.m_trigDmxMute.strShortCut, "F5");
}

TEST_F(CommandsPage, CancelOfTheDialogKeepsARebind)
{
    {
        // The dialog lives in an inner block, so it is rejected and destroyed before the record is
        // read. The binding stays because the click wrote it straight into the settings.
        COptionsDlg dlg(COptionsDlg::PAGE_COMMANDS, ini);
        auto* page = qobject_cast<CCommandsPage*>(dlg.GetPage(COptionsDlg::PAGE_COMMANDS));
        ASSERT_NE(page, nullptr);
        QTest::mouseClick(page->GetButton(21), Qt::LeftButton);
        dlg.reject();
    }
    EXPECT_EQ(ini.m_trigTimeLineStop.strShortCut, "F5");
}

TEST_F(CommandsPage, LanguageChangeLeavesGoAndTheButtons)
{
    CCommandsPage page(ini);
    QTest::mouseClick(page.GetButton(0), Qt::LeftButton);
    // Button 1 belongs to this record. UpdateLanguage must not read the bindings again, so the
    // button still shows "[...]" at the end.
    ini.m_trigReleaseEffects.strShortCut = "X";     // changed behind the page's back
    // Stale texts show what the update fetches again, whatever the word tables hold.
    for (int c = 0; c < CCommandsPage::NB_COMMANDS; ++c)
        page.GetLabel(c)->setText("stale");
    page.GetGroup(3)->setTitle("stale");
    COBTranslate::SetLanguage(1);
    page.UpdateLanguage();
    for (int c = 0; c < CCommandsPage::NB_COMMANDS; ++c) {
        if (c != 22) {
            EXPECT_NE(page.GetLabel(c)->text(), "stale") << c;
        }
    }
    EXPECT_EQ(page.GetGroup(3)->title(), GetOBWord(408));
    EXPECT_EQ(page.GetLabel(0)->text(), GetOBWord(416) + " :");
    EXPECT_EQ(page.GetLabel(20)->text(), GetOBWord(51) + "/" + GetOBWord(372) + " :");
    // The fixed "Go" label is skipped by the update, so it keeps the text planted above.
    EXPECT_EQ(page.GetLabel(22)->text(), "stale");
    EXPECT_EQ(page.GetButton(0)->text(), "[ F5 ]");
    EXPECT_EQ(page.GetButton(1)->text(), "[...]");
}

/*
 * Tests how COptionsDlg moves between its seven pages and passes calls on to them. Most tests open
 * it with a factory that makes recording pages, so one shared log shows which page was called, how
 * often and in which order. Others use the real pages, to see settings written or to measure how
 * their texts fit. OK, Cancel and the keys only close the dialog with a result, and applying every
 * page is a separate call after that.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "options/GeneralPage.h"
#include "options/LockPage.h"
#include "options/OptionPage.h"
#include "options/OptionsDlg.h"
#include "options/OptionsList.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/OptionsKit.h"
#include "widgets/CustomButtonBox.h"

namespace {

// A page that records its calls, in one log shared by the seven pages, as "index.Call".
class CRecordingPage : public COptionPage
{
    Q_OBJECT
public:
    // Keeps a reference to the log, so the log must outlive the page.
    CRecordingPage(int index, QStringList& log) : m_index(index), m_log(log) {}
    void Apply() override { Add("Apply"); }
    void UpdateLanguage() override { Add("UpdateLanguage"); }

public slots:
    // These slots are not part of the virtual calls above, and the dialog has only a COptionPage
    // pointer, so it reaches them through Qt's meta-object. For that the class needs Q_OBJECT, and
    // this source file includes its own moc output further down.
    void UpdateNetworkInterface() { Add("UpdateNetworkInterface"); }
    void UpdateNetworkInterfaces() { Add("UpdateNetworkInterfaces"); }
    void UpdateOnOffButton() { Add("UpdateOnOffButton"); }

private:
    void Add(const char* call) { m_log << QString("%1.%2").arg(m_index).arg(call); }
    int m_index;
    QStringList& m_log;
};

class OptionsDialog : public OptionsTest
{
protected:
    COptionsDlg* Open(int page)
    {
        // The new dialog is built before reset deletes the old one, so for a moment both exist.
        // Calls made while it opens are logged too, and tests that open a second time clear the
        // log first.
        dlg.reset(new COptionsDlg(page, ini, nullptr, [this](int i, CDravikIniFile&) -> COptionPage* {
            return new CRecordingPage(i, log);
        }));
        return dlg.get();
    }
    CCustomButtonBox* Buttons() const { return dlg->findChild<CCustomButtonBox*>(); }
    void Select(int row)
    {
        QListWidget* list = dlg->GetList();
        // Item views take mouse input on their viewport, so the click goes there and not to the
        // list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    // Declared before dlg and so destroyed after it: the pages still hold a reference to the log
    // while the dialog is deleted.
    QStringList log;
    std::unique_ptr<COptionsDlg> dlg;
};

} // namespace

TEST_F(OptionsDialog, OpensOnTheAskedPageWithItsIcon)
{
    Open(COptionsDlg::PAGE_DEVICE);
    EXPECT_EQ(dlg->GetCurPage(), 1);
    EXPECT_EQ(dlg->findChild<QStackedWidget*>()->currentWidget(), dlg->GetPage(1));
    EXPECT_TRUE(dlg->GetItem(1)->isSelected());
    EXPECT_EQ(dlg->size(), QSize(700, 700));
    EXPECT_TRUE(dlg->windowFlags() & Qt::Tool);
    EXPECT_EQ(dlg->windowTitle(), "Options");
    // Opening applies nothing, and the device page has no interfaces to refresh.
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(dlg->GetItem(0)->toolTip(), "General");
    EXPECT_EQ(dlg->GetItem(2)->toolTip(), "Audio / Midi");
    EXPECT_EQ(dlg->GetItem(3)->toolTip(), "Art-Net");
    EXPECT_EQ(dlg->GetItem(6)->toolTip(), "Lock");
    EXPECT_EQ(dlg->GetItem(0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    EXPECT_TRUE(dlg->GetItem(0)->text().isEmpty());
    EXPECT_FALSE(dlg->GetItem(0)->icon().isNull());
}

TEST_F(OptionsDialog, NetworkPagesRefreshTheirInterfacesEachTimeTheyAreShown)
{
    Open(COptionsDlg::PAGE_ARTNET);
    // The refresh comes with the choice of the page in the constructor, before the dialog is
    // visible.
    EXPECT_EQ(log, QStringList({"3.UpdateNetworkInterface"}));
    dlg->show();
    Select(COptionsDlg::PAGE_NETWORK);
    Select(COptionsDlg::PAGE_GENERAL);
    Select(COptionsDlg::PAGE_ARTNET);
    // Showing the dialog adds no second refresh for the open page. After that, page 4 refreshes,
    // page 0 does not, and going back to page 3 refreshes it again.
    EXPECT_EQ(log, QStringList({"3.UpdateNetworkInterface", "4.UpdateNetworkInterfaces",
                                "3.UpdateNetworkInterface"}));
    EXPECT_EQ(dlg->GetCurPage(), 3);

    log.clear();
    Open(COptionsDlg::PAGE_NETWORK);
    EXPECT_EQ(log, QStringList({"4.UpdateNetworkInterfaces"}));
}

TEST_F(OptionsDialog, ApplyButtonAppliesTheCurrentPageOnly)
{
    Open(5);
    QTest::mousePress(Buttons()->m_pApply, Qt::LeftButton);  // acts on press
    EXPECT_EQ(log, QStringList({"5.Apply"}));
    QTest::mouseRelease(Buttons()->m_pApply, Qt::LeftButton);
    EXPECT_EQ(log.size(), 1);

    // General retranslates the dialog and every page after applying.
    log.clear();
    Open(0);
    // Wrong texts are planted so that the correct ones below can come only from the retranslation.
    dlg->setWindowTitle("stale");
    dlg->GetItem(4)->setToolTip("stale");
    dlg->Apply();
    EXPECT_EQ(log, QStringList({"0.Apply", "0.UpdateLanguage", "1.UpdateLanguage", "2.UpdateLanguage",
                                "3.UpdateLanguage", "4.UpdateLanguage", "5.UpdateLanguage",
                                "6.UpdateLanguage"}));
    EXPECT_EQ(dlg->windowTitle(), "Options");
    EXPECT_EQ(dlg->GetItem(4)->toolTip(), "Network");
}

TEST_F(OptionsDialog, OkAppliesEveryPageOnceInListOrderAndCancelAppliesNothing)
{
    Open(6);
    dlg->show();
    QTest::mousePress(Buttons()->m_pOk, Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The log holds each page once after this call, so OK did not apply anything itself; otherwise
    // entries would appear twice.
    dlg->ApplyAll();  // what the main window does on Accepted
    EXPECT_EQ(log, QStringList({"0.Apply", "1.Apply", "2.Apply", "3.Apply", "4.Apply", "5.Apply", "6.Apply"}));

    log.clear();
    Open(0);
    dlg->show();
    QTest::mousePress(Buttons()->m_pCancel, Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(OptionsDialog, CancelAfterApplyKeepsWhatApplyWrote)
{
    ini.m_bLock[0] = false;
    // Without a factory the dialog makes its real pages, as the two casts below confirm.
    COptionsDlg real(COptionsDlg::PAGE_LOCK, ini);
    auto* lock = qobject_cast<CLockPage*>(real.GetPage(COptionsDlg::PAGE_LOCK));
    ASSERT_NE(lock, nullptr);
    ASSERT_NE(qobject_cast<CGeneralPage*>(real.GetPage(COptionsDlg::PAGE_GENERAL)), nullptr);
    // Ticking the box changes the control alone; the setting follows with Apply, and Cancel does
    // not undo it.
    lock->m_pLocks[0]->setChecked(true);
    real.show();
    real.Apply();
    QTest::mousePress(real.findChild<CCustomButtonBox*>()->m_pCancel, Qt::LeftButton);
    EXPECT_EQ(real.result(), QDialog::Rejected);
    EXPECT_TRUE(ini.m_bLock[0]);
}

TEST_F(OptionsDialog, ReturnAcceptsEscapeRejectsOtherKeysDoNothing)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool visibleAfter;
        int result;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, false, QDialog::Accepted},
        {Qt::Key_Escape, Qt::NoModifier, false, QDialog::Rejected},
        {Qt::Key_Enter, Qt::KeypadModifier, true, -1},
        {Qt::Key_A, Qt::NoModifier, true, -1},
    };
    for (const Case& c : cases) {
        Open(0);
        dlg->show();
        // -1 is neither Accepted nor Rejected, so a key that the dialog ignores leaves it
        // standing.
        dlg->setResult(-1);
        // The Enter key of the number pad has a key code of its own, separate from Return, and
        // must not accept the dialog.
        QTest::keyClick(dlg.get(), c.key, c.mods);
        EXPECT_EQ(dlg->isVisible(), c.visibleAfter) << c.key;
        EXPECT_EQ(dlg->result(), c.result) << c.key;
    }

    // The icon list keeps every key: no page change, no accept.
    Open(2);
    dlg->show();
    // The list reports each key by a signal and does nothing else with it. Down and Up would
    // normally move the row, and Return and Escape would close the dialog.
    QSignalSpy pressed(dlg->GetList(), &COptionsList::keyPressed);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Escape})
        QTest::keyClick(dlg->GetList(), key);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->GetCurPage(), 2);
    EXPECT_EQ(dlg->GetList()->currentRow(), 2);
    EXPECT_EQ(pressed.size(), 4);
}

TEST_F(OptionsDialog, FixedToolTipsSurviveALanguageChange)
{
    Open(0);
    // The names at 2 and 3 are the same in every language, while the first tooltip and the title
    // must follow the new word table.
    COBTranslate::SetLanguage(1);
    dlg->UpdateLanguage();
    EXPECT_EQ(dlg->GetItem(2)->toolTip(), "Audio / Midi");
    EXPECT_EQ(dlg->GetItem(3)->toolTip(), "Art-Net");
    EXPECT_EQ(dlg->GetItem(0)->toolTip(), GetOBWord(254));
    EXPECT_EQ(dlg->windowTitle(), GetOBWord(146));
}

TEST_F(OptionsDialog, BpmButtonGoesToTheAudioPage)
{
    Open(0);
    dlg->UpdateBpmButton();
    // The page shown is page 0, yet the call lands on page 2: the target is fixed and does not
    // depend on the selection.
    EXPECT_EQ(log, QStringList({"2.UpdateOnOffButton"}));
    // A page without the slot is left alone.
    COptionsDlg plain(0, ini);
    plain.UpdateBpmButton();
}

#include "test_options_dialog.moc"
#include "support/windows/LookKit.h"

// 700 x 700 unless a page needs more: then the dialog grows rather than squeezing it.
TEST_F(OptionsDialog, GrowsToItsWidestPage)
{
    // One page alone asks for more width, and it is not the one shown, so the dialog must measure
    // all its pages and not just the current one.
    dlg.reset(new COptionsDlg(0, ini, nullptr, [this](int i, CDravikIniFile&) -> COptionPage* {
        auto* page = new CRecordingPage(i, log);
        if (i == COptionsDlg::PAGE_NETWORK)
            page->setMinimumWidth(900);
        return page;
    }));
    // The icon list stands beside the pages, so its width comes on top of the 900.
    EXPECT_GE(dlg->width(), 900 + dlg->GetList()->width());
    EXPECT_EQ(dlg->height(), 700);
    // Equal limits mean the user cannot resize the dialog, even after it has grown.
    EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize());
}

// Every page of the real dialog, at the desktop's font and at a larger one: no label,
// field, box or button shows its text cut.
TEST_F(OptionsDialog, NoPageCutsATextAtTheDefaultOrALargerFont)
{
    for (const qreal factor : {1.0, 1.25}) {
        SCOPED_TRACE(factor);
        // The font must be in place before the dialog is built, because the size is worked out
        // from it. Being declared first, it is also released after the dialog in each round.
        CScaledAppFont font(factor);
        // When the factory returns null, the dialog makes its own page for that index, so these
        // are the real ones.
        COptionsDlg real(0, ini, nullptr, [](int, CDravikIniFile&) -> COptionPage* { return nullptr; });
        real.show();
        for (int i = 0; i < COptionsDlg::NB_PAGES; ++i) {
            SCOPED_TRACE(i);
            // A stacked widget shows only its current page, so each one is selected before its
            // texts are measured.
            real.GetList()->setCurrentRow(i);
            QWidget* page = real.GetPage(i);
            ASSERT_TRUE(page->isVisible());
            // Joining the cut texts into one string makes a failure list them all at once.
            EXPECT_EQ(CutTexts(page).join(QLatin1Char('\n')).toStdString(), "");
            // Pictures are saved only when this environment variable is set, with the page index
            // and the font factor in the name.
            if (qEnvironmentVariableIsSet("OB_GRAB"))
                SaveLook(real.grab(), QStringLiteral("options_%1_%2").arg(i).arg(factor));
        }
    }
}

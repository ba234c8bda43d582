/*
 * Drives the password lock on classes of operator actions, and the options page that edits it. The
 * action tests prepare the password and the m_bLock flags in ini, call EnableLockedAction and
 * check both its result and what was asked, with FakePrompt standing in for the dialog in all but
 * one of them. The page tests build a CLockPage, which reads ini when it is built and writes back
 * on Apply, so ini has to be prepared before the page.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>

#include "options/LockPage.h"
#include "options/UserLock.h"
#include "support/windows/OptionsKit.h"

namespace {

// A prompt that records what it was asked and gives a fixed answer.
struct FakePrompt {
    QString answer;
    QStringList asked;      // "title|label"
    // The returned function captures this and reads answer when it is called, so a test can change
    // answer between calls, and the FakePrompt must outlive the function.
    LockPrompt Get()
    {
        return [this](const QString& title, const QString& label) {
            asked << title + "|" + label;
            return answer;
        };
    }
};

} // namespace

using UserLock = OptionsTest;

TEST_F(UserLock, WithoutPasswordEveryClassIsAllowed)
{
    FakePrompt prompt;
    // Every flag is set but no password is stored: flags alone do not lock anything.
    std::fill(ini.m_bLock, ini.m_bLock + CDravikIniFile::NB_LOCKS, true);
    // 0 and 13 lie just outside the guarded classes 1 to 12.
    for (int n = 0; n <= 13; ++n)
        EXPECT_TRUE(EnableLockedAction(ini, n, nullptr, prompt.Get())) << n;
    EXPECT_TRUE(prompt.asked.isEmpty());
}

TEST_F(UserLock, AGuardedClassAsksAndARightAnswerUnlocksItForTheRun)
{
    SetCheapPassword("Secret");
    // Classes count from 1 and m_bLock from 0, so class n has its flag at n - 1.
    ini.m_bLock[EA_BUTTONS_EDIT - 1] = true;
    ini.m_bLock[EA_BUTTONS_MOVE - 1] = true;
    FakePrompt prompt;

    // Unguarded classes and those outside 1 to 12 never ask.
    EXPECT_TRUE(EnableLockedAction(ini, EA_BUTTONS_ADD_REMOVE, nullptr, prompt.Get()));
    EXPECT_TRUE(EnableLockedAction(ini, 0, nullptr, prompt.Get()));
    EXPECT_TRUE(EnableLockedAction(ini, 13, nullptr, prompt.Get()));
    EXPECT_TRUE(prompt.asked.isEmpty());

    // Among these are the password in another case and with a trailing space, so the comparison
    // neither folds case nor trims.
    for (const char* wrong : {"secret", "", "Secret "}) {
        prompt.answer = wrong;
        EXPECT_FALSE(EnableLockedAction(ini, EA_BUTTONS_EDIT, nullptr, prompt.Get())) << wrong;
    }
    // m_bUnlocked is indexed by the class itself, without the - 1 that m_bLock needs.
    EXPECT_FALSE(ini.m_bUnlocked[EA_BUTTONS_EDIT]);
    EXPECT_EQ(prompt.asked.size(), 3);
    EXPECT_EQ(prompt.asked[0], "Lock|Buttons / Edition locked :");
    EXPECT_TRUE(boxes.isEmpty());   // a refusal shows no message

    prompt.answer = "Secret";
    EXPECT_TRUE(EnableLockedAction(ini, EA_BUTTONS_EDIT, nullptr, prompt.Get()));
    // With the record emptied and a wrong answer ready, the next call can succeed only if it does
    // not ask.
    prompt.asked.clear();
    prompt.answer = "wrong";
    EXPECT_TRUE(EnableLockedAction(ini, EA_BUTTONS_EDIT, nullptr, prompt.Get()));
    EXPECT_TRUE(prompt.asked.isEmpty());
    // Another class of the same group stays locked.
    EXPECT_FALSE(EnableLockedAction(ini, EA_BUTTONS_MOVE, nullptr, prompt.Get()));
    EXPECT_EQ(prompt.asked, QStringList({"Lock|Buttons / Move locked :"}));
}

TEST_F(UserLock, PromptLabelsByClass)
{
    SetCheapPassword("x");
    std::fill(ini.m_bLock, ini.m_bLock + CDravikIniFile::NB_LOCKS, true);
    FakePrompt prompt;
    // The results are ignored, as just the labels matter here. Entry n - 1 of the list below is
    // the label of class n; classes 1, 7 and 8 get the plain password label.
    for (int n = 1; n <= 12; ++n)
        EnableLockedAction(ini, n, nullptr, prompt.Get());
    EXPECT_EQ(prompt.asked, QStringList({
                                "Lock|Password :", "Lock|Buttons / Edition locked :",
                                "Lock|Buttons / Add / Remove locked :", "Lock|Buttons / Move locked :",
                                "Lock|Groups / Edition locked :", "Lock|Groups / Add / Remove locked :",
                                "Lock|Password :", "Lock|Password :", "Lock|Timeline / Access locked :",
                                "Lock|Timeline / Playing locked :", "Lock|Timeline / Edition locked :",
                                "Lock|Fade / Access locked :"}));
}

TEST_F(UserLock, UnlockingTimeLineEditingReleasesTheMoveLock)
{
    SetCheapPassword("x");
    ini.m_bLock[EA_TIMELINE_EDIT - 1] = true;
    FakePrompt prompt;
    prompt.answer = "x";
    EXPECT_TRUE(EnableLockedAction(ini, EA_TIMELINE_EDIT, nullptr, prompt.Get()));
    // The unlocking itself tells the time line through links, once, with true for a released lock.
    EXPECT_EQ(links.log.Names(), QStringList({"TimeLineWnd.CheckMoveLock"}));
    EXPECT_EQ(links.log.Args("TimeLineWnd.CheckMoveLock"), QVariantList({true}));
}

TEST_F(UserLock, ThePromptHidesWhatIsTyped)
{
    SetCheapPassword("Secret");
    ini.m_bLock[0] = true;
    // Starts as Normal, so the test fails if the hook does not run.
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    QString label;
    // The hook receives the open dialog, types the password and presses Return to accept it. It
    // holds references to locals, so it must not run after this test has ended.
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
        label = info.text;
        QLineEdit* edit = box->findChild<QLineEdit*>();
        echo = edit->echoMode();
        edit->setText("Secret");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    // No prompt function is passed, so the real dialog opens.
    EXPECT_TRUE(EnableLockedAction(ini, EA_SHUTDOWN));
    EXPECT_EQ(echo, QLineEdit::Password);
    EXPECT_EQ(label, "Password :");
}

TEST_F(UserLock, PageShowsTheFlagsAndAPlaceholderForAStoredPassword)
{
    {
        CLockPage page(ini);
        EXPECT_TRUE(page.m_pPassword->text().isEmpty());
        EXPECT_EQ(page.m_pPassword->echoMode(), QLineEdit::Password);
    }
    SetCheapPassword("Secret");
    ini.m_bLock[4] = true;
    CLockPage page(ini);
    EXPECT_FALSE(page.m_pPassword->text().isEmpty());
    // The field shows that a password exists without revealing it.
    EXPECT_NE(page.m_pPassword->text(), "Secret");
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(page.m_pLocks[i]->isChecked(), i == 4) << i;
    EXPECT_EQ(page.m_pLocks[4]->text(), "Edition locked");
    EXPECT_EQ(page.m_pLocks[0]->text(), "Lock the shutdown");
    // Each box stands in its group: the time line's three, then the fade's own.
    const char* groups[12] = {"General", "Buttons", "Buttons", "Buttons", "Groups", "Groups",
                              "Config", "Config", "Timeline", "Timeline", "Timeline", "Fade"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(qobject_cast<QGroupBox*>(page.m_pLocks[i]->parentWidget())->title(), groups[i]) << i;

    // Untouched, it keeps the password.
    page.Apply();
    // Had Apply stored the placeholder as a new password, this check would fail.
    EXPECT_TRUE(ini.CheckLockPassword("Secret"));
}

TEST_F(UserLock, PageReplacesOrClearsThePasswordOnlyWhenTheFieldIsEdited)
{
    SetCheapPassword("Secret");
    {
        CLockPage page(ini);
        page.show();
        // Selecting first makes the typed keys replace the placeholder. Key events are used
        // because QLineEdit counts them as edits, while setText clears its modified state.
        page.m_pPassword->selectAll();
        QTest::keyClicks(page.m_pPassword, "New");
        EXPECT_TRUE(ini.CheckLockPassword("Secret"));  // nothing before Apply
        page.Apply();
        EXPECT_TRUE(ini.CheckLockPassword("New"));
    }
    CLockPage page(ini);
    page.show();
    page.m_pPassword->selectAll();
    // An emptied field removes the password, and the lock with it.
    QTest::keyClick(page.m_pPassword, Qt::Key_Delete);
    page.Apply();
    EXPECT_FALSE(ini.IsLockSet());

    CLockPage typed(ini);
    typed.show();
    QTest::keyClicks(typed.m_pPassword, "abc");
    typed.Apply();
    EXPECT_TRUE(ini.CheckLockPassword("abc"));
}

TEST_F(UserLock, PageTellsTheTimeLineWhetherEditingWasUnlocked)
{
    // A release is expected just when the flag goes from set to clear; the other three cases still
    // send one call, with false.
    struct Case {
        bool before, after;
        bool release;
    };
    const Case cases[] = {{true, false, true}, {false, true, false}, {true, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        // The log adds up over the cases, and the check below expects a single call.
        links.log.Clear();
        ini.m_bLock[EA_TIMELINE_EDIT - 1] = c.before;
        CLockPage page(ini);
        page.m_pLocks[EA_TIMELINE_EDIT - 1]->setChecked(c.after);
        // A second box is checked to show that Apply writes the other flags without changing what
        // the time line is told.
        page.m_pLocks[0]->setChecked(true);
        page.Apply();
        EXPECT_EQ(ini.m_bLock[EA_TIMELINE_EDIT - 1], c.after);
        EXPECT_TRUE(ini.m_bLock[0]);
        EXPECT_EQ(links.log.Args("TimeLineWnd.CheckMoveLock"), QVariantList({c.release}))
            << c.before << c.after;
    }
}

// The main window's user lock: what it asks, and for how long an answer holds.

#include <QLineEdit>
#include <QTest>

#include "frame/OBPassword.h"
#include "support/windows/DravikKit.h"

namespace {

class DravikLocksTest : public DravikWindowTest
{
protected:
    // `hashed`: the settings hold the password "Secret" (as a cheap hash: the stored form
    // carries its own iteration count).
    Dravik& Start(bool hashed = true)
    {
        QStringList lines = {"Wizard=0|0|1|1|1"};
        if (hashed)
            lines << "LockOptions=" + OBHashPassword("Secret", 100) + "|0|0|0|0|0|0|0|0|0|0|0|0";
        WriteSettings(lines);
        Dravik& w = Make();
        FinishWizard(true);
        w.pTimer->stop();
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            prompts << info.title + "|" + info.text;
            auto* edit = box->findChild<QLineEdit*>();
            ASSERT_TRUE(edit);
            echo = edit->echoMode();
            edit->setText(answer);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        return w;
    }
    QStringList prompts;
    QString answer;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
};

} // namespace

TEST_F(DravikLocksTest, PasswordAskedOncePerClassAndRun)
{
    {
        // A lock without a password guards nothing.
        Dravik& w = Start(false);
        w.iniFile.m_bLock[EA_BUTTONS_ADD_REMOVE - 1] = true;
        EXPECT_TRUE(w.EnableAction(EA_BUTTONS_ADD_REMOVE));
        EXPECT_TRUE(prompts.isEmpty());
        window.reset();
    }
    Dravik& w = Start();
    w.iniFile.m_bLock[EA_BUTTONS_ADD_REMOVE - 1] = true;
    answer = "secret";
    EXPECT_FALSE(w.EnableAction(EA_BUTTONS_ADD_REMOVE));
    EXPECT_EQ(prompts, QStringList({"Lock|Buttons / Add / Remove locked :"}));
    EXPECT_EQ(echo, QLineEdit::Password);
    answer = "Secret";
    EXPECT_TRUE(w.EnableAction(EA_BUTTONS_ADD_REMOVE));
    EXPECT_EQ(prompts.size(), 2);
    EXPECT_TRUE(w.EnableAction(EA_BUTTONS_ADD_REMOVE));
    EXPECT_EQ(prompts.size(), 2);
    // Through the shared host as the windows ask.
    EXPECT_TRUE(MainWndHost().EnableAction(EA_BUTTONS_ADD_REMOVE));
    EXPECT_EQ(prompts.size(), 2);
}

TEST_F(DravikLocksTest, ClassesUnlockOnTheirOwn)
{
    Dravik& w = Start();
    w.iniFile.m_bLock[EA_SHUTDOWN - 1] = true;
    w.iniFile.m_bLock[EA_TIMELINE_PLAY - 1] = true;
    w.iniFile.m_bLock[EA_TIMELINE_EDIT - 1] = true;
    answer = "Secret";
    EXPECT_TRUE(w.EnableAction(EA_TIMELINE_PLAY));
    answer = "wrong";
    EXPECT_FALSE(w.EnableAction(EA_TIMELINE_EDIT));
    EXPECT_FALSE(w.EnableAction(EA_SHUTDOWN));
    // Class 0 and an unlocked class never ask.
    EXPECT_TRUE(w.EnableAction(EA_NONE));
    EXPECT_TRUE(w.EnableAction(EA_TIMELINE_PLAY));
    EXPECT_EQ(prompts, QStringList({"Lock|Timeline / Playing locked :", "Lock|Timeline / Edition locked :",
                                    "Lock|Password :"}));
    // A refused close keeps the window.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(prompts.size(), 4);
}

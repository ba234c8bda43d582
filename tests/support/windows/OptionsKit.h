#ifndef OPTIONSKIT_H
#define OPTIONSKIT_H

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>

#include "frame/MainWndHost.h"
#include "frame/OBPassword.h"
#include "frame/OBTranslate.h"
#include "options/DravikIniFile.h"
#include "support/FakeShowLinks.h"
#include "support/ShowKit.h"
#include "support/TestUtil.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBBoxHook.h"

// Sets the lock password of `ini` through a settings file holding a cheap hash of it: a hash
// made the program's way takes a noticeable part of a second, and a check of it as long. The
// lock flags, the files and the language stay as they were.
inline void SetCheapLockPassword(CDravikIniFile& ini, const QString& password)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    bool flags[CDravikIniFile::NB_LOCKS];
    std::copy(ini.m_bLock, ini.m_bLock + CDravikIniFile::NB_LOCKS, flags);
    const QString ownFile = ini.m_strFileName, ownEffects = ini.m_strEffectsFile;
    ini.m_strFileName = dir.path() + "/Dravik.ini";
    ini.m_strEffectsFile = dir.path() + "/Dravik.eff";
    const QString line = "LockOptions=" + OBHashPassword(password, 1) + "|0|0|0|0|0|0|0|0|0|0|0|0\n";
    ASSERT_TRUE(WriteTextFile(ini.m_strFileName, line.toUtf8()));
    ini.Read();
    ini.m_strFileName = ownFile;
    ini.m_strEffectsFile = ownEffects;
    std::copy(flags, flags + CDravikIniFile::NB_LOCKS, ini.m_bLock);
    COBTranslate::SetLanguage(0);
}

// A stored password of the settings files made with a cheap hash (see above), for a
// settings line a test writes.
inline QString CheapPasswordHash(const QString& password)
{
    return OBHashPassword(password, 1);
}

// A main window that counts its retranslations, installed as pMainWndHost while it lives.
class CCountingMainWnd : public IMainWndHost
{
public:
    CCountingMainWnd() : m_old(pMainWndHost) { pMainWndHost = this; }
    ~CCountingMainWnd() override { pMainWndHost = m_old; }
    void UpdateLanguage() override { ++languageUpdates; }
    // As Dravik's window does: the show's plan follows.
    void UpdateFrameRate(int) override
    {
        if (pShow && pShow->links.fixturesWnd)
            pShow->links.fixturesWnd->UpdateFrameRate();
    }
    int languageUpdates = 0;

private:
    IMainWndHost* m_old;
};

// What the option pages need around them: the skin, a show whose windows are recording
// fakes, a main window, a settings object that is never written, and every modal box
// answered (and recorded) instead of waiting for a user. The language and the application
// font are put back afterwards.
class OptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        ini.m_iPasswordIterations = 1;   // a typed password hashes cheaply
        m_font = QApplication::font();
        COBTranslate::SetLanguage(0);
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            box->accept();
        });
    }
    void TearDown() override
    {
        SetOBBoxHook(nullptr);
        QApplication::setFont(m_font);
        COBTranslate::SetLanguage(0);
    }

    void SetCheapPassword(const QString& password) { SetCheapLockPassword(ini, password); }

    CTestShow testShow;
    CFakeShowLinks links{testShow.show};
    CCountingMainWnd mainWnd;
    CDravikIniFile ini;
    QStringList boxes;              // "title|text" of each box shown

private:
    QFont m_font;
};

#endif

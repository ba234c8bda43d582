#ifndef ORBENAINIKIT_H
#define ORBENAINIKIT_H

#include "frame/OBKeyMap.h"
#include "frame/OBOem.h"
#include "mainwindow/OrbenaIniFile.h"
#include "support/windows/SettingsFileKit.h"

// An Orbena settings object whose two files lie in a temporary folder, read and written
// under Orbena's program kind (which decides the effect types and records) with the key
// map the program builds at its start.
class OrbenaIniTest : public SettingsFileTest
{
protected:
    void SetUp() override
    {
        SettingsFileTest::SetUp();
        SetSoftwareType(SOFT_ORBENA);
        InitKeyMap();
    }
    void TearDown() override
    {
        SetSoftwareType(SOFT_DRAVIK);
        SettingsFileTest::TearDown();
    }

    QString IniPath() const { return FolderFile("Orbena.ini"); }
    QString EffPath() const { return FolderFile("Orbena.eff"); }
    // A settings object on the folder's files. Its new password hashes are cheap ones: a
    // hash made the program's way takes a noticeable part of a second.
    void Aim(orbena::COrbenaIniFile& ini) const
    {
        ini.m_strFileName = IniPath();
        ini.m_strEffectsFile = EffPath();
        ini.m_iPasswordIterations = 1;
    }
    // Reads `text` as the settings file into `ini`.
    void ReadText(orbena::COrbenaIniFile& ini, const QByteArray& text) const
    {
        ASSERT_TRUE(WriteTextFile(IniPath(), text));
        Aim(ini);
        ini.Read();
    }
    // The own lines of the written settings file (the base's lines left out).
    QStringList OwnLines() const { return LinesFrom(IniPath(), "LockClose"); }
    // The written value of one own key.
    QString OwnValue(const QString& key) const { return ValueIn(OwnLines(), key); }
};

#endif

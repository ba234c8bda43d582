#ifndef DRAVIKINIKIT_H
#define DRAVIKINIKIT_H

#include "options/DravikIniFile.h"
#include "support/windows/SettingsFileKit.h"

// A Dravik settings object whose two files lie in a temporary folder.
class DravikIniTest : public SettingsFileTest
{
protected:
    QString IniPath() const { return FolderFile("Dravik.ini"); }
    QString EffPath() const { return FolderFile("Dravik.eff"); }
    // A settings object on the folder's files. Its new password hashes are cheap ones: a
    // hash made the program's way takes a noticeable part of a second.
    void Aim(CDravikIniFile& ini) const
    {
        ini.m_strFileName = IniPath();
        ini.m_strEffectsFile = EffPath();
        ini.m_iPasswordIterations = 1;
    }
    // Reads `text` as the settings file into `ini`.
    void ReadText(CDravikIniFile& ini, const QByteArray& text) const
    {
        ASSERT_TRUE(WriteTextFile(IniPath(), text));
        Aim(ini);
        ini.Read();
    }
    // The own lines of the written settings file (the base's lines left out).
    QStringList OwnLines() const { return LinesFrom(IniPath(), "StartScenes"); }
    // The written value of one own key.
    QString OwnValue(const QString& key) const { return ValueIn(OwnLines(), key); }
};

#endif

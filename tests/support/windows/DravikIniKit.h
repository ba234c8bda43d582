#ifndef DRAVIKINIKIT_H
#define DRAVIKINIKIT_H

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "frame/OBTranslate.h"
#include "options/DravikIniFile.h"
#include "support/TestUtil.h"

// A settings object whose two files lie in a temporary folder, with the language and the
// application font (which reading and writing change) put back afterwards.
class DravikIniTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_font = QApplication::font();
        COBTranslate::SetLanguage(0);
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        QApplication::setFont(m_font);
        COBTranslate::SetLanguage(0);
    }

    QString IniPath() const { return m_dir.path() + "/Dravik.ini"; }
    QString EffPath() const { return m_dir.path() + "/Dravik.eff"; }
    // A settings object on the folder's files.
    void Aim(CDravikIniFile& ini) const
    {
        ini.m_strFileName = IniPath();
        ini.m_strEffectsFile = EffPath();
    }
    // Reads `text` as the settings file into `ini`.
    void ReadText(CDravikIniFile& ini, const QByteArray& text) const
    {
        ASSERT_TRUE(WriteTextFile(IniPath(), text));
        Aim(ini);
        ini.Read();
    }
    // The own lines of the written settings file (the base's lines left out).
    QStringList OwnLines() const
    {
        QStringList own;
        bool seen = false;
        for (const QString& line : QString::fromUtf8(ReadTextFile(IniPath())).split('\n')) {
            seen = seen || line.startsWith("StartScenes=");
            if (seen && !line.isEmpty())
                own << line;
        }
        return own;
    }
    // The written value of one own key.
    QString OwnValue(const QString& key) const
    {
        for (const QString& line : OwnLines())
            if (line.startsWith(key + "="))
                return line.mid(key.size() + 1);
        return QString();
    }

    QTemporaryDir m_dir;
    QFont m_font;
};

#endif

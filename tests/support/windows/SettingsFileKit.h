#ifndef SETTINGSFILEKIT_H
#define SETTINGSFILEKIT_H

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QStringList>
#include <QTemporaryDir>

#include "frame/OBTranslate.h"
#include "support/TestUtil.h"

// The base of the settings-class tests: a temporary folder for the two files, and the
// language and application font (which reading and writing change) put back afterwards.
class SettingsFileTest : public ::testing::Test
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

    // A file of the temporary folder.
    QString FolderFile(const QString& name) const { return m_dir.path() + "/" + name; }
    // The non-empty lines of the settings file at `path` from the first one of `firstKey`
    // on: the program's own lines, which follow the base's.
    static QStringList LinesFrom(const QString& path, const QString& firstKey)
    {
        QStringList own;
        bool seen = false;
        for (const QString& line : QString::fromUtf8(ReadTextFile(path)).split('\n')) {
            seen = seen || line.startsWith(firstKey + "=");
            if (seen && !line.isEmpty())
                own << line;
        }
        return own;
    }
    // The value of `key` among `lines`, empty when absent.
    static QString ValueIn(const QStringList& lines, const QString& key)
    {
        for (const QString& line : lines)
            if (line.startsWith(key + "="))
                return line.mid(key.size() + 1);
        return QString();
    }

    QTemporaryDir m_dir;
    QFont m_font;
};

#endif

#ifndef MARKEDLANGUAGEKIT_H
#define MARKEDLANGUAGEKIT_H

#include <QFile>
#include <QLatin1String>
#include <QStringList>
#include <QTemporaryDir>

#include "frame/OBTranslate.h"
#include "support/TestUtil.h"

// Word and help tables whose second language is the first one marked "fr ": a language
// change shows in every text that comes from them. Restores the shipped tables and the
// first language when it goes.
class CMarkedLanguage
{
public:
    CMarkedLanguage()
    {
        ok = m_dir.isValid() && Mark("Words.tsv") && Mark("Help.tsv")
            && COBTranslate::Init(m_dir.path() + QLatin1Char('/'));
    }
    ~CMarkedLanguage()
    {
        COBTranslate::Init(QStringLiteral(":/Dravik/Resources/"));
        COBTranslate::SetLanguage(0);
    }
    CMarkedLanguage(const CMarkedLanguage&) = delete;
    CMarkedLanguage& operator=(const CMarkedLanguage&) = delete;

    bool ok = false;

private:
    bool Mark(const char* name)
    {
        QFile in(QStringLiteral(":/Dravik/Resources/") + name);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        QStringList rows;
        // Line 0 of the words holds the language names.
        const bool words = QLatin1String(name) == QLatin1String("Words.tsv");
        for (const QString& line : QString::fromUtf8(in.readAll()).split('\n')) {
            QStringList cells = line.split('\t');
            if (!(words && rows.isEmpty()) && !cells[0].isEmpty()) {
                if (cells.size() < 2)
                    cells << QString();
                cells[1] = QStringLiteral("fr ") + cells[0];
            }
            rows << cells.join('\t');
        }
        return WriteTextFile(m_dir.path() + "/" + name, rows.join('\n').toUtf8());
    }
    QTemporaryDir m_dir;
};

#endif

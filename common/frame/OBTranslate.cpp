#include "frame/OBTranslate.h"

#include <QFile>
#include <QLocale>
#include <QTextStream>

QVector<QStringList> COBTranslate::m_words;
QVector<QStringList> COBTranslate::m_help;
int COBTranslate::m_language = 0;

static bool LoadTable(const QString& path, QVector<QStringList>& table)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QVector<QStringList> rows;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        rows.append(QString::fromUtf8(line).split(QLatin1Char('\t')));
    }
    // A file ending in a line break leaves one empty row behind.
    if (!rows.isEmpty() && rows.last().size() == 1 && rows.last().first().isEmpty())
        rows.removeLast();
    table = rows;
    return true;
}

bool COBTranslate::Init(const QString& folder)
{
    const bool words = LoadTable(folder + QStringLiteral("Words.tsv"), m_words);
    const bool help = LoadTable(folder + QStringLiteral("Help.tsv"), m_help);
    return words && help;
}

static QString Cell(const QVector<QStringList>& table, int row, int language)
{
    if (row < 0 || row >= table.size())
        return QString();
    const QStringList& cells = table.at(row);
    if (language > 0 && language < cells.size() && !cells.at(language).isEmpty())
        return cells.at(language);
    return cells.isEmpty() ? QString() : cells.first();
}

QString COBTranslate::GetOBWord(int n) { return Cell(m_words, n, m_language); }

QString COBTranslate::GetOBHelp(int n)
{
    QString text = Cell(m_help, n, m_language);
    text.replace(QLatin1Char(';'), QLatin1Char('\n'));
    text.replace(QLatin1Char('*'), QLatin1Char('\t'));
    text.remove(QLatin1Char('"'));
    return text;
}

QString COBTranslate::GetOBTitle(int i)
{
    if (i < 0 || i >= NB_LANGUAGES || m_words.isEmpty() || i >= m_words.first().size())
        return QString();
    return m_words.first().at(i);
}

int COBTranslate::GetLanguage() { return m_language; }

void COBTranslate::SetLanguage(int language)
{
    if (language >= 0 && language < NB_LANGUAGES)
        m_language = language;
}

int COBTranslate::GetNbWords() { return m_words.size(); }

QString COBTranslate::GetManualsSubFolder()
{
    static const char* const folders[NB_LANGUAGES] = {"en/", "fr/", "de/", "du/", "es/", "it/", "br/", "cz/",
                                                      "pl/", "ru/", "gr/", "cn/", "cn/", "kr/", "jp/"};
    if (m_language < 0 || m_language >= NB_LANGUAGES)
        return QStringLiteral("en/");
    return QString::fromLatin1(folders[m_language]);
}

int COBTranslate::LanguageFromLocale(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::French: return 1;
    case QLocale::German: return 2;
    case QLocale::Dutch: return 3;
    case QLocale::Spanish: return 4;
    case QLocale::Italian: return 5;
    case QLocale::Portuguese: return 6;
    case QLocale::Czech: return 7;
    case QLocale::Polish: return 8;
    case QLocale::Russian: return 9;
    case QLocale::Greek: return 10;
    case QLocale::Chinese:
        return (locale.script() == QLocale::TraditionalChineseScript) ? 12 : 11;
    case QLocale::Korean: return 13;
    case QLocale::Japanese: return 14;
    default: return 0;
    }
}

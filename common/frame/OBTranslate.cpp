/*
 * Serves interface words, help texts and language names out of two tab-separated tables, where a
 * row is a text number and a column is a language. Init fills both tables, and until then lookups
 * return empty strings. The current language index picks the column in Cell, the folder in
 * GetManualsSubFolder and the value given to the listener. One mutex guards the tables because a
 * lookup may decode a row and so write to them.
 */
#include "frame/OBTranslate.h"
#include "frame/OBLanguageListener.h"

#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QStringList>
#include <QVector>

int COBTranslate::m_language = 0;

namespace {

// A tab-separated table read whole but decoded a row at a time, when a row is first
// asked for: the start shows a few hundred of its words in one language, not every
// row in fifteen.
class CWordTable
{
public:
    // A failed open returns before anything is touched, so the previous table stays. An empty file
    // loads successfully with zero rows.
    bool Load(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        m_bytes = file.readAll();
        m_lines.clear();
        int start = 0;
        for (;;) {
            const int end = m_bytes.indexOf('\n', start);
            const int stop = end < 0 ? m_bytes.size() : end;
            // The bytes "a\r\nb\n" give rows {0,1}, {3,1} and {5,0}; the last is the empty one
            // dropped below. Cutting raw bytes is sound because in UTF-8 a line break byte never
            // occurs inside another character.
            const int length = stop > start && m_bytes.at(stop - 1) == '\r' ? stop - start - 1 : stop - start;
            m_lines.append({start, length});
            if (end < 0)
                break;
            start = end + 1;
        }
        // A file ending in a line break leaves one empty row behind.
        if (m_lines.last().length == 0)
            m_lines.removeLast();
        // Fresh empty lists mark every row as not decoded, so no cells of an earlier table survive
        // a reload.
        m_rows = QVector<QStringList>(m_lines.size());
        return true;
    }
    int Size() const { return m_lines.size(); }
    // Row `row` (within 0 to Size() - 1), decoded on its first use (a decoded row holds at
    // least one cell, so an empty one is not decoded yet).
    const QStringList& Row(int row)
    {
        if (m_rows.at(row).isEmpty()) {
            const SLine& line = m_lines.at(row);
            m_rows[row] = QString::fromUtf8(m_bytes.constData() + line.start, line.length).split(QLatin1Char('\t'));
        }
        return m_rows.at(row);
    }

private:
    struct SLine {
        int start;
        int length;
    };
    QByteArray m_bytes;
    QVector<SLine> m_lines;
    QVector<QStringList> m_rows;
};

CWordTable g_words;
void (*g_languageListener)(int) = nullptr;
CWordTable g_help;
// Rows are decoded by whichever thread asks first.
QMutex g_tablesLock;

// Returns a copy made under the lock, since Row hands out a reference into the table. A missing or
// empty cell falls back to column 0, so an untranslated word still shows text.
QString Cell(CWordTable& table, int row, int language)
{
    QMutexLocker lock(&g_tablesLock);
    if (row < 0 || row >= table.Size())
        return QString();
    const QStringList& cells = table.Row(row);
    if (language > 0 && language < cells.size() && !cells.at(language).isEmpty())
        return cells.at(language);
    return cells.isEmpty() ? QString() : cells.first();
}

} // namespace

bool COBTranslate::Init(const QString& folder)
{
    QMutexLocker lock(&g_tablesLock);
    // Two separate statements, so the help table is loaded even when the words fail. The folder
    // must end with a slash, as the names are simply appended.
    const bool words = g_words.Load(folder + QStringLiteral("Words.tsv"));
    const bool help = g_help.Load(folder + QStringLiteral("Help.tsv"));
    return words && help;
}

QString COBTranslate::GetOBWord(int n) { return Cell(g_words, n, m_language); }

// Works on its own copy, so the table keeps the raw markers. Cell takes the lock itself; holding
// it here would deadlock, as the mutex is not recursive.
QString COBTranslate::GetOBHelp(int n)
{
    QString text = Cell(g_help, n, m_language);
    text.replace(QLatin1Char(';'), QLatin1Char('\n'));
    text.replace(QLatin1Char('*'), QLatin1Char('\t'));
    text.remove(QLatin1Char('"'));
    return text;
}

QString COBTranslate::GetOBTitle(int i)
{
    QMutexLocker lock(&g_tablesLock);
    if (i < 0 || i >= NB_LANGUAGES || g_words.Size() == 0)
        return QString();
    const QStringList& names = g_words.Row(0);
    return i < names.size() ? names.at(i) : QString();
}

int COBTranslate::GetLanguage() { return m_language; }

// The index is stored before the call, so a listener that asks for words gets the new language. No
// lock is held then, which lets it do so.
void COBTranslate::SetLanguage(int language)
{
    if (language < 0 || language >= NB_LANGUAGES)
        return;
    m_language = language;
    if (g_languageListener)
        g_languageListener(language);
}

void SetOBLanguageListener(void (*listener)(int language)) { g_languageListener = listener; }

int COBTranslate::GetNbWords()
{
    QMutexLocker lock(&g_tablesLock);
    return g_words.Size();
}

QString COBTranslate::GetManualsSubFolder()
{
    // Same order as the numbers in LanguageFromLocale; both Chinese entries, 11 and 12, share one
    // folder.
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

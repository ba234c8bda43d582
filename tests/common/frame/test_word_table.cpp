#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "frame/OBResources.h"
#include "frame/OBTranslate.h"

// Checks the word table the programs ship, cell by cell: a crew that switches the language
// must never meet an English word, a blank label, or a message whose %1 lost its value.
namespace {

QVector<QStringList> ShippedRows(const char* table = "Words.tsv")
{
    InitOBResources();
    QFile file(QStringLiteral(":/Dravik/Resources/") + QLatin1String(table));
    QVector<QStringList> rows;
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QByteArray& line : lines)
        rows.append(QString::fromUtf8(line).split(QLatin1Char('\t')));
    return rows;
}

// What a translation must carry over from the English text: the argument and line-break
// markers (the code fills or splits on them) and the menu accelerator.
QStringList Markers(const QString& english)
{
    static const QRegularExpression marker(QStringLiteral("%\\d+|%s|\\\\n|&"));
    QStringList found;
    auto it = marker.globalMatch(english);
    while (it.hasNext())
        found << it.next().captured();
    return found;
}

bool EndsWithColon(const QString& s)
{
    const QString t = s.trimmed();
    return t.endsWith(QLatin1Char(':')) || t.endsWith(QChar(0xFF1A));  // full-width colon
}

}  // namespace

TEST(WordTable, EveryRowHasFifteenLanguagesNamedInTheirOwnTongue)
{
    const QVector<QStringList> rows = ShippedRows();
    ASSERT_GT(rows.size(), 600);
    const QStringList titles = {"English", "Français", "Deutsch", "Nederlands", "Español",
                                "Italiano", "Português (Brasil)", "Čeština", "Polski",
                                "Русский", "Ελληνικά", "简体中文", "繁體中文", "한국어", "日本語"};
    EXPECT_EQ(rows.first(), titles);
    int badRows = 0;
    for (int n = 0; n < rows.size(); ++n)
        if (rows[n].size() != COBTranslate::NB_LANGUAGES && ++badRows <= 10)
            ADD_FAILURE() << "word " << n << " has " << rows[n].size() << " cells";
    EXPECT_EQ(badRows, 0);
}

TEST(WordTable, EveryEnglishWordIsTranslatedWithItsMarkers)
{
    const QVector<QStringList> rows = ShippedRows();
    ASSERT_FALSE(rows.isEmpty());
    const QStringList& titles = rows.first();
    QStringList faults;
    for (int n = 1; n < rows.size(); ++n) {
        const QStringList& row = rows[n];
        if (row.isEmpty())
            continue;
        // A translation without its English text: the English crew sees a blank there.
        if (row.first().isEmpty()) {
            for (int lang = 1; lang < row.size() && lang < titles.size(); ++lang)
                if (!row[lang].isEmpty())
                    faults << QStringLiteral("word %1 in %2: no English text").arg(n).arg(titles[lang]);
            continue;
        }
        const QString& english = row.first();
        const QStringList markers = Markers(english);
        for (int lang = 1; lang < row.size() && lang < titles.size(); ++lang) {
            const QString& text = row[lang];
            const QString where = QStringLiteral("word %1 in %2: ").arg(n).arg(titles[lang]);
            if (text.trimmed().isEmpty()) {
                faults << where + QStringLiteral("empty");
                continue;
            }
            for (const QString& m : markers)
                if (text.count(m) < english.count(m))
                    faults << where + QStringLiteral("lost \"%1\"").arg(m);
            // One the English lacks: .arg() fills the wrong place or the marker shows raw.
            for (const QString& m : Markers(text))
                if (m != QLatin1String("&") && text.count(m) > english.count(m))
                    faults << where + QStringLiteral("extra \"%1\"").arg(m);
            // Labels joined to a value keep their separator.
            if (english.endsWith(QLatin1Char(' ')) != text.endsWith(QLatin1Char(' ')))
                faults << where + QStringLiteral("trailing space differs");
            if (EndsWithColon(english) && !EndsWithColon(text))
                faults << where + QStringLiteral("lost its colon");
        }
    }
    for (int i = 0; i < faults.size() && i < 20; ++i)
        ADD_FAILURE() << faults[i].toStdString();
    EXPECT_EQ(faults.size(), 0);
}

// A help text's translation keeps the English text's lines and tab stops: the warning page
// and the help boxes lay them out line by line.
TEST(WordTable, HelpTranslationsKeepTheirLines)
{
    const QVector<QStringList> help = ShippedRows("Help.tsv");
    const QVector<QStringList> words = ShippedRows();
    ASSERT_GT(help.size(), 21);
    ASSERT_FALSE(words.isEmpty());
    QStringList faults;
    for (int n = 0; n < help.size(); ++n) {
        const QStringList& row = help[n];
        if (row.size() > COBTranslate::NB_LANGUAGES)
            faults << QStringLiteral("help %1: %2 cells").arg(n).arg(row.size());
        for (int lang = 1; lang < row.size() && lang < COBTranslate::NB_LANGUAGES; ++lang) {
            if (row[lang].isEmpty())
                continue;
            for (const QChar mark : {QLatin1Char(';'), QLatin1Char('*')})
                if (row[lang].count(mark) != row.first().count(mark))
                    faults << QStringLiteral("help %1 in %2: %3 \"%4\" for %5")
                                  .arg(n)
                                  .arg(words.first().value(lang))
                                  .arg(row[lang].count(mark))
                                  .arg(mark)
                                  .arg(row.first().count(mark));
        }
    }
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}

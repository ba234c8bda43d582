/*
 * Checks the word, help and title lookups of COBTranslate, which go by number, and the choices
 * that follow from the language. The tables and the language are static and outlive a test, so
 * SetUp loads the built-in tables and selects language 0 each time. Tests that need other content
 * write Words.tsv and Help.tsv into a temporary folder and call Init on it, which replaces the
 * tables in use.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>

#include "frame/OBResources.h"
#include "frame/OBTranslate.h"
#include "support/TestUtil.h"

class TranslateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The ":/" path names resources embedded in the program, which have to be registered
        // before Init can read them.
        InitOBResources();
        ASSERT_TRUE(COBTranslate::Init(":/Dravik/Resources/"));
        COBTranslate::SetLanguage(0);
    }
    // Only the language is put back here; tables loaded from a temporary folder stay in use until
    // the next SetUp.
    void TearDown() override { COBTranslate::SetLanguage(0); }
};

TEST_F(TranslateTest, EnglishWordsByNumber)
{
    const struct { int n; const char* text; } rows[] = {
        {1, "Name"}, {2, "Loops"}, {3, "Next"}, {5, "Fade time"}, {70, "Error"},
        {172, "Start with the last scene "}, {309, "Available scenes "},
        {643, "Wizard"}, {683, "Option available only with Multi Zones 1024 channels interfaces"},
        {1108, "No control common to the fixtures selected"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(COBTranslate::GetOBWord(r.n), QString::fromUtf8(r.text)) << r.n;
    EXPECT_EQ(COBTranslate::GetNbWords(), 1132);
}

TEST_F(TranslateTest, OutOfRangeGivesEmpty)
{
    EXPECT_EQ(COBTranslate::GetOBWord(-1), "");
    // Rows count from 0, so the number of words is itself the first number out of range: 1132 for
    // the built-in table, whose last row is 1131.
    EXPECT_EQ(COBTranslate::GetOBWord(COBTranslate::GetNbWords()), "");
    EXPECT_EQ(COBTranslate::GetOBHelp(-3), "");
    EXPECT_EQ(COBTranslate::GetOBHelp(100000), "");
    // Languages run from 0 to 14, so 15 is the first without a title.
    EXPECT_EQ(COBTranslate::GetOBTitle(15), "");
}

TEST_F(TranslateTest, LanguageChoosesTheColumn)
{
    COBTranslate::SetLanguage(2);
    EXPECT_EQ(COBTranslate::GetLanguage(), 2);
    EXPECT_EQ(COBTranslate::GetOBWord(2), "Schleifen");
    COBTranslate::SetLanguage(14);
    EXPECT_EQ(COBTranslate::GetOBWord(2), QString::fromUtf8("ループ"));
    COBTranslate::SetLanguage(2);
    // A title goes by its own index, not by the current language: with language 2 selected, title
    // 0 is still "English".
    EXPECT_EQ(COBTranslate::GetOBTitle(2), "Deutsch");
    EXPECT_EQ(COBTranslate::GetOBTitle(0), "English");
    COBTranslate::SetLanguage(15);  // outside the table: ignored
    EXPECT_EQ(COBTranslate::GetLanguage(), 2);
}

TEST_F(TranslateTest, TranslatedCellIsUsed)
{
    QTemporaryDir dir;
    QByteArray words = "English\tFrançais\n";
    words += "Name\tNom\n";
    // The empty cell makes word 2 fall back to the English column, so it reads "Loops" in language
    // 1.
    words += "Loops\t\n";
    WriteTextFile(dir.path() + "/Words.tsv", words);
    // In help texts a semicolon becomes a line break, an asterisk a tab, and double quotes are
    // dropped.
    WriteTextFile(dir.path() + "/Help.tsv", "a;b*c\"d\"\n");
    ASSERT_TRUE(COBTranslate::Init(dir.path() + "/"));
    COBTranslate::SetLanguage(1);
    EXPECT_EQ(COBTranslate::GetOBWord(1), "Nom");
    EXPECT_EQ(COBTranslate::GetOBWord(2), "Loops");
    EXPECT_EQ(COBTranslate::GetOBHelp(0), "a\nb\tcd");
}

// Rows are decoded when first read: a second table must replace rows already read, and
// Windows line ends, a last line without a break and empty lines keep their rows.
TEST_F(TranslateTest, ASecondTableReplacesRowsAlreadyRead)
{
    EXPECT_EQ(COBTranslate::GetOBWord(1), "Name");
    QTemporaryDir dir;
    // Four rows: 0 is the header that gives the titles, 1 is First, 2 the empty line and 3 Last.
    // Were the empty line skipped, Last would move to 2 and every later word number would be off.
    WriteTextFile(dir.path() + "/Words.tsv", QByteArray("English\tDeutsch\r\nFirst\tErste\r\n\r\nLast\tLetzte"));
    WriteTextFile(dir.path() + "/Help.tsv", "h0\n");
    ASSERT_TRUE(COBTranslate::Init(dir.path() + "/"));
    EXPECT_EQ(COBTranslate::GetNbWords(), 4);
    COBTranslate::SetLanguage(1);
    EXPECT_EQ(COBTranslate::GetOBWord(1), "Erste");
    EXPECT_EQ(COBTranslate::GetOBWord(2), "");
    EXPECT_EQ(COBTranslate::GetOBWord(3), "Letzte");
    EXPECT_EQ(COBTranslate::GetOBTitle(1), "Deutsch");
    EXPECT_EQ(COBTranslate::GetOBTitle(2), "");
    EXPECT_EQ(COBTranslate::GetOBHelp(0), "h0");
    EXPECT_EQ(COBTranslate::GetOBHelp(1), "");
    // A folder without the tables keeps the ones loaded.
    EXPECT_FALSE(COBTranslate::Init(dir.path() + "/missing/"));
    EXPECT_EQ(COBTranslate::GetOBWord(3), "Letzte");
}

TEST_F(TranslateTest, HelpTransforms)
{
    const QString help = COBTranslate::GetOBHelp(20);
    EXPECT_TRUE(help.startsWith("!! NO CONNECTED DEVICE !!\n\nTroubleshooting :\n"));
    EXPECT_FALSE(help.contains(';'));
}

TEST_F(TranslateTest, ManualsSubFolders)
{
    // The index is the language number; 11 and 12, the two forms of Chinese, share one folder.
    const char* expected[] = {"en/", "fr/", "de/", "du/", "es/", "it/", "br/", "cz/",
                              "pl/", "ru/", "gr/", "cn/", "cn/", "kr/", "jp/"};
    for (int i = 0; i < 15; ++i) {
        COBTranslate::SetLanguage(i);
        EXPECT_EQ(COBTranslate::GetManualsSubFolder(), expected[i]) << i;
    }
}

TEST_F(TranslateTest, LocaleToLanguage)
{
    EXPECT_EQ(COBTranslate::LanguageFromLocale(QLocale(QLocale::French, QLocale::France)), 1);
    EXPECT_EQ(COBTranslate::LanguageFromLocale(QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan)), 12);
    EXPECT_EQ(COBTranslate::LanguageFromLocale(QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China)), 11);
    // A locale whose language has no column gives 0, English.
    EXPECT_EQ(COBTranslate::LanguageFromLocale(QLocale(QLocale::Swedish, QLocale::Sweden)), 0);
}

/*
 * Checks how CManuals turns an entry number and the current language into a PDF name, and which
 * file it hands to the opener. The fixture gives it a temporary root folder and an opener that
 * only records the path, so no viewer starts. The name checks need no files, while the opening
 * checks add manuals one at a time and watch the choice change. The language is shared state in
 * COBTranslate, so TearDown sets it back to 0.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "frame/OBTranslate.h"
#include "support/TestUtil.h"
#include "support/windows/SkinKit.h"
#include "widgets/Manuals.h"

namespace {

// Orbena's manuals (titles from word 174 in "Manuals/orbena/") in a folder of the test's own.
class OrbenaManuals : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { COBTranslate::SetLanguage(0); }
    void AddManual(const QString& relative)
    {
        const QString path = dir.path() + "/" + relative;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(WriteTextFile(path, "%PDF"));
    }
    // Restores the caller's language, so a test can ask for an English title while it runs in
    // Korean.
    static QString English(int word)
    {
        const int saved = COBTranslate::GetLanguage();
        COBTranslate::SetLanguage(0);
        const QString text = GetOBWord(word);
        COBTranslate::SetLanguage(saved);
        return text;
    }

    // Must stay above manuals: members are initialised in declaration order, and manuals is given
    // dir.path().
    QTemporaryDir dir;
    QStringList opened;
    CManuals manuals{174, QStringLiteral("Manuals/orbena/"),
                     [this](const QUrl& url) {
                         // Drops the root and its slash, which leaves a path relative to the test
                         // folder.
                         opened << url.toLocalFile().mid(dir.path().size() + 1);
                         return true;
                     },
                     dir.path()};
};

} // namespace

TEST_F(OrbenaManuals, FileNameByLanguage)
{
    // Entry n takes word 174 + n, so entry 9 is word 183. Entries outside the list, 12 and -1,
    // give the title of entry 0.
    const struct {
        int language;
        int entry;
        QString name;
    } cases[] = {
        {0, 0, English(174) + ".pdf"},         {0, 9, English(183) + ".pdf"},
        {0, 12, English(174) + ".pdf"},        {0, -1, English(174) + ".pdf"},
        {13, 3, English(177) + " kr.pdf"},     {11, 2, English(176) + " cn.pdf"},
        {12, 2, English(176) + " cn.pdf"},     {9, 1, English(175) + " ru.pdf"},
        {14, 4, English(178) + " jp.pdf"},
    };
    for (const auto& c : cases) {
        COBTranslate::SetLanguage(c.language);
        EXPECT_EQ(manuals.GetManual(c.entry), c.name) << c.language << " " << c.entry;
        // The name is built from an English title, so a lookup that left the language switched
        // would show here.
        EXPECT_EQ(COBTranslate::GetLanguage(), c.language);
    }
    // Greek has manuals of its own.
    COBTranslate::SetLanguage(10);
    EXPECT_EQ(manuals.GetManual(1), GetOBWord(175) + ".pdf");
}

TEST_F(OrbenaManuals, TranslationFirstThenEnglishThenNothing)
{
    COBTranslate::SetLanguage(13);
    // Korean: the English title with " kr" in the Korean folder, else the English manual.
    AddManual("Manuals/orbena/en/" + English(180) + ".pdf");
    // Entry 6 is word 174 + 6 = 180.
    manuals.StartManual(6);
    EXPECT_EQ(opened, QStringList({"Manuals/orbena/en/" + English(180) + ".pdf"}));
    AddManual("Manuals/orbena/" + COBTranslate::GetManualsSubFolder() + English(180) + " kr.pdf");
    manuals.StartManual(6);
    EXPECT_EQ(opened.value(1), "Manuals/orbena/" + COBTranslate::GetManualsSubFolder() + English(180) + " kr.pdf");
    // Missing in both: nothing opens, nothing is said.
    manuals.StartManual(2);
    // Still the two openings from above.
    EXPECT_EQ(opened.size(), 2);
    // English has nothing to fall back to.
    COBTranslate::SetLanguage(0);
    manuals.StartManual(3);
    EXPECT_EQ(opened.size(), 2);
}

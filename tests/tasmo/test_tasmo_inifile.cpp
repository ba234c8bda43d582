/*
 * Checks how settings are read from and written to a text file of Key=Value lines. Most tests put
 * text on disk, read it into a settings object and compare the fields, or fill the fields, write
 * them and compare the bytes or a second object's reading. Scenes and programs are lists of
 * records kept in one line each, and the lookups and saves work on those lists in memory until the
 * next write. The password line is held as a hash once it has been written.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "IniFile.h"
#include "frame/OBPassword.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestUtil.h"

using tasmo::CIniFile;
using tasmo::SceneParam;

namespace {

// Two records parted by a bar, each with id, name, icon and colour parted by semicolons. The
// colour number has red in its lowest byte: 255 is red and 65280, which is 255 * 256, is green.
const char EXAMPLE[] = "3;Salon;:/Tasmo/Images/Icons/Interieur/Salon.png;255|7;;;65280";

// Gives each test an empty folder and a settings object pointing into it; no file exists until a
// test writes one.
struct IniFixture : ::testing::Test {
    QTemporaryDir dir;
    CIniFile ini;
    void SetUp() override
    {
        ini.FileName = dir.filePath("Tasmo.ini");
        ini.PwdIterations = 1000;
    }
    // A failed ASSERT in here leaves only this helper, not the test that called it. The same
    // object is read again each time, so a second call also shows what a read resets.
    void ReadText(const QByteArray& text)
    {
        ASSERT_TRUE(WriteTextFile(ini.FileName, text));
        ini.Read();
    }
    QByteArray WrittenText()
    {
        ini.Write();
        return ReadTextFile(ini.FileName);
    }
};

// Everything at its default except the lock flag, which lets a caller show that reading that one
// line disturbs nothing else.
void ExpectDefaultsBut(const CIniFile& ini, bool pwdState)
{
    EXPECT_EQ(ini.PwdState, pwdState);
    EXPECT_TRUE(ini.PwdValue.isEmpty());
    for (bool on : ini.MenuVisible)
        EXPECT_TRUE(on);
    for (bool on : ini.SceneParams)
        EXPECT_TRUE(on);
    EXPECT_TRUE(ini.Scenes.isEmpty());
    EXPECT_TRUE(ini.Programs.isEmpty());
}

} // namespace

TEST_F(IniFixture, NoFileGivesTheDefaultsAndWritesThemPrivately)
{
    ini.Read();
    ExpectDefaultsBut(ini, false);
    EXPECT_TRUE(ini.FileName.endsWith("/Tasmo.ini"));
    // The empty lists produce no Scenes or Programs line at all, while an empty password still has
    // its line.
    EXPECT_EQ(WrittenText(), QByteArray("PwdState=0\nPwdValue=\nMenuVisible=1|1|1|1\nSceneParams=1|1|1\n"));
    // The bits for group and others are tested together: the file must have none of them, while
    // its owner can still write it.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther;
    EXPECT_TRUE(QFileInfo(ini.FileName).permissions() & QFileDevice::WriteOwner);
    EXPECT_FALSE(QFileInfo(ini.FileName).permissions() & others);
}

TEST_F(IniFixture, ReadsEachLineByTheRules)
{
    ReadText("PwdState=1\n");
    ExpectDefaultsBut(ini, true);

    struct Row { const char* text; bool menu[4]; };
    // Three entries where four are needed void the whole line. In a full line only 1 means on, so
    // 2 and x both read as off. A line without a key, without an equals sign or with a space
    // before it is ignored, as is an unknown key, and a carriage return at the end does no harm.
    const Row rows[] = {
        {"MenuVisible=1|0|1\n", {true, true, true, true}},
        {"MenuVisible=1|2|x|1\n", {true, false, false, true}},
        {"=1\nMenuVisible 0|0|0|0\nMenuVisible =0|0|0|0\nOther=0|0|0|0\n", {true, true, true, true}},
        {"PwdState=1\r\nMenuVisible=0|1|0|1\r\n", {false, true, false, true}},
    };
    for (const Row& row : rows) {
        // A new object for each row, so that flags set by one row cannot pass for the result of
        // the next.
        CIniFile fresh;
        fresh.FileName = ini.FileName;
        ASSERT_TRUE(WriteTextFile(fresh.FileName, row.text));
        fresh.Read();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(fresh.MenuVisible[i], row.menu[i]) << row.text << " entry " << i;
    }
    // The first line is ignored for its space, the second sets the flag and the third clears it.
    ReadText("PwdState =1\nPwdState=1\r\nPwdState=0\n");
    EXPECT_FALSE(ini.PwdState) << "the last line wins";
}

TEST_F(IniFixture, ReadsRecordsAndTheirColours)
{
    ReadText(QByteArray("Scenes=") + EXAMPLE + "\n");
    ASSERT_EQ(ini.Scenes.size(), 2);
    EXPECT_EQ(ini.Scenes[0].nId, 3);
    EXPECT_EQ(ini.Scenes[0].sName, "Salon");
    EXPECT_EQ(ini.Scenes[0].sIcon, ":/Tasmo/Images/Icons/Interieur/Salon.png");
    EXPECT_EQ(ini.Scenes[0].color, QColor(255, 0, 0));
    EXPECT_EQ(ini.Scenes[1].nId, 7);
    EXPECT_TRUE(ini.Scenes[1].sName.isEmpty());
    EXPECT_EQ(ini.Scenes[1].color, QColor(0, 255, 0));

    // A negative colour means none, whereas 0 is a real black. 2130706687 is 0x7F0000FF, and its
    // low 24 bits leave 255, red. Records 5 and 6 have three and five fields instead of four and
    // are dropped, so four of the six programs remain.
    ReadText("Programs=1;a;;0|2;b;;-1|3;c;;-7|4;d;;2130706687|5;three;fields|6;f;;1;extra\n"
             "Scenes=9;x;;-1\nScenes=8;y;;-1\n");
    ASSERT_EQ(ini.Programs.size(), 4);
    EXPECT_EQ(ini.Programs[0].color, QColor(0, 0, 0));
    EXPECT_FALSE(ini.Programs[1].color.isValid());
    EXPECT_FALSE(ini.Programs[2].color.isValid());
    EXPECT_EQ(ini.Programs[3].color, QColor(255, 0, 0)) << "bits above 24 are ignored";
    ASSERT_EQ(ini.Scenes.size(), 2) << "a new read replaces the lists, each line appends";
    EXPECT_EQ(ini.Scenes[0].nId, 9);
    EXPECT_EQ(ini.Scenes[1].nId, 8);
}

TEST_F(IniFixture, RoundTripKeepsTheText)
{
    ini.PwdState = true;
    ini.MenuVisible[1] = false;
    ini.SceneParams[2] = false;
    ini.Scenes << SceneParam{3, "Salon", ":/Tasmo/Images/Icons/Interieur/Salon.png", QColor(255, 0, 0)}
               << SceneParam{7, "", "", QColor(0, 255, 0)};
    // The name holds an equals sign, so only the first one in a line may part key from value. The
    // two records share id 2, and both must survive.
    ini.Programs << SceneParam{2, "Le bar = ouvert", "", QColor()} << SceneParam{2, "twice", "", QColor()};
    const QByteArray first = WrittenText();
    EXPECT_TRUE(first.contains(QByteArray("\nScenes=") + EXAMPLE + "\n"));
    EXPECT_TRUE(first.contains("\nPrograms=2;Le bar = ouvert;;-1|2;twice;;-1\n"));
    // Reading the file into a second object and writing it again must give the same bytes, so
    // nothing is lost or reordered on the way.
    CIniFile again;
    again.FileName = ini.FileName;
    again.Read();
    again.Write();
    EXPECT_EQ(ReadTextFile(ini.FileName), first);
}

TEST_F(IniFixture, CustomisationsFollowTheDisplaySwitches)
{
    ini.Scenes << SceneParam{4, "Mine", ":/p.png", QColor(1, 2, 3)} << SceneParam{5, "", "", QColor()};
    // Each bit of the mask is one display switch: bit 0 the name, bit 1 the icon, bit 2 the
    // colour. For mask 5 and id 4 the result is Mine, the default icon and colour (1, 2, 3). Id 5
    // has a record with empty fields, so the server's values stay whatever the mask is.
    for (int mask = 0; mask < 8; ++mask) {
        for (int id : {4, 5}) {
            for (int i = 0; i < 3; ++i)
                ini.SceneParams[i] = mask & (1 << i);
            // Set afresh on each pass because SetSceneParams overwrites its arguments in place.
            QString name = "server", icon = ":/default.png";
            QColor color(9, 9, 9);
            ini.SetSceneParams(id, name, icon, color);
            const bool stored = id == 4;
            EXPECT_EQ(name, stored && (mask & 1) ? "Mine" : "server") << mask << " " << id;
            EXPECT_EQ(icon, stored && (mask & 2) ? ":/p.png" : ":/default.png") << mask << " " << id;
            EXPECT_EQ(color, stored && (mask & 4) ? QColor(1, 2, 3) : QColor(9, 9, 9)) << mask << " " << id;
        }
    }
}

TEST_F(IniFixture, SavingUpdatesTheFirstRecordOfAnId)
{
    ini.Scenes << SceneParam{4, "first", ":/a.png", QColor(1, 1, 1)} << SceneParam{4, "second", "", QColor()};
    // A null string or an invalid colour means leave that field alone, so only the name changes.
    // With two records for id 4 the first is updated, and the lookup below finds the same one.
    ini.SaveSceneParams(4, "renamed", QString(), QColor());
    ASSERT_EQ(ini.Scenes.size(), 2);
    EXPECT_EQ(ini.Scenes[0].sName, "renamed");
    EXPECT_EQ(ini.Scenes[0].sIcon, ":/a.png");
    EXPECT_EQ(ini.Scenes[0].color, QColor(1, 1, 1));
    EXPECT_EQ(ini.Scenes[1].sName, "second");
    QString name, icon;
    QColor color;
    ini.SetSceneParams(4, name, icon, color);
    EXPECT_EQ(name, "renamed");

    // No program has id 4 yet, so saving adds a record, with the name left empty.
    ini.SaveProgramParams(4, QString(), ":/b.png", QColor());
    ASSERT_EQ(ini.Programs.size(), 1) << "scenes and programs keep apart";
    EXPECT_EQ(ini.Programs[0].sIcon, ":/b.png");
    EXPECT_TRUE(ini.Programs[0].sName.isEmpty());
    EXPECT_EQ(ini.Scenes[0].sIcon, ":/a.png");
    // Colour (1, 1, 1) is written as 1 + 256 + 65536 = 65793, and the invalid one as -1.
    EXPECT_TRUE(WrittenText().contains("Scenes=4;renamed;:/a.png;65793|4;second;;-1\n"));
}

TEST_F(IniFixture, TheLockIsNeverStoredInTheClear)
{
    // The password contains the file's own separators, so any piece of it in the text would show
    // up in the two searches below.
    const QString secret = "a|b=c;d";
    ini.PwdValue = OBHashPassword(secret, 1000);
    const QByteArray text = WrittenText();
    EXPECT_FALSE(text.contains("a|b")) << text.constData();
    EXPECT_FALSE(text.contains("c;d"));
    CIniFile again;
    again.FileName = ini.FileName;
    again.Read();
    EXPECT_TRUE(again.CheckPassword(secret));
    EXPECT_FALSE(again.CheckPassword("a|b=c"));

    // A password in plain text is still accepted when read. The next write replaces it with a
    // hash, and the same password must open it after that file is read back.
    ReadText("PwdValue=secret\n");
    EXPECT_TRUE(ini.CheckPassword("secret"));
    EXPECT_FALSE(ini.CheckPassword("Secret"));
    const QByteArray rewritten = WrittenText();
    EXPECT_FALSE(rewritten.contains("secret"));
    ini.Read();
    EXPECT_TRUE(OBIsPasswordHash(ini.PwdValue));
    EXPECT_TRUE(ini.CheckPassword("secret"));

    // An empty password is kept empty, not hashed, so that no password can still be told from a
    // set one.
    ReadText("PwdValue=\n");
    EXPECT_TRUE(ini.CheckPassword(""));
    EXPECT_TRUE(WrittenText().contains("\nPwdValue=\n"));
}

TEST_F(IniFixture, AFailedWriteKeepsTheOldFile)
{
    ReadText("PwdState=1\n");
    // Memory now differs from the file, so a write that got through would show as PwdState=0.
    ini.PwdState = false;
    CReadOnlyFolder locked(dir.path());
    // Folder permissions do not hold back every account, root for one, and without the lock the
    // write would simply succeed.
    if (!locked.Locked())
        GTEST_SKIP() << "the folder cannot be locked here";
    ini.Write();
    EXPECT_EQ(ReadTextFile(ini.FileName), QByteArray("PwdState=1\n"));
}

// Names and pictures holding the file's separators come back as they were renamed; a file
// written before the escapes, with plain names, still reads as it always did.
TEST_F(IniFixture, SeparatorsInNamesSurviveAndOlderFilesReadAsBefore)
{
    // Each name but the last holds something the format could trip over: a field or record
    // separator, a line break, a percent sign or a leading hash. The text %7C is the escaped form
    // of a bar, so it returns unchanged only if the percent sign is escaped as well.
    const QStringList names = {"Front; warm", "A|B", "50% blue", "#1 cue", "two\nlines", "a;b|c;d", "%7C", "Plain"};
    for (int i = 0; i < names.size(); ++i)
        ini.Scenes << SceneParam{i + 1, names[i], QStringLiteral(":/icons/a;b|%1.png").arg(i), QColor(1, 2, 3)};
    ini.Programs << SceneParam{1, "Prog|ram;1", QString(), QColor()};
    ini.Write();
    CIniFile back;
    back.FileName = ini.FileName;
    back.Read();
    ASSERT_EQ(back.Scenes.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(back.Scenes[i].nId, i + 1);
        EXPECT_EQ(back.Scenes[i].sName, names[i]);
        EXPECT_EQ(back.Scenes[i].sIcon, QStringLiteral(":/icons/a;b|%1.png").arg(i));
        EXPECT_EQ(back.Scenes[i].color, QColor(1, 2, 3));
    }
    ASSERT_EQ(back.Programs.size(), 1);
    EXPECT_EQ(back.Programs[0].sName, "Prog|ram;1");

    // Here the percent sign is not followed by two hex digits, so it is no escape and must stay in
    // the name.
    ReadText(QByteArray("Scenes=") + EXAMPLE + "|9;Caf\xc3\xa9 50%;;-1\n");
    ASSERT_EQ(ini.Scenes.size(), 3);
    EXPECT_EQ(ini.Scenes[0].sName, "Salon");
    EXPECT_EQ(ini.Scenes[0].sIcon, ":/Tasmo/Images/Icons/Interieur/Salon.png");
    EXPECT_EQ(ini.Scenes[2].sName, QString::fromLocal8Bit("Caf\xc3\xa9 50%"));
}

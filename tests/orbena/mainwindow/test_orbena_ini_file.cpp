/*
 * Checks how COrbenaIniFile turns its settings text into members and back. A test fills an ini
 * object by reading a text or by setting members, checks it, calls Write and compares the lines
 * found in the file under IniPath(). OwnLines and OwnValue give the settings' own lines without
 * the base ones, and they show the state of the last Write, so they have to be fetched after it.
 * Round trips read into a second object, so that nothing can pass merely because it was still in
 * memory.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include <functional>

#include "effects/Effect.h"
#include "support/DefaultEffectsKit.h"
#include "support/windows/OrbenaIniKit.h"

using orbena::COrbenaIniFile;

namespace {

// The written form of an unbound held button on a key, a one-shot button on a key, and an
// unbound slider (which writes as an unbound one-shot button does).
QString Held(const char* key, int code)
{
    // The key code goes in first and the shortcut second: Held("B", Qt::Key_B) starts with
    // "66;B;0|68|64|127". A binding is twelve fields parted by ";", some of them split again by
    // "|", and two of them are empty here.
    return QString("%1;%2;0|68|64|127|0|0;0|0|127|127|255|0;0|0|0;0;1;0|68|64|127|0|0;;;0;100").arg(code).arg(key);
}
QString OneShot(const char* key, int code)
{
    // Differs from Held in its "|" groups: 0 stands where Held has 64 in the third and eighth
    // fields, and the fourth field holds 0|255 in place of 127|255.
    return QString("%1;%2;0|68|0|127|0|0;0|0|127|0|255|0;0|0|0;0;1;0|68|0|127|0|0;;;0;100").arg(code).arg(key);
}
// With an empty shortcut and code -1 this starts with "-1;;0|68|0", which is the form of a trigger
// bound to no key.
const QString kSlider = OneShot("", -1);

// Every member of the settings' own table at its default.
void ExpectDefaults(const COrbenaIniFile& f)
{
    // Flags, numbers and list sizes are all held as int, so one loop can check them and a failure
    // names the setting. The two live lists share one entry: sizes are not negative, so their sum
    // is 0 only when both are empty.
    const struct {
        const char* name;
        int value;
        int expected;
    } ints[] = {
        {"LockClose", f.m_bLockClose, 0},        {"quit password", f.HasQuitPassword(), 0},
        {"PlaySteps", f.m_bPlaySteps, 0},        {"DisplayPercent", f.m_bDisplayPercent, 0},
        {"FloatingPresets", f.m_bFloatingPresets, 0}, {"SPSStart", f.m_iSpsStart, 0},
        {"on top", f.m_bLiveBoardOnTop, 1},      {"at start", f.m_bLiveBoardAtStart, 0},
        {"board lock", f.m_bLiveBoardLock, 0},   {"board password", f.HasBoardPassword(), 0},
        {"live colour", f.m_bLiveColor, 1},      {"live bar", f.m_bLiveBar, 1},
        {"live BPM", f.m_bLiveBpm, 1},           {"live dimmer", f.m_bLiveDimmer, 1},
        {"live speed", f.m_bLiveSpeed, 1},       {"button info", f.m_bLiveInfo, 1},
        {"button size", f.m_iLiveButtonSize, 0}, {"start mode", f.m_iLiveStartMode, 0},
        {"scene lists", f.m_aLiveScenes.size() + f.m_aLivePrograms.size(), 0},
        {"scene back", f.m_bSceneBack, 0},       {"scene back mode", f.m_iSceneBackMode, 0},
        {"program back", f.m_bProgramBack, 0},   {"program back mode", f.m_iProgramBackMode, 0},
        {"WChanAuto", f.m_ucWChanAuto, 0},
    };
    for (const auto& i : ints)
        EXPECT_EQ(i.value, i.expected) << i.name;
    // A null QRect has width and height 0, which tells a place that was never stored from a real
    // one at 0, 0.
    for (const QRect* rc : {&f.m_rcPatchDlg, &f.m_rcScenePropDlg, &f.m_rcAssignIdsDlg, &f.m_rcFixturesPosDlg,
                            &f.m_rcFloatingPresets})
        EXPECT_TRUE(rc->isNull());
    EXPECT_TRUE(f.m_strSceneBack.isEmpty());
    EXPECT_TRUE(f.m_strProgramBack.isEmpty());
    for (int i = 0; i < COrbenaIniFile::NB_TABLE_COLUMNS; ++i) {
        EXPECT_TRUE(f.m_bSceneColumns[i]) << i;
        EXPECT_TRUE(f.m_bProgramColumns[i]) << i;
    }
    for (int type = 0; type < COrbenaIniFile::NB_EFFECT_SLOTS; ++type)
        EXPECT_EQ(f.GetDefaultEffect(type), nullptr) << type;
}

} // namespace

TEST_F(OrbenaIniTest, NoSettingsFileKeepsEveryDefaultAndWritesTheOwnLines)
{
    // A default-effects file without a settings file is not read.
    ASSERT_TRUE(WriteEffectRecords(EffPath(), {{EFFECT_GRADIENT, 1000}}));
    // Sets a language beforehand, so that the check after Read shows Read itself choosing the
    // language of the system locale when there is no settings file.
    COBTranslate::SetLanguage(5);
    COrbenaIniFile ini;
    Aim(ini);
    ini.Read();
    EXPECT_EQ(COBTranslate::GetLanguage(), COBTranslate::LanguageFromLocale(QLocale::system()));
    ExpectDefaults(ini);
    EXPECT_EQ(ini.m_strEffectsFile, EffPath());

    // The four live buttons on their keys, the two faders unbound sliders 0..100.
    const char* const keys[] = {"B", "W", "N", "P"};
    // Only the first four triggers have default keys. The shortcut text and the key code are
    // stored separately, so both are checked and must name the same key.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ini.m_trigLive[i].strShortCut, keys[i]);
        EXPECT_EQ(ini.m_trigLive[i].nKey, keyMap.value(keys[i])) << keys[i];
        EXPECT_FALSE(ini.m_trigLive[i].bSlider);
    }
    EXPECT_EQ(ini.m_trigLive[COrbenaIniFile::LIVE_NEXT].bAnyValue, 1);
    EXPECT_EQ(ini.m_trigLive[COrbenaIniFile::LIVE_PAUSE].bCanAutoRelease, 1);
    for (const COBTrigger& fader : {ini.m_trigLive[COrbenaIniFile::LIVE_DIMMER], ini.m_trigLive[COrbenaIniFile::LIVE_SPEED]}) {
        EXPECT_TRUE(fader.bSlider);
        EXPECT_EQ(fader.nSliderMin, 0);
        EXPECT_EQ(fader.nSliderMax, 100);
        // A fader has its range from the start but no key or other input bound to it.
        EXPECT_FALSE(fader.HasTrigger());
    }

    ini.Write();
    // The exact text fixes the order of lines and fields. LockClose puts the password before its
    // flag, while LiveBoard puts it last, after on top, at start and lock. The six triggers are
    // joined by "#" in index order: four buttons, then the two faders.
    EXPECT_EQ(OwnLines(), QStringList({"LockClose=|0", "PlaySteps=0", "DisplayPercent=0", "FloatingPresets=0|0|0|0|0",
                                       "SPSStart=0", "LiveBoard=1|0|0|", "LiveOptions=1|1|1|1|1|1|0", "LiveStart=0||",
                                       "LiveTriggers=" + QStringList({Held("B", Qt::Key_B), Held("W", Qt::Key_W),
                                                                      OneShot("N", Qt::Key_N), Held("P", Qt::Key_P),
                                                                      kSlider, kSlider})
                                                             .join('#'),
                                       "LiveBack=0||0|0||0", "SceColumns=1|1|1|1|1|1|1", "PrgColumns=1|1|1|1|1|1|1"}));
    // The base lines come first, the own ones last.
    EXPECT_TRUE(QString::fromUtf8(ReadTextFile(IniPath())).endsWith("PrgColumns=1|1|1|1|1|1|1\n"));
    // Write also rewrites the effects file from the object's own default effects. None were
    // loaded, so the EFFECT_GRADIENT record stored at the start is gone.
    EXPECT_EQ(StoredEffectTypes(EffPath()), QList<int>());
}

// One settings text, what reading it must give and, for `key`, the value written back.
struct OrbenaReadCase {
    const char* name;
    const char* text;
    // Gets the object right after reading, before anything is written.
    std::function<void(const COrbenaIniFile&)> check;
    // A null key skips the write-back, and `written` is then unused.
    const char* key;
    const char* written;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OrbenaReadCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const OrbenaReadCase& c, std::ostream* os) { *os << c.name; }

class OrbenaIniReadTest : public OrbenaIniTest, public ::testing::WithParamInterface<OrbenaReadCase> {};

// The members are checked before Write, so a failing check points at the reading and a wrong value
// at the writing.
TEST_P(OrbenaIniReadTest, Reads)
{
    COrbenaIniFile ini;
    ReadText(ini, GetParam().text);
    GetParam().check(ini);
    if (GetParam().key) {
        ini.Write();
        EXPECT_EQ(OwnValue(GetParam().key), GetParam().written);
    }
}

// The name of a case becomes part of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Lines, OrbenaIniReadTest,
    ::testing::Values(
        OrbenaReadCase{"OnlyBaseKeysLeaveTheDefaults", "NbUniverses=7\nWizard=0|1\n",
                       [](const COrbenaIniFile& f) {
                           // Base and own keys share one file: the base value is taken while every
                           // own setting stays at its default.
                           EXPECT_EQ(f.m_iNbUniverses, 7);
                           ExpectDefaults(f);
                           EXPECT_EQ(f.m_trigLive[COrbenaIniFile::LIVE_BLACKOUT].strShortCut, "B");
                       },
                       nullptr, nullptr},
        OrbenaReadCase{"FloatingPresetsWidthAndHeight", "FloatingPresets=1|100|50|300|200\n",
                       [](const COrbenaIniFile& f) {
                           EXPECT_TRUE(f.m_bFloatingPresets);
                           EXPECT_EQ(f.m_rcFloatingPresets.left(), 100);
                           EXPECT_EQ(f.m_rcFloatingPresets.top(), 50);
                           // The line stores left, top, width and height, while QRect::right() and
                           // bottom() are the last pixels inside: 100 + 300 - 1 = 399 and 50 + 200
                           // - 1 = 249.
                           EXPECT_EQ(f.m_rcFloatingPresets.right(), 399);
                           EXPECT_EQ(f.m_rcFloatingPresets.bottom(), 249);
                       },
                       "FloatingPresets", "1|100|50|300|200"},
        OrbenaReadCase{"WrongPartCountsIgnoreTheWholeLine",
                       "LiveOptions=0|0|0|0|0|2\nFloatingPresets=1|2|3|4\nLiveBack=1|a|2|1|b\n"
                       "LiveTriggers=65;A;0|0|0|127|0|0;0|0|127|0|255|0;0|0|0;0;1\nSceColumns=0|0|0|0|0|0\n"
                       "LiveStart=2|1\nLockClose=1\nLiveBoard=0|1|1\n",
                       [](const COrbenaIniFile& f) {
                           // Each line here has too few parts, for example six of seven for
                           // LiveOptions, five of six for LiveBack and three of four for
                           // LiveBoard. LiveTriggers has no "#", so it counts as one part of six.
                           // None of the valid values in front may get through.
                           ExpectDefaults(f);
                           EXPECT_EQ(f.m_trigLive[COrbenaIniFile::LIVE_BLACKOUT].strShortCut, "B");
                       },
                       nullptr, nullptr},
        OrbenaReadCase{"ColumnFlagsAreTrueOnlyForOne", "SceColumns=1|1|0|1|1|1|1\nPrgColumns=1|1|yes|1|01|2|\n",
                       [](const COrbenaIniFile& f) {
                           // Parts are compared as numbers: "01" is 1 and so true, while "yes", 2
                           // and the empty part after the last "|" are false. That empty part is
                           // still counted, which makes the PrgColumns line the required seven
                           // parts.
                           EXPECT_FALSE(f.m_bSceneColumns[2]);
                           EXPECT_TRUE(f.m_bSceneColumns[3]);
                           EXPECT_FALSE(f.m_bProgramColumns[2]);
                           EXPECT_TRUE(f.m_bProgramColumns[4]);
                           EXPECT_FALSE(f.m_bProgramColumns[5]);
                           EXPECT_FALSE(f.m_bProgramColumns[6]);
                       },
                       "PrgColumns", "1|1|0|1|1|0|0"},
        OrbenaReadCase{"NumbersAndFlags", "SPSStart=7\nPlaySteps=2\nDisplayPercent=1\nLiveOptions=1|0|1|0|1|0|big\n",
                       [](const COrbenaIniFile& f) {
                           // A start mode that is none of the three starts no server.
                           EXPECT_EQ(f.m_iSpsStart, 0);
                           // A flag is true for 1 alone, so the 2 gives false.
                           EXPECT_FALSE(f.m_bPlaySteps);
                           EXPECT_TRUE(f.m_bDisplayPercent);
                           EXPECT_FALSE(f.m_bLiveBar);
                           EXPECT_TRUE(f.m_bLiveSpeed);
                           EXPECT_FALSE(f.m_bLiveInfo);
                           // Text that is no number reads as 0; the rest of the line still counts,
                           // as its flags above show.
                           EXPECT_EQ(f.m_iLiveButtonSize, 0);
                       },
                       "SPSStart", "0"},
        OrbenaReadCase{"LiveStartWithOneScene", "LiveStart=2|-1|\n",
                       [](const COrbenaIniFile& f) {
                           EXPECT_EQ(f.m_iLiveStartMode, 2);
                           // A -1 is a list entry like others and must not be dropped.
                           EXPECT_EQ(f.m_aLiveScenes, QList<int>({-1}));
                           EXPECT_TRUE(f.m_aLivePrograms.isEmpty());
                       },
                       "LiveStart", "2|-1|"},
        OrbenaReadCase{"LiveStartEmptyListsStayEmpty", "LiveStart=0||\n",
                       [](const COrbenaIniFile& f) {
                           // Splitting an empty text gives one empty part, which must not turn
                           // into an entry 0.
                           EXPECT_TRUE(f.m_aLiveScenes.isEmpty());
                           EXPECT_TRUE(f.m_aLivePrograms.isEmpty());
                       },
                       "LiveStart", "0||"},
        OrbenaReadCase{"LiveStartTwiceAppends", "LiveStart=1|3;4|5\nLiveStart=2|6|x;7\n",
                       [](const COrbenaIniFile& f) {
                           // The second line replaces the mode but adds to the lists: 3;4 and then
                           // 6 give 3, 4, 6. The "x" becomes 0 instead of being dropped, so the
                           // entries after it keep their places. Writing merges it all into one
                           // line.
                           EXPECT_EQ(f.m_iLiveStartMode, 2);
                           EXPECT_EQ(f.m_aLiveScenes, QList<int>({3, 4, 6}));
                           EXPECT_EQ(f.m_aLivePrograms, QList<int>({5, 0, 7}));
                       },
                       "LiveStart", "2|3;4;6|5;0;7"},
        OrbenaReadCase{"LinesWithoutAKeySkipped", "=PlaySteps=1\nPlaySteps\nplaysteps=1\nPlaySteps =1\nDisplayPercent=1\n",
                       [](const COrbenaIniFile& f) {
                           // Four lines fail to set it: an empty key before the first "=", no "="
                           // at all, another letter case, and a space before the "=".
                           // DisplayPercent, the last line, shows that reading goes on after them.
                           EXPECT_FALSE(f.m_bPlaySteps);
                           EXPECT_TRUE(f.m_bDisplayPercent);
                       },
                       nullptr, nullptr},
        OrbenaReadCase{"BaseAndOwnKeysMixedTheLaterWins",
                       "NbUniverses=3\nPlaySteps=1\nSPSStart=2\nNbUniverses=5\nPlaySteps=0\nUnknown=1\nSPSStart=1\n",
                       [](const COrbenaIniFile& f) {
                           // Lines are applied in file order, whichever table they belong to, and
                           // the unknown key between them neither stops the reading nor changes
                           // anything.
                           EXPECT_EQ(f.m_iNbUniverses, 5);
                           EXPECT_FALSE(f.m_bPlaySteps);
                           EXPECT_EQ(f.m_iSpsStart, 1);
                       },
                       nullptr, nullptr},
        OrbenaReadCase{"WhiteAutoLastsOneRun", "WChanAuto=1\n",
                       [](const COrbenaIniFile& f) { EXPECT_EQ(f.m_ucWChanAuto, 0); }, nullptr, nullptr},
        OrbenaReadCase{"StoredBindingReplacesTheDefaultKey",
                       "LiveTriggers=65;A;2|10|0|127|0|1;0|0|127|0|255|0;0|0|0;1;1#####\n",
                       [](const COrbenaIniFile& f) {
                           // The five "#" make six parts, so the line is accepted though only the
                           // first part is filled. Seven of the twelve written fields are enough
                           // for a binding, and 65 is Qt::Key_A.
                           const COBTrigger& blackout = f.m_trigLive[COrbenaIniFile::LIVE_BLACKOUT];
                           EXPECT_EQ(blackout.strShortCut, "A");
                           EXPECT_EQ(blackout.nKey, Qt::Key_A);
                           EXPECT_EQ(blackout.midiTrigger.ucValue, 10);
                           EXPECT_TRUE(blackout.bAutoRelease);
                           // A part with too few fields keeps the default binding.
                           EXPECT_EQ(f.m_trigLive[COrbenaIniFile::LIVE_FULL_WHITE].strShortCut, "W");
                       },
                       nullptr, nullptr}),
    [](const ::testing::TestParamInfo<OrbenaReadCase>& info) { return std::string(info.param.name); });

TEST_F(OrbenaIniTest, FullyPopulatedSettingsWriteReadWriteTheSameText)
{
    COrbenaIniFile ini;
    Aim(ini);
    ini.Read();
    ini.Write();
    // The default text is the yardstick: further down, every own line has to differ from it.
    const QStringList defaults = OwnLines();

    ini.m_bLockClose = true;
    ini.SetQuitPassword("quit");
    ini.m_bPlaySteps = ini.m_bDisplayPercent = ini.m_bFloatingPresets = true;
    // A negative left edge has to survive, as on a screen left of the main one.
    ini.m_rcFloatingPresets = QRect(-20, 30, 640, 480);
    ini.m_iSpsStart = 2;
    ini.m_bLiveBoardOnTop = false;
    ini.m_bLiveBoardAtStart = ini.m_bLiveBoardLock = true;
    ini.SetBoardPassword("board");
    ini.m_bLiveColor = ini.m_bLiveBar = ini.m_bLiveBpm = ini.m_bLiveDimmer = ini.m_bLiveSpeed = ini.m_bLiveInfo = false;
    ini.m_iLiveButtonSize = 2;
    ini.m_iLiveStartMode = 1;
    ini.m_aLiveScenes = {2, -1, 0};
    ini.m_aLivePrograms = {4, 1};
    ini.m_bSceneBack = ini.m_bProgramBack = true;
    ini.m_strSceneBack = "/home/show/Bühne Hintergrund.png";
    // The path holds the separators "|", ";" and "#" and a percent sign, so it only comes back
    // whole if writing escapes them and reading undoes it.
    ini.m_strProgramBack = "/pictures/a|b;c#d 100%.png";
    ini.m_iSceneBackMode = 1;
    ini.m_iProgramBackMode = 2;
    // The values depend on n, so mixed up triggers or fields would show. For n = 5: MIDI type 3
    // and value 25, DMX mode 2, universe 2 and channel 505, which does not fit a byte, and slider
    // value 50.
    for (int n = 0; n < COrbenaIniFile::NB_LIVE_TRIGGERS; ++n) {
        COBTrigger& t = ini.m_trigLive[n];
        t.nKey = Qt::Key_F1 + n;
        t.strShortCut = QString("F%1").arg(n + 1);
        t.midiTrigger.eType = 1 + n % 3;
        t.midiTrigger.ucChannel = n;
        t.midiTrigger.ucValue = 20 + n;
        t.dmxTrigger.nMode = 1 + n % 2;
        t.dmxTrigger.nUniverse = n % 3;
        t.dmxTrigger.nDmxChannel = 500 + n;
        t.bAutoRelease = 1;
        t.strRS232Trigger = QString("go #%1;a|b").arg(n);
        t.strRS232OutTrigger = QString("ok|%1#;=").arg(n);
        t.nSliderValue = 10 * n;
    }
    for (int i = 0; i < COrbenaIniFile::NB_TABLE_COLUMNS; ++i)
        ini.m_bSceneColumns[i] = ini.m_bProgramColumns[i] = i % 2;
    ini.Write();
    const QStringList first = OwnLines();
    // The lines are compared by index below, so both lists need the same length.
    ASSERT_EQ(first.size(), defaults.size());
    for (int i = 0; i < first.size(); ++i)
        EXPECT_NE(first[i], defaults[i]) << "not written: " << first[i].toStdString();

    COrbenaIniFile back;
    Aim(back);
    back.Read();
    EXPECT_EQ(back.m_rcFloatingPresets, QRect(-20, 30, 640, 480));
    EXPECT_EQ(back.m_strSceneBack, "/home/show/Bühne Hintergrund.png");
    EXPECT_EQ(back.m_strProgramBack, "/pictures/a|b;c#d 100%.png");
    EXPECT_EQ(back.m_aLiveScenes, QList<int>({2, -1, 0}));
    EXPECT_EQ(back.m_trigLive[COrbenaIniFile::LIVE_SPEED].strRS232Trigger, "go #5;a|b");
    EXPECT_EQ(back.m_trigLive[COrbenaIniFile::LIVE_BLACKOUT].strShortCut, "F1");
    EXPECT_TRUE(back.CheckQuitPassword("quit"));
    EXPECT_TRUE(back.CheckBoardPassword("board"));
    back.Write();
    // The password lines must match too, so a hash that was read is written back as it is and not
    // hashed again.
    EXPECT_EQ(OwnLines(), first);
}

TEST_F(OrbenaIniTest, PasswordsAreStoredOnlyAsHashes)
{
    COrbenaIniFile ini;
    Aim(ini);
    ini.m_bLockClose = ini.m_bLiveBoardLock = true;
    // Both passwords contain characters that separate parts of the settings text.
    ini.SetQuitPassword("a|b=c");
    ini.SetBoardPassword("p#w;d");
    ini.Write();
    const QByteArray text = ReadTextFile(IniPath());
    // The pieces are searched for as well, since a password cut at a separator would leave only a
    // part of itself in the file.
    for (const char* secret : {"a|b=c", "a|b", "p#w;d", "p#w", "w;d"})
        EXPECT_FALSE(text.contains(secret)) << secret;
    const QStringList lock = OwnValue("LockClose").split('|'), board = OwnValue("LiveBoard").split('|');
    // Guards the indexing below, and shows that the stored hash brings no "|" of its own into the
    // line.
    ASSERT_EQ(lock.size(), 2);
    ASSERT_EQ(board.size(), 4);
    EXPECT_TRUE(lock[0].startsWith("PBKDF2-SHA256:"));
    EXPECT_TRUE(board[3].startsWith("PBKDF2-SHA256:"));

    COrbenaIniFile back;
    Aim(back);
    back.Read();
    EXPECT_TRUE(back.m_bLockClose);
    EXPECT_TRUE(back.m_bLiveBoardLock);
    EXPECT_TRUE(back.AsksQuitPassword());
    EXPECT_TRUE(back.AsksBoardPassword());
    EXPECT_TRUE(back.CheckQuitPassword("a|b=c"));
    // The beginning of the password is not enough, and below, each lock refuses the other's
    // password.
    EXPECT_FALSE(back.CheckQuitPassword("a|b"));
    EXPECT_TRUE(back.CheckBoardPassword("p#w;d"));
    EXPECT_FALSE(back.CheckBoardPassword("a|b=c"));
    // A lock that is off asks nothing, whatever its password.
    back.m_bLiveBoardLock = false;
    EXPECT_FALSE(back.AsksBoardPassword());
    // Back on, so that the checks below can fail to ask only because the password is gone.
    back.m_bLiveBoardLock = true;

    // An empty password removes it: a lock without one asks nothing.
    back.SetQuitPassword("");
    back.SetBoardPassword("");
    EXPECT_FALSE(back.AsksQuitPassword());
    EXPECT_FALSE(back.AsksBoardPassword());
    // With no password stored, even the empty text does not match.
    EXPECT_FALSE(back.CheckQuitPassword(""));
    back.Write();
    // Removing the password leaves the lock's flag on; only the hash part becomes empty.
    EXPECT_EQ(OwnValue("LockClose"), "|1");
    EXPECT_EQ(OwnValue("LiveBoard"), "1|0|1|");
}

// A password an older version wrote as typed: read with its lock on, checked, and written
// back hashed; a "|" inside it spread it over several parts.
struct LegacyLockCase {
    const char* line;
    const char* password;
    // Chooses the lock: true for LiveBoard, false for LockClose.
    bool board;
};

class OrbenaIniLegacyLockTest : public OrbenaIniTest, public ::testing::WithParamInterface<LegacyLockCase> {};

TEST_P(OrbenaIniLegacyLockTest, PlainPasswordIsCheckedAndRewrittenHashed)
{
    const LegacyLockCase& c = GetParam();
    COrbenaIniFile ini;
    ReadText(ini, c.line);
    EXPECT_TRUE(c.board ? ini.AsksBoardPassword() : ini.AsksQuitPassword());
    EXPECT_TRUE(c.board ? ini.CheckBoardPassword(c.password) : ini.CheckQuitPassword(c.password));
    EXPECT_FALSE(c.board ? ini.CheckBoardPassword("wrong") : ini.CheckQuitPassword("wrong"));
    // The first three parts are the flags 1, 0, 1 and the rest is joined again to "x|y". The
    // password must not reach the quit lock.
    if (c.board) {
        EXPECT_TRUE(ini.m_bLiveBoardOnTop);
        EXPECT_FALSE(ini.m_bLiveBoardAtStart);
        EXPECT_FALSE(ini.HasQuitPassword());
    }
    ini.Write();
    EXPECT_FALSE(ReadTextFile(IniPath()).contains(c.password));
    const QStringList parts = OwnValue(c.board ? "LiveBoard" : "LockClose").split('|');
    // Once hashed, the line is back to its fixed number of parts, although "a|b|1" was read as
    // three and the board's line as five.
    ASSERT_EQ(parts.size(), c.board ? 4 : 2);
    EXPECT_TRUE(parts[c.board ? 3 : 0].startsWith("PBKDF2-SHA256:"));
    EXPECT_EQ(parts[c.board ? 2 : 1], "1");
}

// In LockClose the flag is the last part and everything before it is the password, so "a|b|1"
// gives "a|b" with the lock on.
INSTANTIATE_TEST_SUITE_P(Lines, OrbenaIniLegacyLockTest,
                         ::testing::Values(LegacyLockCase{"LockClose=secret|1\n", "secret", false},
                                           LegacyLockCase{"LockClose=a|b|1\n", "a|b", false},
                                           LegacyLockCase{"LiveBoard=1|0|1|x|y\n", "x|y", true}));

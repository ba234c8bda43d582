/*
 * Runs CDravikIniFile against two files on disk, the settings text and the default-effects file.
 * Most tests follow one path: Aim or ReadText points an object at the test's files, Read or Write
 * moves the values, and the result is checked either in the fields or in the lines read back from
 * disk. The parameterized cases hold the parsing rules one settings text at a time. The round-trip
 * tests use a second object for reading, so nothing can pass by staying in memory. Write order
 * counts too: a failed settings write must leave the effects file alone.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>

#include <functional>

#include "effects/Effect.h"
#include "fixtures/EffectsFile.h"
#include "support/ReadOnlyFolder.h"
#include "support/windows/DravikIniKit.h"

namespace {

// The written form of an unbound binding of each kind, and of a play binding on Space.
const char* const kOneShot = "-1;;0|68|0|127|0|0;0|0|127|0|255|0;0|0|0;0;1;0|68|0|127|0|0;;;0;100";
// Differs from kOneShot in three numbers: 64 stands for 0 in the first and last six-number groups,
// and 127 for 0 in the second group.
const char* const kHeld = "-1;;0|68|64|127|0|0;0|0|127|127|255|0;0|0|0;0;1;0|68|64|127|0|0;;;0;100";
// The rest of the text equals kHeld; only the key code and the shortcut name at the front change,
// from -1 and nothing to 32 and Space.
const char* const kPlaySpace = "32;Space;0|68|64|127|0|0;0|0|127|127|255|0;0|0|0;0;1;0|68|64|127|0|0;;;0;100";

QString Join(const QStringList& parts, char sep) { return parts.join(QLatin1Char(sep)); }

// The kind of a binding: O one-shot, H held, P play, L level.
char Kind(const COBTrigger& t)
{
    // The slider test has to come first, because a level carries the same three flags as a
    // one-shot and would otherwise come out as O. A mix of flags that fits no kind gives '?',
    // which makes the comparison of the group strings fail.
    if (t.bSlider)
        return t.bAnyValue && t.bHasOutput && !t.bCanAutoRelease ? 'L' : '?';
    if (t.bAnyValue)
        return !t.bCanAutoRelease && t.bHasOutput ? 'O' : '?';
    // Without bAnyValue only bCanAutoRelease decides; bHasOutput is not looked at for H and P.
    return t.bCanAutoRelease ? 'H' : 'P';
}

} // namespace

TEST_F(DravikIniTest, NoSettingsFileKeepsEveryDefaultAndTheNextCloseWritesBothFiles)
{
    // A default-effects file without a settings file is not read.
    {
        // The effects file holds one real gradient effect, so the null slot checked below shows
        // that Read passed it over, not that there was nothing to find.
        CEffectsFile doc;
        doc.Init();
        doc.InsertEffects();
        doc.InsertEffect(EFFECT_GRADIENT);
        CGradientEffect().WriteEffect(doc);
        ASSERT_TRUE(doc.Write(EffPath(), true));
    }
    // A language is chosen beforehand, so the check after Read sees the system locale's language
    // put in its place.
    COBTranslate::SetLanguage(5);
    CDravikIniFile ini;
    Aim(ini);
    ini.Read();
    EXPECT_EQ(COBTranslate::GetLanguage(), COBTranslate::LanguageFromLocale(QLocale::system()));
    EXPECT_EQ(ini.GetDefaultEffect(EFFECT_GRADIENT), nullptr);

    // The bindings: five groups, kinds in table order, only the two play bindings bound.
    QStringList kinds, bound;
    // A group is added to kinds only after its inner loop, so kinds.size() is the index of the
    // group being walked. A bound binding in the fourth group is therefore noted as "3:32:Space".
    for (const QList<COBTrigger*>& list : ini.m_aTriggerLists) {
        QString group;
        for (const COBTrigger* t : list) {
            group += Kind(*t);
            if (t->HasTrigger())
                bound << QString("%1:%2:%3").arg(kinds.size()).arg(t->nKey).arg(t->strShortCut);
        }
        kinds << group;
    }
    EXPECT_EQ(kinds, QStringList({"OOOOOH", "HHHLLL", "HHOHLL", "POL", "POOOO"}));
    EXPECT_EQ(bound, QStringList({"3:32:Space", "4:32:Space"}));
    EXPECT_EQ(ini.m_trigLiveDimmer.nSliderValue, 100);
    // The lists hold pointers to the object's own members, so comparing addresses pins the live
    // dimmer's neighbour, m_trigCmdDimmer, to one exact place in its group.
    EXPECT_EQ(ini.m_aTriggerLists[2][4], &ini.m_trigCmdDimmer);
    EXPECT_FALSE(ini.IsLockSet());
    EXPECT_EQ(ini.m_strEffectsFile, EffPath());

    // The close writes every own key with its default, in order, and an empty effects file.
    ini.Write();
    // Three texts are enough for four kinds, because an unbound level is written like a one-shot:
    // the group HHHLLL becomes h, h, h, o, o, o, and POL becomes p, o, o.
    const QString o = kOneShot, h = kHeld, p = kPlaySpace;
    // The comparison covers the order of the lines as well as their values. The timeline line has
    // three parts after its five bindings: the MTC input flag, the MTC output flag and the MTC
    // rate, here 0, 0 and 1.
    EXPECT_EQ(OwnLines(),
              QStringList({"StartScenes=1", "Sound=1|100", "RS232=9600|8|0|0", "TriggerWnd=0",
                           "LiveOptWnd=-1|0", "WindowParams=0|0|1|1|1|0|1||",
                           "ToolWndsParams=0;0;0;0|0;0;0;0|0;0;0;0|0;0;0;0|0;0;0;0",
                           "SubGroupsParams=0|1||0;0;0;0", "OffsetParams=0;0;0;0",
                           "LockOptions=|0|0|0|0|0|0|0|0|0|0|0|0",
                           "ReleaseTriggers=" + Join({o, o, o, o, o, h}, '#'),
                           "LiveTriggers=" + Join({h, h, h, o, o, o}, '#'),
                           "CmdTriggers=" + Join({h, h, o, h, o, o}, '#'),
                           "FadingTriggers=" + Join({p, o, o}, '#'),
                           "TimelineTriggers=" + Join({p, o, o, o, o, "0", "0", "1"}, '#')}));
    // The file is opened again through CEffectsFile, which proves that it is well formed and has
    // its effects node. Seek must then fail at index 0, so the node is present but has no effect
    // in it.
    CEffectsFile doc;
    QString error;
    ASSERT_TRUE(doc.Read(EffPath(), error)) << error.toStdString();
    ASSERT_TRUE(doc.InitNodes());
    ASSERT_TRUE(doc.SeekEffects());
    EXPECT_FALSE(doc.Seek("OBEffect", 0));

    // The next start reads the empty effects file: every slot stays empty.
    CDravikIniFile next;
    Aim(next);
    next.Read();
    for (int type = 0; type < CDravikIniFile::NB_EFFECT_SLOTS; ++type)
        EXPECT_EQ(next.GetDefaultEffect(type), nullptr) << type;
}

// One settings text and what reading it must give.
struct ReadCase {
    const char* name;
    const char* text;
    // Takes the object as const, so a check can look at the result of the read but not alter it.
    std::function<void(const CDravikIniFile&)> check;
};

// GoogleTest finds this overload by the type of the parameter and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// Joins the file fixture to a parameter, which TEST_P needs for GetParam.
class DravikIniReadTest : public DravikIniTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(DravikIniReadTest, Reads)
{
    // Every case starts from a new object, so a field that its text does not set still has the
    // default, and a check on a default shows that a line was ignored.
    CDravikIniFile ini;
    ReadText(ini, GetParam().text);
    GetParam().check(ini);
}

// The name of each case becomes part of the test name through the last argument, so names must be
// unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Lines, DravikIniReadTest,
    ::testing::Values(
        ReadCase{"StartScenesTwoIsFalse", "StartScenes=2\n",
                 [](const CDravikIniFile& f) { EXPECT_FALSE(f.m_bStartScenes); }},
        ReadCase{"StartScenesLaterLineWins", "StartScenes=0\nTriggerWnd=1\nStartScenes=1\n",
                 [](const CDravikIniFile& f) {
                     // The same key may come more than once and the last line wins: 0 is read
                     // first, then 1, which gives true. The TriggerWnd line between them is still
                     // read.
                     EXPECT_TRUE(f.m_bStartScenes);
                     EXPECT_TRUE(f.m_bTriggerDlgAutoClose);
                 }},
        ReadCase{"BlankBeforeEqualsMatchesNothing", "Sound =0|50\nStartScenes =0\n",
                 [](const CDravikIniFile& f) {
                     // The key is compared with its trailing blank, so "Sound " is not Sound. Both
                     // lines are passed over and the defaults stay.
                     EXPECT_TRUE(f.m_bSoundOn);
                     EXPECT_EQ(f.m_iVolume, 100);
                     EXPECT_TRUE(f.m_bStartScenes);
                 }},
        ReadCase{"SoundWithThreePartsIgnored", "Sound=0|50|7\nRS232=19200|7|1\n",
                 [](const CDravikIniFile& f) {
                     // A line with the wrong number of parts is dropped whole, too long or too
                     // short. Sound takes two parts and has three here, so its usable 0 and 50 are
                     // not taken; RS232 takes four and has three.
                     EXPECT_TRUE(f.m_bSoundOn);
                     EXPECT_EQ(f.m_iVolume, 100);
                     EXPECT_EQ(f.m_iBaudRate, 9600);
                 }},
        ReadCase{"NumbersInBaseTenHeldToTheirRanges", "Sound=0|0x20\nRS232=019200|-7|x|2\nLiveOptWnd=-5|1\n",
                 [](const CDravikIniFile& f) {
                     // Each number is read on its own, and a poor one does not spoil its line. The
                     // text 0x20 is no base-ten number and gives 0, while 019200 gives 19200
                     // because a leading zero does not mean octal. Data bits of -7 are raised to
                     // 5, the letter x gives parity 0, and a height of -5 is raised to -1.
                     EXPECT_FALSE(f.m_bSoundOn);
                     EXPECT_EQ(f.m_iVolume, 0);
                     EXPECT_EQ(f.m_iBaudRate, 19200);
                     EXPECT_EQ(f.m_iDataBits, 5);
                     EXPECT_EQ(f.m_iParity, 0);
                     EXPECT_EQ(f.m_iStopBits, 2);
                     EXPECT_EQ(f.m_iLiveOptHeight, -1);
                     EXPECT_TRUE(f.m_bLiveOptOnTop);
                 }},
        ReadCase{"LiveBoardSkipsTheSizes", "WindowParams=2|3|0|0|0|1|0|100;200|300;400\n",
                 [](const CDravikIniFile& f) {
                     // The first seven parts are page, tool window, three tab flags, live board
                     // and vertical split. The sixth is 1 here, so the two size lists behind them
                     // are not taken, though they are well formed.
                     EXPECT_EQ(f.m_iCurPage, 2);
                     EXPECT_EQ(f.m_iCurToolWnd, 3);
                     EXPECT_FALSE(f.m_bPageTabs);
                     EXPECT_FALSE(f.m_bFixturesTabs);
                     EXPECT_FALSE(f.m_bTimeLineTabs);
                     EXPECT_TRUE(f.m_bLiveBoard);
                     EXPECT_FALSE(f.m_bVertSplit);
                     EXPECT_TRUE(f.m_aHorzSplitSizes.isEmpty());
                     EXPECT_TRUE(f.m_aVertSplitSizes.isEmpty());
                 }},
        ReadCase{"SplitLayoutAppendsTheSizes", "WindowParams=2|3|0|0|0|0|0|100;200|300;400\n",
                 [](const CDravikIniFile& f) {
                     // The same line as in the case before except for the sixth part, now 0, and
                     // that alone lets both size lists in.
                     EXPECT_FALSE(f.m_bLiveBoard);
                     EXPECT_EQ(f.m_aHorzSplitSizes, QList<int>({100, 200}));
                     EXPECT_EQ(f.m_aVertSplitSizes, QList<int>({300, 400}));
                 }},
        ReadCase{"EmptySizesReadAsOneZero", "WindowParams=0|0|1|1|1|0|1||\nWindowParams=0|0|1|1|1|0|1\n",
                 [](const CDravikIniFile& f) {
                     // Splitting an empty text gives one empty part, and that part reads as 0, so
                     // an empty list comes back as {0}. The second line is two parts shorter and
                     // adds nothing to the lists.
                     EXPECT_EQ(f.m_aHorzSplitSizes, QList<int>({0}));
                     EXPECT_EQ(f.m_aVertSplitSizes, QList<int>({0}));
                 }},
        ReadCase{"SubGroupsTwiceDoublesTheSizes", "SubGroupsParams=2|0|10;20|1;2;3;4\nSubGroupsParams=2|0|10;20|1;2;3\n",
                 [](const CDravikIniFile& f) {
                     EXPECT_EQ(f.m_iSubGroupsMode, 2);
                     EXPECT_FALSE(f.m_bSubGroupsRelease);
                     // Sizes are appended and not replaced, so two lines with 10;20 leave four
                     // entries. The rectangle is replaced only by a complete one: the second line
                     // has just 1;2;3 there, and the first line's 1;2;3;4 stays.
                     EXPECT_EQ(f.m_aSubGroupsSizes, QList<int>({10, 20, 10, 20}));
                     EXPECT_EQ(f.m_rcSubGroupsDlg, QRect(1, 2, 3, 4));
                 }},
        ReadCase{"ToolWindowsTakeEachGoodRectangle",
                 "ToolWndsParams=0;0;0;0|7;8;9;10|0;0;0;0|0;0;0;0|1;1;1;1\n"
                 "ToolWndsParams=10;20;300;200|1;2;3|0;0;0;0|0;0;0;0|0;0;0;0\n"
                 "ToolWndsParams=5;5;5;5|5;5;5;5\n",
                 [](const CDravikIniFile& f) {
                     // The four numbers are left, top, width and height. QRect counts its right
                     // and bottom edges inside the rectangle: 10 + 300 - 1 = 309 and 20 + 200 - 1
                     // = 219. The last line has two rectangles instead of five and is dropped, or
                     // 5;5;5;5 would stand here.
                     EXPECT_EQ(f.m_rcToolWnd[0].right(), 309);
                     EXPECT_EQ(f.m_rcToolWnd[0].bottom(), 219);
                     EXPECT_EQ(f.m_rcToolWnd[0].topLeft(), QPoint(10, 20));
                     // In the second line this window has only three numbers, so it alone keeps
                     // the rectangle from the first line while its neighbours are updated.
                     EXPECT_EQ(f.m_rcToolWnd[1], QRect(7, 8, 9, 10));
                     // Four zeros are a good rectangle and replace the earlier 1;1;1;1.
                     EXPECT_TRUE(f.m_rcToolWnd[4].isNull());
                 }},
        ReadCase{"OffsetRectangle", "OffsetParams=5;6;100;50\n",
                 [](const CDravikIniFile& f) {
                     // The right edge is 5 + 100 - 1 = 104 and the bottom edge 6 + 50 - 1 = 55.
                     EXPECT_EQ(f.m_rcOffsetWnd.left(), 5);
                     EXPECT_EQ(f.m_rcOffsetWnd.top(), 6);
                     EXPECT_EQ(f.m_rcOffsetWnd.right(), 104);
                     EXPECT_EQ(f.m_rcOffsetWnd.bottom(), 55);
                 }},
        ReadCase{"BaseAndOwnLinesMixed",
                 "NbUniverses=7\nSound=0|20\n\n=1\nno equals\nUnknown=3\nNbUniverses=9\nSound=1|30\n"
                 "LockOptions=|1|1\nTimelineTriggers=a#b#c#d#e#1#1\n",
                 [](const CDravikIniFile& f) {
                     // Keys of the base class and of this class may alternate in one file, and the
                     // last line wins for both: 7 gives way to 9, and volume 20 to 30. The empty
                     // line, the line without a key, the one without an equals sign and the
                     // unknown key do not stop the reading.
                     EXPECT_EQ(f.m_iNbUniverses, 9);
                     EXPECT_TRUE(f.m_bSoundOn);
                     EXPECT_EQ(f.m_iVolume, 30);
                     // Both lines are too short to be taken: LockOptions has three parts of
                     // thirteen, TimelineTriggers seven of eight. The flags and the rate therefore
                     // keep their defaults, although ones stand in the text.
                     EXPECT_FALSE(f.m_bLock[0]);
                     EXPECT_FALSE(f.m_bMtcIn);
                     EXPECT_EQ(f.m_iMtcRate, 1);
                 }},
        ReadCase{"BindingGroupWithWrongCountKeepsItsDefaults",
                 "FadingTriggers=65;A;0|68|64|127|0|0;0|0|127|127|255|0;0|0|0;0;1#x\n"
                 "TimelineTriggers=65;A;0|68|64|127|0|0;0|0|127|127|255|0;0|0|0;0;1#####1#1#2\n",
                 [](const CDravikIniFile& f) {
                     // The fading group needs three parts and has two, so even its well-formed
                     // first binding is not used. The timeline group has one binding, four empty
                     // parts and three numbers, which makes the eight it needs.
                     EXPECT_EQ(f.m_trigFadePlay.strShortCut, "Space");
                     EXPECT_EQ(f.m_trigTimeLinePlay.strShortCut, "A");
                     // This binding has only seven of the twelve fields that Write puts out, and
                     // it is still read.
                     EXPECT_EQ(f.m_trigTimeLinePlay.nKey, 65);
                     // An empty part leaves its binding unbound without upsetting the parts after
                     // it.
                     EXPECT_FALSE(f.m_trigTimeLineStop.HasTrigger());
                     EXPECT_TRUE(f.m_bMtcIn);
                     EXPECT_TRUE(f.m_bMtcOut);
                     EXPECT_EQ(f.m_iMtcRate, 2);
                 }}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(DravikIniTest, FullyPopulatedSettingsWriteReadWriteTheSameText)
{
    CDravikIniFile ini;
    Aim(ini);
    ini.Write();
    // The lines written from an untouched object serve as the base: further down each line must
    // differ from them, so a setting that Write leaves at its default shows up.
    const QStringList defaults = OwnLines();

    ini.m_bStartScenes = false;
    ini.m_bSoundOn = false;
    ini.m_iVolume = 35;
    ini.m_iBaudRate = 115200;
    ini.m_iDataBits = 7;
    ini.m_iParity = 2;
    ini.m_iStopBits = 1;
    ini.m_bTriggerDlgAutoClose = true;
    ini.m_iLiveOptHeight = 240;
    ini.m_bLiveOptOnTop = true;
    ini.m_iCurPage = 3;
    ini.m_iCurToolWnd = 4;
    ini.m_bPageTabs = ini.m_bFixturesTabs = ini.m_bTimeLineTabs = false;
    ini.m_bVertSplit = false;
    ini.m_aHorzSplitSizes = {300, 500};
    ini.m_aVertSplitSizes = {-1, 0, 700};
    // Every window gets its own rectangle, the last one being (-40, 24, 304, 196), so two windows
    // that changed places would change the text.
    for (int i = 0; i < CDravikIniFile::NB_TOOL_WNDS; ++i)
        ini.m_rcToolWnd[i] = QRect(-10 * i, 20 + i, 300 + i, 200 - i);
    ini.m_iSubGroupsMode = 2;
    ini.m_bSubGroupsRelease = false;
    ini.m_aSubGroupsSizes = {120, 80};
    ini.m_rcSubGroupsDlg = QRect(1, 2, 3, 4);
    ini.m_rcOffsetWnd = QRect(5, 6, 100, 50);
    ini.SetLockPassword("secret");
    ini.m_bLock[0] = ini.m_bLock[10] = ini.m_bLock[11] = true;
    // Runs on across the groups, from 1 to 26, and makes the values differ from binding to
    // binding. The remainders keep each value in a small range: MIDI channels 0 to 15, DMX
    // channels 500 to 511, MIDI types 1 to 3.
    int n = 0;
    for (QList<COBTrigger*>& list : ini.m_aTriggerLists) {
        for (COBTrigger* t : list) {
            ++n;
            t->nKey = Qt::Key_A + n % 26;
            t->strShortCut = QString("Ctrl+%1").arg(QChar('A' + n % 26));
            t->midiTrigger.eType = 1 + n % 3;
            t->midiTrigger.ucChannel = n % 16;
            t->midiTrigger.ucValue = n;
            t->midiOutTrigger.eType = MIDI_CMD_NOTE;
            t->midiOutTrigger.ucValue = 100 - n;
            t->dmxTrigger.nMode = 1 + n % 2;
            t->dmxTrigger.nUniverse = n % 4;
            t->dmxTrigger.nDmxChannel = 500 + n % 12;
            t->ucSaButton = n;
            t->bAutoRelease = n % 2;
            t->bOnOff = 0;
            // The free texts contain the format's own separators: # between bindings, ; between
            // fields, | inside a field and = after the key. Unless they are escaped on writing,
            // the counts of parts would be wrong and the whole group would be lost on reading.
            t->strRS232Trigger = QString("in #%1;a|b").arg(n);
            t->strRS232OutTrigger = QString("out|%1#;=").arg(n);
            t->bMidiFeedBack = 1;
            t->nSliderValue = n * 3;
        }
    }
    ini.m_bMtcIn = ini.m_bMtcOut = true;
    ini.m_iMtcRate = 2;
    ini.Write();
    const QStringList first = OwnLines();
    ASSERT_EQ(first.size(), defaults.size());
    for (int i = 0; i < first.size(); ++i)
        EXPECT_NE(first[i], defaults[i]) << "not written: " << first[i].toStdString();

    CDravikIniFile back;
    Aim(back);
    back.Read();
    // A few values are checked directly, among them the first binding (n = 1) and the last (n =
    // 26), before the full text comparison below covers the rest.
    EXPECT_EQ(back.m_rcOffsetWnd, QRect(5, 6, 100, 50));
    EXPECT_EQ(back.m_trigTimeLineNext.strRS232Trigger, "in #26;a|b");
    EXPECT_EQ(back.m_trigReleaseScenes.strRS232OutTrigger, "out|1#;=");
    EXPECT_TRUE(back.CheckLockPassword("secret"));
    // Writing from the object that was read back compares all the lines at once: a value lost or
    // changed by Read would give another text.
    back.Write();
    EXPECT_EQ(OwnLines(), first);
}

TEST_F(DravikIniTest, LockPasswordIsStoredOnlyAsAHash)
{
    CDravikIniFile ini;
    Aim(ini);
    // The password holds both the part separator and the equals sign, so a plain copy of it would
    // also upset the line.
    ini.SetLockPassword("a|b=c");
    ini.m_bLock[1] = true;
    ini.Write();
    // Searches the raw bytes of the file instead of a parsed value, so a copy of the password on
    // another line would be found as well.
    const QByteArray text = ReadTextFile(IniPath());
    EXPECT_FALSE(text.contains("a|b=c"));
    EXPECT_FALSE(text.contains("a|b"));
    const QStringList parts = OwnValue("LockOptions").split('|');
    // One part for the password hash and twelve for the flags; the stored hash must therefore
    // contain no | of its own.
    ASSERT_EQ(parts.size(), 13);
    EXPECT_TRUE(parts[0].startsWith("PBKDF2-SHA256:"));

    CDravikIniFile back;
    Aim(back);
    back.Read();
    EXPECT_TRUE(back.IsLockSet());
    EXPECT_TRUE(back.m_bLock[1]);
    EXPECT_FALSE(back.m_bLock[0]);
    EXPECT_TRUE(back.CheckLockPassword("a|b=c"));
    EXPECT_FALSE(back.CheckLockPassword("a|b"));

    // An empty password switches the lock off; the flags stay.
    back.SetLockPassword("");
    EXPECT_FALSE(back.IsLockSet());
    // With the lock off no password is right, not even the empty one that switched it off.
    EXPECT_FALSE(back.CheckLockPassword(""));
    back.Write();
    EXPECT_EQ(OwnValue("LockOptions"), "|0|1|0|0|0|0|0|0|0|0|0|0");
}

// A password an older version wrote as typed: read, checked, and written back hashed.
class DravikIniLegacyLockTest : public DravikIniTest,
                                public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(DravikIniLegacyLockTest, PlainPasswordIsCheckedAndRewrittenHashed)
{
    const QString password = GetParam().second;
    CDravikIniFile ini;
    // Read already makes the lock usable from the plain text; the hashed form reaches the file
    // only with the Write below.
    ReadText(ini, GetParam().first);
    EXPECT_TRUE(ini.IsLockSet());
    EXPECT_TRUE(ini.m_bLock[0]);
    EXPECT_TRUE(ini.m_bLock[11]);
    EXPECT_FALSE(ini.m_bLock[5]);
    EXPECT_TRUE(ini.CheckLockPassword(password));
    ini.Write();
    EXPECT_FALSE(ReadTextFile(IniPath()).contains(password.toUtf8()));
    const QStringList parts = OwnValue("LockOptions").split('|');
    ASSERT_EQ(parts.size(), 13);
    EXPECT_TRUE(parts[0].startsWith("PBKDF2-SHA256:"));
    EXPECT_EQ(parts.mid(1).join('|'), "1|0|0|0|0|0|0|0|0|0|0|1");
}

// Each password contains one separator. In the first, only the first equals sign may end the key,
// which leaves pass=word whole. The second makes fourteen parts instead of thirteen, so the last
// twelve are taken as flags and what stands before them, x|y, is the password.
INSTANTIATE_TEST_SUITE_P(Lines, DravikIniLegacyLockTest,
                         ::testing::Values(std::make_pair("LockOptions=pass=word|1|0|0|0|0|0|0|0|0|0|0|1\n",
                                                          "pass=word"),
                                           std::make_pair("LockOptions=x|y|1|0|0|0|0|0|0|0|0|0|0|1\n", "x|y")));

TEST_F(DravikIniTest, EmptyLegacyPasswordLeavesTheLockOff)
{
    CDravikIniFile ini;
    // The line has its thirteen parts, the first one empty, so the flags are taken even though
    // there is no password to lock with.
    ReadText(ini, "LockOptions=|1|1|1|1|1|1|1|1|1|1|1|1\n");
    EXPECT_FALSE(ini.IsLockSet());
    EXPECT_TRUE(ini.m_bLock[6]);
    EXPECT_FALSE(ini.CheckLockPassword(""));
}

TEST_F(DravikIniTest, FailedWriteKeepsTheOldFilesAndWritesNoEffects)
{
    // Only the settings folder is locked later. The effects file lies in another folder that stays
    // writable, so if it is unchanged, that is because Write stopped after the settings failed.
    const QString folder = m_dir.path() + "/locked";
    ASSERT_TRUE(QDir().mkpath(folder));
    QTemporaryDir effects;
    CDravikIniFile ini;
    ini.m_strFileName = folder + "/Dravik.ini";
    ini.m_strEffectsFile = effects.path() + "/Dravik.eff";
    ini.m_iVolume = 10;
    ini.SetDefaultEffect(EFFECT_GRADIENT, new CGradientEffect());
    ini.Write();
    const QByteArray oldIni = ReadTextFile(ini.m_strFileName);
    const QByteArray oldEff = ReadTextFile(ini.m_strEffectsFile);
    ASSERT_FALSE(oldIni.isEmpty());
    ASSERT_FALSE(oldEff.isEmpty());

    ini.m_iVolume = 90;
    // Emptying the slot makes the next effects file differ from the old one, so the byte
    // comparison below would notice a write.
    ini.SetDefaultEffect(EFFECT_GRADIENT, nullptr);
    {
        // The object holds the lock for this block only. A user with full rights may be able to
        // write all the same, and the test is then skipped, since the write could not fail.
        CReadOnlyFolder readOnly(folder);
        if (!readOnly.Locked())
            GTEST_SKIP() << "no way to make a folder read-only here";
        ini.Write();
    }
    EXPECT_EQ(ReadTextFile(ini.m_strFileName), oldIni);
    EXPECT_EQ(ReadTextFile(ini.m_strEffectsFile), oldEff);
    // The file list also shows that the failed write left no temporary file beside the old
    // settings.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Dravik.ini"});
}

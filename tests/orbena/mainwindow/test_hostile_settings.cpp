// Hostile settings files read by both programs' real settings classes: every number is held
// to what its users take, and a file of repeated password lines hashes one password a key.

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "frame/OBPassword.h"
#include "support/windows/DravikIniKit.h"
#include "support/windows/OrbenaIniKit.h"

using orbena::COrbenaIniFile;

namespace {

// One unbound one-shot binding as the settings write it, and the same with its fader value
// and DMX universe at INT_MAX.
const char* const kBinding = "-1;;0|68|0|127|0|0;0|0|127|0|255|0;0|0|0;0;1;0|68|0|127|0|0;;;0;100";
// Differs from kBinding in five fields: the key code in front, the last field of the third group,
// the first and last of the fourth, and the closing number. The field count is the same, so only
// the size of the numbers is on trial, not a malformed line.
const char* const kHugeBinding =
    "2147483647;;0|68|0|127|0|2147483647;2147483647|0|127|0|255|2147483647;0|0|0;0;1;0|68|0|127|0|0;;;0;2147483647";

// Joins with a newline between lines and none after the last, so the final line also has to be
// read without a terminator.
QByteArray Lines(const QStringList& lines) { return lines.join('\n').toUtf8(); }

// The same line 200 times, %1 its number.
QStringList Repeated(const QString& pattern)
{
    // The numbers run from 0 to 199, so the last line carries 199; the password checks further
    // down count on that. Keep a non-digit right after %1 in a pattern, because QString::arg would
    // take a following digit as part of the marker.
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << pattern.arg(i);
    return lines;
}

// One row of a table of hostile lines. It is a template because the two programs' settings classes
// are separate types, while the rows and the loops over them have the same shape.
template <typename Ini>
struct SNumberCase {
    // Not owned: a row built from a QByteArray's constData() needs that array to outlive the
    // table.
    const char* line;
    // Returns a list even for a single number, so that scalars, several fields of one key and
    // whole rectangles are all compared in the same way.
    std::function<QList<int>(const Ini&)> read;
    QList<int> expected;
    const char* why;
};

// Right and bottom are included because QRect derives them as left + width - 1 and top + height -
// 1. A left and a width of 65535 give 131069, and a left of -65535 with width 0 gives -65536, so
// an overflowing edge would show here.
QList<int> RectParts(const QRect& r) { return {r.left(), r.top(), r.width(), r.height(), r.right(), r.bottom()}; }

} // namespace

// The base's keys (the same reader in both programs) and Orbena's own.
TEST_F(OrbenaIniTest, HostileNumbersAreHeldToTheirRanges)
{
    using F = COrbenaIniFile;
    // Only the first of the six bindings is hostile. The bytes stay in a named variable since the
    // table keeps a bare pointer into them.
    const QByteArray triggers =
        ("LiveTriggers=" + QStringList{kHugeBinding, kBinding, kBinding, kBinding, kBinding, kBinding}.join('#')).toUtf8();
    // Two outcomes recur in the table. An amount moves to the nearer bound, as 2147483647
    // universes become 128, while a mode that matches no choice falls back to its default, as
    // DmxMode -7 becomes 0.
    const SNumberCase<F> cases[] = {
        {"NbUniverses=2147483647", [](const F& f) { return QList<int>{f.m_iNbUniverses}; }, {128},
         "the most universes the programs output (the options' largest count)"},
        {"NbUniverses=65536", [](const F& f) { return QList<int>{f.m_iNbUniverses}; }, {128}, "as above"},
        {"NbUniverses=99999999999999999999", [](const F& f) { return QList<int>{f.m_iNbUniverses}; }, {128},
         "a number past 64 bits reads as the bound on its side"},
        {"NbUniverses=-2147483648", [](const F& f) { return QList<int>{f.m_iNbUniverses}; }, {1},
         "a show has at least one universe"},
        {"NbUniverses=12", [](const F& f) { return QList<int>{f.m_iNbUniverses}; }, {12}, "in range: kept"},
        {"NbUniverses=twelve", [](const F& f) { return QList<int>{f.m_iNbUniverses}; }, {1},
         "no number reads as 0, held to the range"},
        {"2DViewRender=2147483647", [](const F& f) { return QList<int>{f.m_i2DViewRender}; }, {4},
         "a refresh above 4 x 40 ms becomes 4"},
        {"NbDmxRows=-2147483648", [](const F& f) { return QList<int>{f.m_iNbDmxRows}; }, {0},
         "the levels monitor's rows, 1 to 16 (0 opens it with 16)"},
        {"NbChannels=2147483647", [](const F& f) { return QList<int>{f.m_iNbChannels}; }, {512},
         "the faders of one universe"},
        {"DmxMode=-7", [](const F& f) { return QList<int>{f.m_iDmxMode}; }, {0},
         "interfaces, Art-Net, both: no choice reads as the default"},
        {"ArtNetConfig=2147483647|0|0|0", [](const F& f) { return QList<int>{f.m_iArtNetPeriod}; }, {1000},
         "the Art-Net page's longest period"},
        {"BpmOpt=1|1|2147483647|-2147483648|2147483647|2147483647|2147483647|2147483647|2147483647",
         [](const F& f) {
             // The leading 1|1 of the line is not among these seven results. The single minimum in
             // the line shows as the low tempo of 0, and the maxima after it show as the upper
             // bounds 1000, 1000, 60000, 100 and 9.
             return QList<int>{f.m_iBpmSource,  f.m_iBpmLow,        f.m_iBpmHigh,   f.m_iManualBpm,
                               f.m_iBeatPeriod, f.m_iBpmThreshold, f.m_iSoundLevel};
         },
         {0, 0, 1000, 1000, 60000, 100, 9}, "the beat controls' modes (no choice: the default), tempos, period, "
                                           "threshold, level"},
        {"PTPrecision=2147483647", [](const F& f) { return QList<int>{f.m_iPTPrecision}; }, {10},
         "the pan/tilt grid's precisions"},
        {"PosPresets=2147483647;-1|0;0|0;0|0;0|0;0|0;0|0;0|0;0|0;0|0;0",
         [](const F& f) { return QList<int>{f.m_posPresets[0].x(), f.m_posPresets[0].y()}; }, {65535, 0},
         "16-bit pan and tilt"},
        {"RecordConfig=1|0|0|0|2147483647|0|2147483647",
         [](const F& f) { return QList<int>{f.m_iRecordPeriod, f.m_iRecordSeconds, f.m_iRecordSteps}; },
         {40, 600, 1000}, "the recorder dialog's ranges"},
        {"DevicesConfig=2147483647;-5;2147483647;-2147483648;2147483647;-1;0;0;1",
         [](const F& f) {
             // If no device was read, value(0) gives a default DeviceConfig instead of indexing
             // past the end, and the const reference keeps that temporary alive. The universe
             // stops at 127, one below the 128 allowed for NbUniverses, and at -1 on the low side.
             const DeviceConfig& c = f.m_lstDevicesConfig.value(0);
             return QList<int>{c.nRoleA, c.nRoleB, c.iUniverseA, c.iUniverseB, c.nChannelsA, c.nChannelsB};
         },
         {2, 0, 127, -1, 512, 0}, "roles, universes of the show, channels of a universe"},
        {"Geometry=2147483647;2147483647;2147483647;2147483647", [](const F& f) { return RectParts(f.m_rcGeometry); },
         {65535, 65535, 65535, 65535, 131069, 131069}, "a window rectangle whose edges do not overflow"},
        {"Geometry=-2147483648;-2147483648;-2147483648;-2147483648",
         [](const F& f) { return RectParts(f.m_rcGeometry); }, {-65535, -65535, 0, 0, -65536, -65536},
         "no negative size"},
        {"FloatingPresets=1|2147483647|-2147483648|2147483647|2147483647",
         [](const F& f) { return RectParts(f.m_rcFloatingPresets); }, {65535, -65535, 65535, 65535, 131069, -1},
         "the floating presets window, the same rectangle rule"},
        {"SPSStart=2147483647", [](const F& f) { return QList<int>{f.m_iSpsStart}; }, {0},
         "manually, with the program, with the live board: no choice starts no server"},
        {"LiveOptions=1|1|1|1|1|1|-2147483648", [](const F& f) { return QList<int>{f.m_iLiveButtonSize}; }, {0},
         "default, small, big buttons"},
        {"LiveStart=2147483647|2147483647;-9|",
         [](const F& f) { return QList<int>{f.m_iLiveStartMode} + f.m_aLiveScenes + f.m_aLivePrograms; },
         {0, 1000000, -1}, "start modes (no choice: the default); a position is a button's, -1 none"},
        {"LiveBack=1|a|99|1|b|-99", [](const F& f) { return QList<int>{f.m_iSceneBackMode, f.m_iProgramBackMode}; },
         {0, 0}, "stretch, adjust, centre"},
        {triggers.constData(),
         [](const F& f) {
             // Entry 0 is the hostile binding, the first one joined into the line.
             const COBTrigger& t = f.m_trigLive[0];
             return QList<int>{t.nKey, t.nSliderValue, t.midiTrigger.eType, t.dmxTrigger.nUniverse, t.dmxTrigger.nMode};
         },
         {INT_MAX, 65535, 0, 0, 0}, "a binding: any key code, its level, no MIDI kind of another number; a DMX "
                                      "address past the universes is not taken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A new object for each row, so a value left by one line cannot satisfy the next.
        COrbenaIniFile ini;
        ReadText(ini, c.line);
        EXPECT_EQ(c.read(ini), c.expected) << c.why;
    }
}

// None of these keys appears in the Orbena test above, which already covers the shared reader.
TEST_F(DravikIniTest, HostileNumbersAreHeldToTheirRanges)
{
    using F = CDravikIniFile;
    // Five ordinary bindings come first so that the frame rate, the last field of the line, is the
    // only hostile number.
    const QString bindings = QStringList{kBinding, kBinding, kBinding, kBinding, kBinding}.join('#');
    const QByteArray timeline = ("TimelineTriggers=" + bindings + "#1#1#2147483647").toUtf8();
    // Where a reader appends lists, the expected numbers follow that order: in WindowParams,
    // 2147483647;-5 comes back as the horizontal sizes 65535 and -1, then 9 is the vertical one.
    const SNumberCase<F> cases[] = {
        {"Sound=1|2147483647", [](const F& f) { return QList<int>{f.m_iVolume}; }, {100}, "volume 0 to 100"},
        {"RS232=2147483647|2147483647|-1|2147483647",
         [](const F& f) { return QList<int>{f.m_iBaudRate, f.m_iDataBits, f.m_iParity, f.m_iStopBits}; },
         {4000000, 8, 0, 2}, "what a serial port can be set to"},
        {"LiveOptWnd=-2147483648|0", [](const F& f) { return QList<int>{f.m_iLiveOptHeight}; }, {-1},
         "-1 while the window never closed"},
        {"WindowParams=2147483647|2147483647|1|1|1|0|1|2147483647;-5|9",
         [](const F& f) { return QList<int>{f.m_iCurPage, f.m_iCurToolWnd} + f.m_aHorzSplitSizes + f.m_aVertSplitSizes; },
         {1000, 0, 65535, -1, 9}, "a page of the most a project holds, tool windows 0 to 4, splitter sizes"},
        {"ToolWndsParams=2147483647;0;2147483647;2147483647|0;0;0;0|0;0;0;0|0;0;0;0|0;0;0;0",
         [](const F& f) { return RectParts(f.m_rcToolWnd[0]); }, {65535, 0, 65535, 65535, 131069, 65534},
         "the rectangle rule"},
        {"SubGroupsParams=2147483647|1|2147483647|0;0;-2147483648;0",
         [](const F& f) { return QList<int>{f.m_iSubGroupsMode} + f.m_aSubGroupsSizes + RectParts(f.m_rcSubGroupsDlg); },
         {0, 65535, 0, 0, 0, 0, -1, -1}, "hidden, docked, floating; no negative size"},
        {timeline.constData(), [](const F& f) { return QList<int>{f.m_iMtcRate}; }, {1},
         "24, 25 or 30 frames: no choice reads as the default 25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CDravikIniFile ini;
        ReadText(ini, c.line);
        EXPECT_EQ(c.read(ini), c.expected) << c.why;
    }
}

// 200 typed-password lines of each lock: the last one of each key counts, and only it is
// hashed (each hash costs the program 100,000 iterations). The next file keeps the hash.
TEST_F(OrbenaIniTest, RepeatedPasswordLinesHashOnlyTheLastOfEachKey)
{
    COrbenaIniFile ini;
    // The counter is compared by difference, as earlier tests in the same process may already have
    // raised it.
    const int before = OBPasswordDerivations();
    ReadText(ini, Lines(Repeated("LockClose=quit%1|1") + Repeated("LiveBoard=1|0|1|board%1")));
    // One derivation for each of the two keys at most. It is measured before the Check calls, so
    // that whatever they derive is not counted.
    EXPECT_LE(OBPasswordDerivations() - before, 2);
    EXPECT_TRUE(ini.CheckQuitPassword("quit199"));
    EXPECT_FALSE(ini.CheckQuitPassword("quit198"));
    EXPECT_TRUE(ini.CheckBoardPassword("board199"));
    EXPECT_TRUE(ini.m_bLockClose);
    // The file has to be written before OwnValue can show what was stored in place of the typed
    // text.
    ini.Write();
    EXPECT_TRUE(OBIsPasswordHash(OwnValue("LockClose").section('|', 0, 0))) << OwnValue("LockClose").toStdString();
    EXPECT_TRUE(OBIsPasswordHash(OwnValue("LiveBoard").section('|', 3, 3)));

    // Lines that already hold hashes cost no hash at all.
    const QString quitHash = OwnValue("LockClose").section('|', 0, 0);
    COrbenaIniFile again;
    const int start = OBPasswordDerivations();
    QStringList hashed;
    // All 200 lines are identical here and carry the hash taken from the written file.
    for (int i = 0; i < 200; ++i)
        hashed << "LockClose=" + quitHash + "|1";
    ReadText(again, Lines(hashed));
    EXPECT_EQ(OBPasswordDerivations() - start, 0);
    // Shows that the count of zero does not come from the lines having been dropped.
    EXPECT_TRUE(again.HasQuitPassword());
}

TEST_F(DravikIniTest, RepeatedPasswordLinesHashOnlyTheLast)
{
    CDravikIniFile ini;
    const int before = OBPasswordDerivations();
    // The password is followed by twelve flags, of which only the first and the last are 1; they
    // are read back below as m_bLock[0] and m_bLock[11], so a shifted field would show.
    ReadText(ini, Lines(Repeated("LockOptions=lock%1|1|0|0|0|0|0|0|0|0|0|0|1")));
    EXPECT_LE(OBPasswordDerivations() - before, 1);
    EXPECT_TRUE(ini.CheckLockPassword("lock199"));
    EXPECT_FALSE(ini.CheckLockPassword("lock0"));
    EXPECT_TRUE(ini.m_bLock[0]);
    EXPECT_TRUE(ini.m_bLock[11]);
}

/*
 * Checks how the settings are turned into key=value lines and back, in memory first and then
 * through real files. One group fills a settings object, writes it and reads it into a fresh one;
 * another feeds single lines that are short, too long, out of range or unknown. The rest covers
 * text escaping, channel lists, the device and recent-show lists, and the file itself, including
 * writes made to fail. The language and the application font are part of the settings but belong
 * to the whole process, so tests set them back between writing and reading.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "support/TestUtil.h"

namespace {

// The written text also serves as a snapshot: two objects that write the same lines are taken as
// equal. It includes the current language and font, which are not fields of ini.
QString WriteAll(CIniFile& ini)
{
    QString text;
    QTextStream s(&text);
    ini.WriteParams(s);
    s.flush();
    return text;
}

// key -> value of each written line, in order.
QList<QPair<QString, QString>> Lines(const QString& text)
{
    // A list and not a map, so that the order and any key written twice stay visible to the
    // caller.
    QList<QPair<QString, QString>> out;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        QString key, value;
        EXPECT_TRUE(CIniFile::SplitLine(line, key, value)) << line.toStdString();
        out.append({key, value});
    }
    return out;
}

// Every line must be a base key. languageFound is passed through all the lines and is only ever
// set by them, so the caller starts it at false.
void ReadAll(CIniFile& ini, const QString& text, bool& languageFound)
{
    for (QString line : text.split('\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(ini.ReadParams(line, languageFound)) << line.toStdString();
}

// Every base field away from its default.
void Populate(CIniFile& f)
{
    // The language is process-wide state and not a field of f; it must differ from the 0 the
    // fixture starts with.
    COBTranslate::SetLanguage(3);
    f.m_bWizardStart = false;
    f.m_bSearchWifi = true;
    f.m_iNbUniverses = 12;
    f.m_bOpenLastShow = true;
    // Holds the separators and also a literal %7C, which is the code for '|'. It comes back
    // unchanged only if the percent sign is escaped as well.
    f.m_strLastShow = "/shows/a|b;c#d%7Ce.obs";
    f.lastShows = QStringList{"/shows/1.obs", "/shows/2 %.obs"};
    f.bAutoSave = true;
    f.m_bStayOnTop = true;
    f.m_rcGeometry = QRect(-10, 20, 800, 600);
    f.m_i2DViewRender = 3;
    f.m_strDevicesIp = "127.0.0.2";
    f.m_strArtNetIp = "127.0.0.1";
    f.m_str3DLinkIp = "127.0.0.3";
    // An empty text, so that the round trip covers an empty field next to filled ones.
    f.m_strRemoteIp = "";
    f.m_bRemoteAllowList = true;
    // ';' separates the clients in the written line and '%' starts a code, so the second entry
    // would be split or altered without escaping.
    f.m_lstRemoteClients = QStringList{"127.0.0.5", "fe80::1%eth0;x"};
    f.m_str3DLinkPeer = "127.0.0.4";
    f.m_strFallbackBroadcast = "127.0.0.9";
    f.m_strErrorRetryIp = "127.0.0.5";
    f.m_strArtNetDefaultNode = "127.0.0.6";
    f.m_strUpdateUrl = "http://127.0.0.1:8080/up|date/";
    f.m_iWifiMode = 2;
    f.m_strApPassword = "0123456789";
    f.m_strSsidPassword = "pa|ss;wo#rd";
    f.m_ucSecurity = 1;
    f.m_ucWepKey = 3;
    f.m_bDhcp = false;
    f.m_strIp = "10.0.0.9";
    f.bSaTriggers = 1;
    f.m_iDmxMode = 2;
    f.m_iArtNetPeriod = 40;
    f.m_bArtNetBroadcast = true;
    f.m_bKeepNodeConfig = true;
    f.m_bArtNetIn = true;
    f.m_iArtInSubNet = 15;
    f.m_iArtInNbPorts = 3;
    // Entry 1 keeps its default; one changed entry is enough to make the whole line differ. -1
    // checks that a negative number survives.
    f.m_aArtInUniverse[0] = -1;
    f.m_aArtInUniverse[2] = 100;
    f.m_iRecordPeriod = 500;
    f.m_bRecordFade = true;
    f.m_iRecordSeconds = 7;
    // One entry from the middle and the last one, 127, so that a list written too short would lose
    // a change.
    f.m_iRecordFirst[5] = 10;
    f.m_iRecordLast[127] = 20;
    // Names and their on flags are parallel lists: entry i of one belongs to entry i of the other,
    // so both need the same length.
    f.m_lstMidiIn = QStringList{"In A", "In|B"};
    f.m_lstMidiInOn = QList<bool>{true, false};
    f.m_lstMidiOut = QStringList{"Out;1"};
    f.m_lstMidiOutOn = QList<bool>{true};
    f.m_strAudioIn = "Mic";
    f.m_strAudioOut = "Speakers";
    f.m_lstDevicesOpen = QStringList{"SER1", "SER#2"};
    f.m_lstDevicesOpenOn = QList<bool>{false, true};
    DeviceConfig c;
    c.nRoleA = 2;
    c.nRoleB = 1;
    c.iUniverseA = 3;
    c.iUniverseB = 0;
    c.nChannelsA = 512;
    c.nChannelsB = 24;
    c.iSaUniverseA = 1;
    c.iSaUniverseB = 2;
    c.bMerge = true;
    // A filled record followed by a default one, so the separator between records is exercised
    // too.
    f.m_lstDevicesConfig = QList<DeviceConfig>{c, DeviceConfig()};
    f.m_iNbChannels = 32;
    f.m_iNbDmxRows = 8;
    f.m_bBpmOn = true;
    f.m_iBpmSource = 3;
    f.m_iBeatPeriod = 750;
    f.m_iSoundLevel = -9;
    f.m_bpmTriggers[1].strShortCut = "T";
    f.m_bpmTriggers[1].nKey = Qt::Key_T;
    // The first and the last of the 16 presets; the second has all its bits clear, while the
    // defaults are written as -1, all bits set.
    f.m_clrPresets[0] = COBColor(1, 2, 3, 255);
    f.m_clrPresets[15] = COBColor(0, 0, 0, 0);
    f.m_posPresets[9] = QPoint(65535, 123);
    f.m_iOffsetPan[0] = -5;
    f.m_iOffsetRef[9] = 7;
    f.m_iPTPrecision = 2;
    f.m_iVideoSteps = 5;
    f.m_bVideoSplit = false;
    f.m_ucWChanAuto = 1;
    // The index is the year counted from 2010: entry 0 is 2010 and entry 15 is 2025.
    f.m_summerStart[0] = QDate(2010, 3, 1);
    f.m_summerStop[15] = QDate(2025, 11, 2);
    f.m_saColors[7] = COBColor(9, 8, 7, 6);
    // 255 has to survive as it is, although 9 in the same place is not accepted and reads as 4.
    f.m_ucSaModes[5] = 255;
}

// Reading settings changes the application's font and language, which would leak into later tests.
// The font is saved and put back, and the language is set to 0 both before and after each test.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_font = QGuiApplication::font();
        COBTranslate::SetLanguage(0);
    }
    void TearDown() override
    {
        QGuiApplication::setFont(m_font);
        COBTranslate::SetLanguage(0);
    }
    QFont m_font;
};

} // namespace

TEST_F(IniFileTest, EveryBaseKeyRoundTrips)
{
    CIniFile fresh("a.ini");
    // Taken before Populate, which changes the language and would alter this text too.
    const QString defaults = WriteAll(fresh);

    CIniFile source("a.ini");
    Populate(source);
    QFont font = m_font;
    font.setPointSize(m_font.pointSize() + 3);
    // The larger font is active only while the lines are written. The old one is back before
    // reading, so the size checked at the end can only come from the font line.
    QGuiApplication::setFont(font);
    const QString written = WriteAll(source);
    QGuiApplication::setFont(m_font);

    // Back to 0 for the same reason: the language in the second text must come from the lines just
    // read.
    COBTranslate::SetLanguage(0);
    CIniFile target("a.ini");
    bool languageFound = false;
    ReadAll(target, written, languageFound);
    EXPECT_TRUE(languageFound);
    EXPECT_EQ(WriteAll(target), written);

    // Every key differs from its default, so each one was really read back.
    const auto def = Lines(defaults);
    const auto pop = Lines(written);
    // Fatal, since the loop below indexes both lists with one counter.
    ASSERT_EQ(def.size(), pop.size());
    QStringList keys;
    for (int i = 0; i < def.size(); ++i) {
        EXPECT_EQ(def[i].first, pop[i].first);
        // A base key added later fails here until Populate gives it a value other than its
        // default.
        EXPECT_NE(def[i].second, pop[i].second) << def[i].first.toStdString();
        keys << pop[i].first;
    }
    // removeDuplicates returns how many entries it took out, so 0 means each key is written once.
    EXPECT_EQ(keys.removeDuplicates(), 0);

    // Texts come back character for character.
    EXPECT_EQ(target.m_strLastShow, source.m_strLastShow);
    // Compares the fields themselves, because two different texts that happen to be written alike
    // would pass the comparison of the lines.
    EXPECT_EQ(target.m_strSsidPassword, "pa|ss;wo#rd");
    EXPECT_EQ(target.m_lstMidiIn, source.m_lstMidiIn);
    EXPECT_EQ(target.m_lstDevicesOpen, source.m_lstDevicesOpen);
    EXPECT_EQ(target.m_lstRemoteClients, source.m_lstRemoteClients);
    EXPECT_EQ(QGuiApplication::font().pointSize(), font.pointSize());
}

TEST_F(IniFileTest, DefaultValues)
{
    CIniFile ini("a.ini");
    const auto lines = Lines(WriteAll(ini));
    // A key that is no longer written gives an empty value here, and no row expects one, so it
    // fails as well.
    QMap<QString, QString> values;
    for (const auto& l : lines)
        values[l.first] = l.second;
    const struct { const char* key; const char* value; } rows[] = {
        {"Wizard", "1|1|0|0|0"},
        {"NbUniverses", "4"},
        {"LastShow", "0|"},
        {"Geometry", "0;0;0;0"},
        {"IpConfig", "|||"},
        {"RemoteClients", "0|"},
        {"3DLinkPeer", "127.0.0.1"},
        {"FallbackBroadcast", "192.168.0.255"},
        {"ErrorRetryIp", "192.168.0.1"},
        {"ArtNetDefaultNode", "2.0.0.11"},
        {"UpdateUrl", "https://example.org/update/"},
        {"NetworkConfig", "0|ssid|1|5927318460|ssid|5927318460|ssid|abc|2|1|1|192.168.0.2|255.255.255.0|192.168.0.1"},
        {"SaTriggers", "0"},
        {"DmxMode", "0"},
        {"ArtNetConfig", "25|0|0|0"},
        {"ArtInConfig", "0|0|1|0"},
        {"NbChannels", "64"},
        {"NbDmxRows", "16"},
        {"BpmOpt", "0|0|0|0|200|60|1000|50|0"},
        {"ClrPresets", "-1|-1|-1|-1|-1|-1|-1|-1|-1|-1|-1|-1|-1|-1|-1|-1"},
        {"PTPrecision", "8"},
        {"VideoConfig", "40|1|0|60|0|100"},
        {"WChanAuto", "0"},
        {"SaModes", "0|5|1|2|3|4"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(values.value(r.key), QString(r.value)) << r.key;
    // Both ends of the table follow the European rule: summer time runs from the last Sunday of
    // March to the last Sunday of October.
    EXPECT_EQ(ini.m_summerStart[0], QDate(2010, 3, 28));
    EXPECT_EQ(ini.m_summerStop[0], QDate(2010, 10, 31));
    EXPECT_EQ(ini.m_summerStart[15], QDate(2025, 3, 30));
    EXPECT_EQ(ini.m_iRecordFirst[127], 0);
    EXPECT_EQ(ini.m_iRecordLast[127], 511);
    // The constructor turns a bare name into an absolute path, so tests that write files replace
    // m_strFileName first.
    EXPECT_TRUE(ini.m_strFileName.endsWith("/a.ini"));
    EXPECT_TRUE(QFileInfo(ini.m_strFileName).isAbsolute());
    EXPECT_EQ(ini.m_bpmTriggers[0].GetStrTrigger(), "[...]");
}

TEST_F(IniFileTest, RejectedAndOlderLines)
{
    // The answer tells whether the key is a base key, not whether its value was good:
    // "ArtNetConfig=40|1|1" gives true yet changes nothing. An older line may lack a field: the 8
    // values of BpmOpt become 9 with the default 1000 put in seventh place. Surplus presets are
    // dropped, a view render of 9 or 0 is moved into 1..4, and one short record makes the whole
    // DevicesConfig line count for nothing.
    const struct {
        const char* line;
        bool base;            // ReadParams answer
        const char* key;      // key whose written value is checked ("" for none)
        const char* expected; // its value after the read
    } rows[] = {
        {"NbUniverses", false, "NbUniverses", "4"},
        {"=4", false, "NbUniverses", "4"},
        {"NbUniverses =7", false, "NbUniverses", "4"},
        {"nbuniverses=7", false, "NbUniverses", "4"},
        {"Unknown=1", false, "", ""},
        // Not a number reads as 0, and a show has at least one universe.
        {"NbUniverses=abc", true, "NbUniverses", "1"},
        {"ArtNetConfig=40|1|1", true, "ArtNetConfig", "25|0|0|0"},
        {"ArtNetConfig=40|1|1|1|1", true, "ArtNetConfig", "25|0|0|0"},
        {"ArtInConfig=1|2|3", true, "ArtInConfig", "0|0|1|0"},
        {"ArtInConfig=1|2|3|5;6", true, "ArtInConfig", "1|2|3|0;1;2"},
        {"ArtInConfig=1|2|3|5;6;7", true, "ArtInConfig", "1|2|3|5;6;7"},
        {"ArtInConfig=1|2|17|5", true, "ArtInConfig", "0|0|1|0"},
        {"Wizard=0|0|1|1", true, "Wizard", "0|0|1|1|0"},
        {"Wizard=0|0|1", true, "Wizard", "1|1|0|0|0"},
        {"2DViewRender=9", true, "2DViewRender", "4"},
        {"2DViewRender=0", true, "2DViewRender", "1"},
        {"ClrPresets=-16777216|65535", true, "ClrPresets",
         "-16777216|65535|-1|-1|-1|-1|-1|-1|-1|-1|-1|-1|-1|-1|-1|-1"},
        {"ClrPresets=1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17", true, "ClrPresets",
         "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16"},
        {"BpmOpt=1|1|2|10|150|90|40|-3", true, "BpmOpt", "1|1|2|10|150|90|1000|40|-3"},
        {"BpmOpt=1|1|2", true, "BpmOpt", "0|0|0|0|200|60|1000|50|0"},
        {"LastShow=1", true, "LastShow", "0|"},
        {"LastShow=1|/x|a|b|c|d|e|f", true, "LastShow", "1|/x|a|b|c|d|e"},
        {"Geometry=1;2;3", true, "Geometry", "0;0;0;0"},
        {"DevicesConfig=1;2;3;4;5;6;7;8;1|1;2", true, "DevicesConfig", ""},
        {"SaModes=0|1|2|3|4|9", true, "SaModes", "0|1|2|3|4|4"},
        {"Language=15", true, "Language", "0"},
        {"Language=-1", true, "Language", "0"},
        {"RemoteClients=1", true, "RemoteClients", "0|"},
        {"RemoteClients=1|10.0.0.2;;10.0.0.3", true, "RemoteClients", "1|10.0.0.2;10.0.0.3"},
        // Only an IPv4 address can be broadcast to: anything else keeps the default.
        {"FallbackBroadcast=127.0.0.9", true, "FallbackBroadcast", "127.0.0.9"},
        {"FallbackBroadcast=", true, "FallbackBroadcast", "192.168.0.255"},
        {"FallbackBroadcast=10.0.0.300", true, "FallbackBroadcast", "192.168.0.255"},
        {"FallbackBroadcast=lights.local", true, "FallbackBroadcast", "192.168.0.255"},
        {"FallbackBroadcast=ff02::1", true, "FallbackBroadcast", "192.168.0.255"},
    };
    for (const auto& r : rows) {
        // A new object for each row, and the language reset with it, so that no row sees what an
        // earlier one left behind.
        CIniFile ini("a.ini");
        COBTranslate::SetLanguage(0);
        bool found = false;
        QString line = r.line;
        EXPECT_EQ(ini.ReadParams(line, found), r.base) << r.line;
        // The two Language rows are out of range and must not count as a language found.
        EXPECT_FALSE(found) << r.line;
        if (*r.key) {
            for (const auto& l : Lines(WriteAll(ini))) {
                if (l.first == r.key) {
                    EXPECT_EQ(l.second, QString(r.expected)) << r.line;
                }
            }
        }
    }
}

TEST_F(IniFileTest, LanguageLineSelectsLanguageAndAValueKeepsItsEquals)
{
    CIniFile ini("a.ini");
    bool found = false;
    QString line = "Language=4";
    EXPECT_TRUE(ini.ReadParams(line, found));
    EXPECT_TRUE(found);
    EXPECT_EQ(COBTranslate::GetLanguage(), 4);
    line = "Language=99";  // never clears the flag
    EXPECT_TRUE(ini.ReadParams(line, found));
    EXPECT_TRUE(found);
    // The line is split at its first '=', giving the value "a=b|c"; the '|' then ends the first
    // field, "a=b".
    line = "AudioConfig=a=b|c";
    EXPECT_TRUE(ini.ReadParams(line, found));
    EXPECT_EQ(ini.m_strAudioIn, "a=b");
}

TEST(IniText, EscapingRoundTripsAndKeepsForeignPercents)
{
    // "%7C literal" must not turn into '|', and "%%25" must not lose a percent sign, when read
    // back.
    const char* texts[] = {"", "plain", "a|b;c#d", "100%", "%7C literal", "line\nbreak\r", "%%25"};
    for (const char* t : texts) {
        const QString escaped = IniEscape(t);
        // A raw '|' or ';' would split the value into more fields or entries, and a raw line break
        // would end the line early.
        EXPECT_FALSE(escaped.contains('|') || escaped.contains(';') || escaped.contains('#')
                     || escaped.contains('\n'))
            << t;
        EXPECT_EQ(IniUnescape(escaped), QString(t)) << t;
    }
    // Texts written before escaping read back as they were, unless they hold a code.
    EXPECT_EQ(IniUnescape("50% off %zz %7"), "50% off %zz %7");
    // The hex digits of a code are read in either case.
    EXPECT_EQ(IniUnescape("a%7cb%3B"), "a|b;");
}

TEST(IniChannels, GetChannels)
{
    // The text counts channels from 1 to 512 and the list from 0, so "1+3-5+512" gives 0, 2, 3, 4
    // and 511. A part that is wrong is skipped and the others are kept: "x+2-a+4" gives just 3. A
    // range has to rise and fit as a whole, so "3-3" and "510-513" give nothing.
    const struct { const char* text; QList<int> channels; } rows[] = {
        {"1+3-5+512", {0, 2, 3, 4, 511}},
        {"0", {}},
        {"513", {}},
        {"-1", {}},
        {"5-3", {}},
        {"3-3", {}},
        {"510-513", {}},
        {"++7", {6}},
        {"", {}},
        {"x+2-a+4", {3}},
        {"1-2-3", {}},
    };
    for (const auto& r : rows) {
        QList<int> out{99};  // appended to
        CIniFile::GetChannels(r.text, out);
        EXPECT_EQ(out, QList<int>{99} + r.channels) << r.text;
    }
}

TEST(IniChannels, SetChannelsRoundTrips)
{
    // Neighbours that rise by one are joined to a range. Falling ones stay single, {9, 8, 7} as
    // "10+9+8", since a falling range would not be read back and the order has to be kept.
    const struct { QList<int> channels; const char* text; } rows[] = {
        {{}, ""},
        {{0}, "1"},
        {{0, 1}, "1-2"},
        {{0, 2, 3, 4, 511}, "1+3-5+512"},
        {{9, 8, 7}, "10+9+8"},
    };
    for (const auto& r : rows) {
        // Some text to begin with, because SetChannels replaces what is there, while GetChannels
        // appends.
        QString text = "old";
        CIniFile::SetChannels(text, r.channels);
        EXPECT_EQ(text, QString(r.text));
        QList<int> back;
        CIniFile::GetChannels(text, back);
        EXPECT_EQ(back, r.channels) << r.text;
    }
}

TEST_F(IniFileTest, MustOpenDeviceUsesFirstOccurrence)
{
    CIniFile ini("a.ini");
    // "A" stands here twice with different flags, and the first one, false, decides. "C" is not
    // listed at all, and an unknown device is opened.
    ini.m_lstDevicesOpen = QStringList{"A", "B", "A"};
    ini.m_lstDevicesOpenOn = QList<bool>{false, true, true};
    EXPECT_FALSE(ini.MustOpenDevice("A"));
    EXPECT_TRUE(ini.MustOpenDevice("B"));
    EXPECT_TRUE(ini.MustOpenDevice("C"));
}

TEST_F(IniFileTest, FileWrittenPrivatelyAndReadBack)
{
    QTemporaryDir dir;
    CIniFile ini("a.ini");
    // Set before the first write, so that the test touches only its temporary folder.
    ini.m_strFileName = dir.path() + "/s.ini";
    ini.m_iNbUniverses = 9;
    COBTranslate::SetLanguage(2);
    QString error;
    // The callback adds the program's own lines, which come after the base lines in the file.
    ASSERT_TRUE(ini.WriteSettings([](QTextStream& s) { s << "Own=1\n"; }, &error))
        << error.toStdString();
    struct stat st;
    ASSERT_EQ(stat(ini.m_strFileName.toLocal8Bit().constData(), &st), 0);
    // Only the owner may read or write the file, which holds the Wi-Fi passwords. The mask leaves
    // out the bits for the file type.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const QByteArray bytes = ReadTextFile(ini.m_strFileName);
    EXPECT_TRUE(bytes.startsWith("Language=2\n"));
    EXPECT_TRUE(bytes.endsWith("Own=1\n"));

    // Base lines are taken, the others handed on; CR/LF line ends work too.
    WriteTextFile(ini.m_strFileName, QByteArray(bytes).replace("\n", "\r\n") + "NbUniverses=11\r\n");
    COBTranslate::SetLanguage(0);
    CIniFile back("a.ini");
    back.m_strFileName = ini.m_strFileName;
    QStringList own;
    EXPECT_TRUE(back.ReadSettings([&own](const QString& l) { own << l; }));
    EXPECT_EQ(own, QStringList{"Own=1"});
    // The file now holds NbUniverses twice, 9 and then the appended 11; the later line wins.
    EXPECT_EQ(back.m_iNbUniverses, 11);
    EXPECT_EQ(COBTranslate::GetLanguage(), 2);

    // A missing file keeps the defaults and takes the locale's language.
    CIniFile missing("a.ini");
    missing.m_strFileName = dir.path() + "/none.ini";
    // A starting value that the failed read has to replace with the language of the system's
    // locale.
    COBTranslate::SetLanguage(5);
    EXPECT_FALSE(missing.ReadSettings(nullptr));
    EXPECT_EQ(COBTranslate::GetLanguage(), COBTranslate::LanguageFromLocale(QLocale::system()));
}

TEST_F(IniFileTest, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    CIniFile ini("a.ini");
    ini.m_strFileName = dir.path() + "/s.ini";
    const QByteArray old = "NbUniverses=3\n";

    // A full disk: writes beyond a few bytes fail.
    {
        ASSERT_TRUE(WriteTextFile(ini.m_strFileName, old));
        rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        // Going past the size limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored the write itself fails, as it would on a full disk.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered; the hard limit stays, so the old value can be set again
        // without special rights. The settings need far more than 64 bytes.
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
        QString error;
        const bool ok = ini.WriteSettings(nullptr, &error);
        // Restored before any check, since the limit holds for the whole process and would also
        // cut off a test log written to a file.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_FALSE(ok);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(ReadTextFile(ini.m_strFileName), old);
        // No half-written helper file may stay behind next to the old one.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"s.ini"});
    }
    // A folder that cannot be written (the owner's permission bits bind everyone but root).
    if (geteuid() != 0) {
        // The folder loses its write permission but the file in it does not, so overwriting the
        // file in place would still work. The expected failure shows that saving needs to create
        // an entry in the folder.
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        EXPECT_FALSE(ini.WriteSettings(nullptr));
        EXPECT_EQ(ReadTextFile(ini.m_strFileName), old);
        // Write permission has to come back, or the temporary folder could not be emptied and
        // removed.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // A folder that does not exist.
    ini.m_strFileName = dir.path() + "/none/s.ini";
    // The missing folder is not created; the write just reports failure.
    EXPECT_FALSE(ini.WriteSettings(nullptr));
}

TEST_F(IniFileTest, AddLastShowKeepsTheLastFourNewestLast)
{
    CIniFile ini("a.ini");
    // The answer tells whether the list changed. The fifth name pushes out "a", the oldest, which
    // stands first.
    for (const char* file : {"a", "b", "c", "d", "e"})
        EXPECT_TRUE(ini.AddLastShow(file)) << file;
    EXPECT_EQ(ini.lastShows, QStringList({"b", "c", "d", "e"}));
    // The newest again changes nothing.
    EXPECT_FALSE(ini.AddLastShow("e"));
    EXPECT_EQ(ini.lastShows, QStringList({"b", "c", "d", "e"}));
    // The oldest again moves to the end.
    EXPECT_TRUE(ini.AddLastShow("b"));
    // "b" is moved and not added a second time, so the list stays at four and nothing drops out.
    EXPECT_EQ(ini.lastShows, QStringList({"c", "d", "e", "b"}));
}

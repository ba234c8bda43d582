/*
 * Keeps settings in memory and stores them as "key=value" lines in a text file beside the
 * executable. The table kKeys pairs each key with a function that writes it and one that reads it;
 * WriteParams walks the table in order, and ReadParams looks up the key of a line. The constructor
 * sets defaults first, so a reader can leave a member alone when its line is unusable.
 * ReadSettings hands lines the table does not know to a callback, and WriteSettings lets another
 * callback add keys after the table's own.
 */
#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBSafeSave.h"

#include "frame/OBTranslate.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QLocale>
#include <QTextStream>

#include <climits>
#include <limits>

#include <sys/stat.h>

CIniFile* pIniFile = nullptr;

namespace {

// Factory network set-up of the Wi-Fi and Ethernet interfaces. The pass phrases are the
// interfaces' own factory values; they appear nowhere else and are never shown or logged.
const struct {
    int wifiMode;
    const char* apName;
    bool apPassword;
    const char* apPass;
    const char* apName2;
    const char* apPass2;
    const char* ssid;
    const char* ssidPass;
    unsigned char security;
    unsigned char wepKey;
    bool dhcp;
    const char* ip;
    const char* mask;
    const char* gateway;
} kNetworkDefaults = {0, "ssid", true, "5927318460", "ssid", "5927318460", "ssid", "abc",
                      2, 1, true, "192.168.0.2", "255.255.255.0", "192.168.0.1"};

// Stand-alone colours of a new installation: primaries, white, secondaries, full.
const COBColor kSaColors[CIniFile::NB_SA_COLORS] = {
    {255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}, {0, 0, 0, 255},
    {255, 255, 0, 0}, {0, 255, 255, 0}, {255, 0, 255, 0}, {255, 255, 255, 255}};
// The interfaces' own initial mode order: Scenes, Zones, Pages, Colors, Speed, Dimmer.
const unsigned char kSaModes[CIniFile::NB_SA_MODES] = {0, 5, 1, 2, 3, 4};

const int NB_DMX_CHANNELS = 512;
// The constructor fills this many entries of m_aArtInUniverse, and the "ArtInConfig" reader
// refuses a larger port count, so the array must be at least this long.
const int NB_ART_IN_PORTS = 16;
// The fastest tempo the beat controls take.
const int MAX_BPM = 1000;
// Writing and reading the summer dates share this format; a change here makes the dates in
// existing files unreadable, and they would then keep their defaults.
const char* const DATE_FORMAT = "yyyy-MM-dd";

QString B(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }
QString N(int v) { return QString::number(v); }
// An empty text gives one empty piece, not an empty list. Callers for which empty means "none"
// must test for it themselves.
QStringList Split(const QString& text, char sep) { return text.split(QLatin1Char(sep)); }

// The last Sunday of a month. dayOfWeek() runs from 1 for Monday to 7 for Sunday, so the remainder
// by 7 is the number of days since Sunday. 31 March 2010 is a Wednesday: 3 days back give 28
// March. A month that ends on a Sunday goes back 0 days.
QDate LastSunday(int year, int month)
{
    const QDate last(year, month, QDate(year, month, 1).daysInMonth());
    return last.addDays(-(last.dayOfWeek() % 7));
}

// "name;flag|name;flag"
QString NamedFlagsToText(const QStringList& names, const QList<bool>& flags)
{
    QStringList parts;
    // The names set the length: a name that has no flag is written with 0, and surplus flags are
    // not written.
    for (int i = 0; i < names.size(); ++i)
        parts << IniEscape(names[i]) + QLatin1Char(';') + B(i < flags.size() && flags[i]);
    return parts.join(QLatin1Char('|'));
}

// Both lists are emptied and then grow together, so flag i belongs to name i. An empty text
// therefore means no entries, and a part without exactly two fields is skipped without shifting
// the others against their flags.
void NamedFlagsFromText(const QString& text, QStringList& names, QList<bool>& flags)
{
    names.clear();
    flags.clear();
    if (text.isEmpty())
        return;
    for (const QString& part : Split(text, '|')) {
        const QStringList p = Split(part, ';');
        if (p.size() != 2)
            continue;
        // Unescaped only after both splits: until then a ";" or "|" inside a name is still a code
        // and cannot be taken for a separator.
        names << IniUnescape(p[0]);
        flags << CIniFile::ToBool(p[1]);
    }
}

QString ColorsToText(const COBColor* colors, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << N(colors[i].ToInt());
    return parts.join(QLatin1Char('|'));
}

void ColorsFromText(const QString& text, COBColor* colors, int count)
{
    // A colour is a packing of four bytes: every int is one.
    const QStringList parts = Split(text, '|');
    // A shorter list leaves the remaining colours as they were, and entries past `count` are
    // ignored, so the array is never overrun.
    for (int i = 0; i < parts.size() && i < count; ++i)
        colors[i] = COBColor::FromInt(CIniFile::ToInt(parts[i], INT_MIN, INT_MAX));
}

QString IntsToText(const int* values, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << N(values[i]);
    return parts.join(QLatin1Char(';'));
}

// The number of entries has to match exactly, or the whole table stays as it was, because each
// value belongs to its position. Single values out of range are clamped, not refused.
void IntsFromText(const QString& text, int* values, int count, int min, int max)
{
    const QStringList parts = Split(text, ';');
    if (parts.size() != count)
        return;
    for (int i = 0; i < count; ++i)
        values[i] = CIniFile::ToInt(parts[i], min, max);
}

// One settings key. `write` returns the text after the "=", `read` takes it apart again. Both are
// plain function pointers, so the lambdas in the table cannot capture anything and work on the
// CIniFile they are given.
struct KeyHandler {
    const char* key;
    QString (*write)(const CIniFile&);
    // Only the "Language" reader sets `languageFound`; the other readers leave the parameter
    // unnamed.
    void (*read)(CIniFile&, const QString&, bool& languageFound);
};

// Every base key, in the order in which it is written.
const KeyHandler kKeys[] = {
    {"Language", [](const CIniFile&) { return N(COBTranslate::GetLanguage()); },
     [](CIniFile&, const QString& v, bool& found) {
         bool ok = false;
         const int language = v.toInt(&ok, 10);
         // A number outside the known languages is dropped while `found` stays false, which makes
         // ReadSettings choose the language from the system's locale.
         if (!ok || language < 0 || language >= COBTranslate::NB_LANGUAGES)
             return;
         COBTranslate::SetLanguage(language);
         found = true;
     }},
    {"Wizard",
     [](const CIniFile& f) {
         return QStringLiteral("%1|%2|%3|%4|%5")
             .arg(B(f.m_bWizardStart), B(f.m_bWizardDevices), B(f.m_bSearchUsb),
                  B(f.m_bSearchEthernet), B(f.m_bSearchWifi));
     },
     [](CIniFile& f, const QString& v, bool&) {
         // Older files have no Wi-Fi search flag.
         const QStringList p = Split(v, '|');
         if (p.size() != 5 && p.size() != 4)
             return;
         f.m_bWizardStart = CIniFile::ToBool(p[0]);
         f.m_bWizardDevices = CIniFile::ToBool(p[1]);
         f.m_bSearchUsb = CIniFile::ToBool(p[2]);
         f.m_bSearchEthernet = CIniFile::ToBool(p[3]);
         // A line of four fields leaves the Wi-Fi flag at the value it had before.
         if (p.size() == 5)
             f.m_bSearchWifi = CIniFile::ToBool(p[4]);
     }},
    {"NbUniverses", [](const CIniFile& f) { return N(f.m_iNbUniverses); },
     [](CIniFile& f, const QString& v, bool&) {
         // The show, the output thread and every interface size their buffers by it.
         f.m_iNbUniverses = CIniFile::ToInt(v, 1, CIniFile::MAX_UNIVERSES);
     }},
    {"LastShow",
     [](const CIniFile& f) {
         // The flag comes first, then the last show, then the recent shows, however many there
         // are. That is why the reader asks for at least two fields and not for a fixed number.
         QStringList p;
         p << B(f.m_bOpenLastShow) << IniEscape(f.m_strLastShow);
         for (const QString& s : f.lastShows)
             p << IniEscape(s);
         return p.join(QLatin1Char('|'));
     },
     [](CIniFile& f, const QString& v, bool&) {
         const QStringList p = Split(v, '|');
         if (p.size() < 2)
             return;
         f.m_bOpenLastShow = CIniFile::ToBool(p[0]);
         f.m_strLastShow = IniUnescape(p[1]);
         f.lastShows.clear();
         // The size of the list is tested, not the field index, so empty fields take no slot and a
         // longer line is cut at MAX_LAST_SHOWS.
         for (int i = 2; i < p.size() && f.lastShows.size() < CIniFile::MAX_LAST_SHOWS; ++i)
             if (!p[i].isEmpty())
                 f.lastShows << IniUnescape(p[i]);
     }},
    {"AutoSave", [](const CIniFile& f) { return B(f.bAutoSave); },
     [](CIniFile& f, const QString& v, bool&) { f.bAutoSave = CIniFile::ToBool(v); }},
    {"StayOnTop", [](const CIniFile& f) { return B(f.m_bStayOnTop); },
     [](CIniFile& f, const QString& v, bool&) { f.m_bStayOnTop = CIniFile::ToBool(v); }},
    {"Geometry", [](const CIniFile& f) { return CIniFile::RectToText(f.m_rcGeometry); },
     [](CIniFile& f, const QString& v, bool&) { CIniFile::TextToRect(v, f.m_rcGeometry); }},
    {"2DViewRender", [](const CIniFile& f) { return N(f.m_i2DViewRender); },
     [](CIniFile& f, const QString& v, bool&) {
         // The plan refreshes every value x 40 ms: 0 would refresh without pause.
         f.m_i2DViewRender = CIniFile::ToInt(v, 1, 4);
     }},
    {"ThemeFont", [](const CIniFile&) { return IniEscape(QGuiApplication::font().toString()); },
     [](CIniFile&, const QString& v, bool&) {
         // The description is tried on a local font first: when fromString fails, the
         // application's font is not touched.
         QFont font;
         if (font.fromString(IniUnescape(v)))
             QGuiApplication::setFont(font);
     }},
    {"IpConfig",
     [](const CIniFile& f) {
         return QStringList{IniEscape(f.m_strDevicesIp), IniEscape(f.m_strArtNetIp),
                            IniEscape(f.m_str3DLinkIp), IniEscape(f.m_strRemoteIp)}
             .join(QLatin1Char('|'));
     },
     [](CIniFile& f, const QString& v, bool&) {
         const QStringList p = Split(v, '|');
         if (p.size() != 4)
             return;
         f.m_strDevicesIp = IniUnescape(p[0]);
         f.m_strArtNetIp = IniUnescape(p[1]);
         f.m_str3DLinkIp = IniUnescape(p[2]);
         f.m_strRemoteIp = IniUnescape(p[3]);
     }},
    {"RemoteClients",
     [](const CIniFile& f) {
         QStringList clients;
         for (const QString& client : f.m_lstRemoteClients)
             clients << IniEscape(client);
         return B(f.m_bRemoteAllowList) + QLatin1Char('|') + clients.join(QLatin1Char(';'));
     },
     [](CIniFile& f, const QString& v, bool&) {
         const QStringList p = Split(v, '|');
         if (p.size() != 2)
             return;
         f.m_bRemoteAllowList = CIniFile::ToBool(p[0]);
         f.m_lstRemoteClients.clear();
         // With no clients the second field is empty and splits into one empty piece; skipping it
         // keeps a nameless client out of the list.
         for (const QString& client : Split(p[1], ';')) {
             if (!client.isEmpty())
                 f.m_lstRemoteClients << IniUnescape(client);
         }
     }},
    {"3DLinkPeer", [](const CIniFile& f) { return IniEscape(f.m_str3DLinkPeer); },
     [](CIniFile& f, const QString& v, bool&) { f.m_str3DLinkPeer = IniUnescape(v); }},
    {"FallbackBroadcast", [](const CIniFile& f) { return IniEscape(f.m_strFallbackBroadcast); },
     [](CIniFile& f, const QString& v, bool&) {
         // Only an IPv4 address can be broadcast to: an empty or unreadable value keeps the
         // default, so the links never lose their broadcast to a typing error.
         QHostAddress address;
         // setAddress takes IPv6 addresses as well, hence the second test. toString then stores
         // the plain form, without blanks that stood around the address in the file.
         const bool ok = address.setAddress(IniUnescape(v).trimmed())
                         && address.protocol() == QAbstractSocket::IPv4Protocol;
         f.m_strFallbackBroadcast = ok ? address.toString()
                                       : QString::fromLatin1(DEFAULT_FALLBACK_BROADCAST);
     }},
    {"ErrorRetryIp", [](const CIniFile& f) { return IniEscape(f.m_strErrorRetryIp); },
     [](CIniFile& f, const QString& v, bool&) { f.m_strErrorRetryIp = IniUnescape(v); }},
    {"ArtNetDefaultNode", [](const CIniFile& f) { return IniEscape(f.m_strArtNetDefaultNode); },
     [](CIniFile& f, const QString& v, bool&) { f.m_strArtNetDefaultNode = IniUnescape(v); }},
    {"UpdateUrl", [](const CIniFile& f) { return IniEscape(f.m_strUpdateUrl); },
     [](CIniFile& f, const QString& v, bool&) { f.m_strUpdateUrl = IniUnescape(v); }},
    {"NetworkConfig",
     [](const CIniFile& f) {
         // The order here is the index order of the reader below. A field that is added, removed
         // or moved must change in both, together with the count of 14 that the reader demands; a
         // line with another count is dropped whole.
         return QStringList{N(f.m_iWifiMode), IniEscape(f.m_strApName), B(f.m_bApPassword),
                            IniEscape(f.m_strApPassword), IniEscape(f.m_strApName2),
                            IniEscape(f.m_strApPassword2), IniEscape(f.m_strSsid),
                            IniEscape(f.m_strSsidPassword), N(f.m_ucSecurity), N(f.m_ucWepKey),
                            B(f.m_bDhcp), IniEscape(f.m_strIp), IniEscape(f.m_strMask),
                            IniEscape(f.m_strGateway)}
             .join(QLatin1Char('|'));
     },
     [](CIniFile& f, const QString& v, bool&) {
         const QStringList p = Split(v, '|');
         if (p.size() != 14)
             return;
         f.m_iWifiMode = CIniFile::ToInt(p[0], 0, 2);
         f.m_strApName = IniUnescape(p[1]);
         f.m_bApPassword = CIniFile::ToBool(p[2]);
         f.m_strApPassword = IniUnescape(p[3]);
         f.m_strApName2 = IniUnescape(p[4]);
         f.m_strApPassword2 = IniUnescape(p[5]);
         f.m_strSsid = IniUnescape(p[6]);
         f.m_strSsidPassword = IniUnescape(p[7]);
         // Clamped before the cast: 257 becomes 2 here, where the cast alone would keep the low
         // byte, 1.
         f.m_ucSecurity = static_cast<unsigned char>(CIniFile::ToInt(p[8], 0, 2));
         f.m_ucWepKey = static_cast<unsigned char>(CIniFile::ToInt(p[9], 1, 4));
         f.m_bDhcp = CIniFile::ToBool(p[10]);
         f.m_strIp = IniUnescape(p[11]);
         f.m_strMask = IniUnescape(p[12]);
         f.m_strGateway = IniUnescape(p[13]);
     }},
    {"SaTriggers", [](const CIniFile& f) { return B(f.bSaTriggers); },
     [](CIniFile& f, const QString& v, bool&) { f.bSaTriggers = CIniFile::ToBool(v); }},
    {"DmxMode", [](const CIniFile& f) { return N(f.m_iDmxMode); },
     [](CIniFile& f, const QString& v, bool&) { f.m_iDmxMode = CIniFile::ToChoice(v, 3, 0); }},
    {"ArtNetConfig",
     [](const CIniFile& f) {
         return QStringLiteral("%1|%2|%3|%4")
             .arg(N(f.m_iArtNetPeriod), B(f.m_bArtNetBroadcast), B(f.m_bManufacturerFrames),
                  B(f.m_bKeepNodeConfig));
     },
     [](CIniFile& f, const QString& v, bool&) {
         const QStringList p = Split(v, '|');
         if (p.size() != 4)
             return;
         // The periods the Art-Net page offers.
         f.m_iArtNetPeriod = CIniFile::ToInt(p[0], 25, 1000);
         f.m_bArtNetBroadcast = CIniFile::ToBool(p[1]);
         f.m_bManufacturerFrames = CIniFile::ToBool(p[2]);
         f.m_bKeepNodeConfig = CIniFile::ToBool(p[3]);
     }},
    {"ArtInConfig",
     [](const CIniFile& f) {
         // Only the universes of the ports in use are written. qBound keeps the number of entries
         // read from the table between 1 and its size, whatever the member holds.
         return QStringLiteral("%1|%2|%3|%4")
             .arg(B(f.m_bArtNetIn), N(f.m_iArtInSubNet), N(f.m_iArtInNbPorts),
                  IntsToText(f.m_aArtInUniverse, qBound(1, f.m_iArtInNbPorts, NB_ART_IN_PORTS)));
     },
     [](CIniFile& f, const QString& v, bool&) {
         const QStringList p = Split(v, '|');
         if (p.size() != 4)
             return;
         // These bounds reach one step past the valid values on either side, so that a wrong
         // number stays recognisable: 99 reads as 16 and is refused below, while a clamp to 15
         // would turn it into a real sub-net.
         const int subNet = CIniFile::ToInt(p[1], -1, 16);
         const int ports = CIniFile::ToInt(p[2], 0, NB_ART_IN_PORTS + 1);
         // The port count bounds the universe table.
         if (subNet < 0 || subNet > 15 || ports < 1 || ports > NB_ART_IN_PORTS)
             return;
         // The flag, sub-net and port count change only after both numbers have passed. The
         // universes are taken only if there are exactly `ports` of them: "1|0|2|0;1" sets two,
         // while "1|0|2|0" sets the port count and leaves the table as it was.
         f.m_bArtNetIn = CIniFile::ToBool(p[0]);
         f.m_iArtInSubNet = subNet;
         f.m_iArtInNbPorts = ports;
         // A port takes a universe of the show, or none (-1).
         IntsFromText(p[3], f.m_aArtInUniverse, ports, -1, CIniFile::MAX_UNIVERSES - 1);
     }},
    {"RecordConfig",
     [](const CIniFile& f) {
         return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
             .arg(N(f.m_iRecordPeriod), B(f.m_bRecordFade), B(f.m_bRecordAutoStart),
                  B(f.m_bRecordStopTime), N(f.m_iRecordSeconds), B(f.m_bRecordStopSteps),
                  N(f.m_iRecordSteps));
     },
     [](CIniFile& f, const QString& v, bool&) {
         const QStringList p = Split(v, '|');
         if (p.size() != 7)
             return;
         // The recorder's periods, its longest time and step count.
         f.m_iRecordPeriod = CIniFile::ToInt(p[0], 40, 60000);
         f.m_bRecordFade = CIniFile::ToBool(p[1]);
         f.m_bRecordAutoStart = CIniFile::ToBool(p[2]);
         f.m_bRecordStopTime = CIniFile::ToBool(p[3]);
         f.m_iRecordSeconds = CIniFile::ToInt(p[4], 0, 600);
         f.m_bRecordStopSteps = CIniFile::ToBool(p[5]);
         f.m_iRecordSteps = CIniFile::ToInt(p[6], 0, 1000);
     }},
    {"RecordRange",
     [](const CIniFile& f) {
         QStringList p;
         for (int u = 0; u < CIniFile::NB_RECORD_UNIVERSES; ++u)
             p << N(f.m_iRecordFirst[u]) + QLatin1Char(';') + N(f.m_iRecordLast[u]);
         return p.join(QLatin1Char('|'));
     },
     [](CIniFile& f, const QString& v, bool&) {
         const QStringList p = Split(v, '|');
         if (p.size() != CIniFile::NB_RECORD_UNIVERSES)
             return;
         // Each universe is judged alone: a bad pair keeps that universe's former range, and the
         // others are still read.
         for (int u = 0; u < p.size(); ++u) {
             const QStringList r = Split(p[u], ';');
             if (r.size() != 2)
                 continue;
             // Again one step of room on either side: "0;600" reads as 0 and 512, and the test
             // below drops the pair instead of shortening it to 511. Channels count from 0 here.
             const int first = CIniFile::ToInt(r[0], -1, NB_DMX_CHANNELS);
             const int last = CIniFile::ToInt(r[1], -1, NB_DMX_CHANNELS);
             // The recorder indexes universes with these.
             if (first < 0 || first > last || last >= NB_DMX_CHANNELS)
                 continue;
             f.m_iRecordFirst[u] = first;
             f.m_iRecordLast[u] = last;
         }
     }},
    {"MidiInConfig", [](const CIniFile& f) { return NamedFlagsToText(f.m_lstMidiIn, f.m_lstMidiInOn); },
     [](CIniFile& f, const QString& v, bool&) { NamedFlagsFromText(v, f.m_lstMidiIn, f.m_lstMidiInOn); }},
    {"MidiOutConfig", [](const CIniFile& f) { return NamedFlagsToText(f.m_lstMidiOut, f.m_lstMidiOutOn); },
     [](CIniFile& f, const QString& v, bool&) { NamedFlagsFromText(v, f.m_lstMidiOut, f.m_lstMidiOutOn); }},
    {"AudioConfig",
     [](const CIniFile& f) { return IniEscape(f.m_strAudioIn) + QLatin1Char('|') + IniEscape(f.m_strAudioOut); },
     [](CIniFile& f, const QString& v, bool&) {
         const QStringList p = Split(v, '|');
         if (p.size() != 2)
             return;
         f.m_strAudioIn = IniUnescape(p[0]);
         f.m_strAudioOut = IniUnescape(p[1]);
     }},
    {"DevicesOpen",
     [](const CIniFile& f) { return NamedFlagsToText(f.m_lstDevicesOpen, f.m_lstDevicesOpenOn); },
     [](CIniFile& f, const QString& v, bool&) {
         NamedFlagsFromText(v, f.m_lstDevicesOpen, f.m_lstDevicesOpenOn);
     }},
    {"DevicesConfig",
     [](const CIniFile& f) {
         QStringList p;
         for (const DeviceConfig& c : f.m_lstDevicesConfig)
             p << QStringList{N(c.nRoleA), N(c.nRoleB), N(c.iUniverseA), N(c.iUniverseB),
                              N(c.nChannelsA), N(c.nChannelsB), N(c.iSaUniverseA),
                              N(c.iSaUniverseB), B(c.bMerge)}
                      .join(QLatin1Char(';'));
         return p.join(QLatin1Char('|'));
     },
     [](CIniFile& f, const QString& v, bool&) {
         // Records belong to list positions: one malformed record voids the whole line.
         QList<DeviceConfig> list;
         // An empty value is a valid empty list. Without this test the split would give one empty
         // record, which fails the field count and would leave the old list in place.
         if (!v.isEmpty()) {
             for (const QString& part : Split(v, '|')) {
                 const QStringList r = Split(part, ';');
                 if (r.size() != 9)
                     return;
                 DeviceConfig c;
                 // Roles 0 to 2, universes -1 (none) to the last one, channels of one
                 // universe.
                 c.nRoleA = CIniFile::ToInt(r[0], 0, 2);
                 c.nRoleB = CIniFile::ToInt(r[1], 0, 2);
                 c.iUniverseA = CIniFile::ToInt(r[2], -1, CIniFile::MAX_UNIVERSES - 1);
                 c.iUniverseB = CIniFile::ToInt(r[3], -1, CIniFile::MAX_UNIVERSES - 1);
                 c.nChannelsA = CIniFile::ToInt(r[4], 0, NB_DMX_CHANNELS);
                 c.nChannelsB = CIniFile::ToInt(r[5], 0, NB_DMX_CHANNELS);
                 c.iSaUniverseA = CIniFile::ToInt(r[6], -1, CIniFile::MAX_UNIVERSES - 1);
                 c.iSaUniverseB = CIniFile::ToInt(r[7], -1, CIniFile::MAX_UNIVERSES - 1);
                 c.bMerge = CIniFile::ToBool(r[8]);
                 list << c;
             }
         }
         // The member is replaced only here, after the last record, so the early return above
         // leaves the former list complete.
         f.m_lstDevicesConfig = list;
     }},
    {"NbChannels", [](const CIniFile& f) { return N(f.m_iNbChannels); },
     [](CIniFile& f, const QString& v, bool&) { f.m_iNbChannels = CIniFile::ToInt(v, 32, NB_DMX_CHANNELS); }},
    {"NbDmxRows", [](const CIniFile& f) { return N(f.m_iNbDmxRows); },
     [](CIniFile& f, const QString& v, bool&) {
         // 0 opens the monitor with its 16 rows.
         f.m_iNbDmxRows = CIniFile::ToInt(v, 0, 16);
     }},
    {"BpmOpt",
     [](const CIniFile& f) {
         return QStringList{B(f.m_bBpmOn), B(f.m_bBpmWndShown), N(f.m_iBpmSource),
                            N(f.m_iBpmLow), N(f.m_iBpmHigh), N(f.m_iManualBpm),
                            N(f.m_iBeatPeriod), N(f.m_iBpmThreshold), N(f.m_iSoundLevel)}
             .join(QLatin1Char('|'));
     },
     [](CIniFile& f, const QString& v, bool&) {
         // The older form has no beat period.
         const QStringList p = Split(v, '|');
         if (p.size() != 9 && p.size() != 8)
             return;
         // Eight fields are the form without a beat period, in which the threshold and the sound
         // level sit one place lower, at 6 and 7 instead of 7 and 8. The beat period then keeps
         // its value.
         const bool old = p.size() == 8;
         f.m_bBpmOn = CIniFile::ToBool(p[0]);
         f.m_bBpmWndShown = CIniFile::ToBool(p[1]);
         // Tempos in beats a minute, the beat period in ms, the threshold in hundredths,
         // the sound level in the steps of the Audio page.
         f.m_iBpmSource = CIniFile::ToChoice(p[2], 4, 0);
         f.m_iBpmLow = CIniFile::ToInt(p[3], 0, MAX_BPM);
         f.m_iBpmHigh = CIniFile::ToInt(p[4], 0, MAX_BPM);
         f.m_iManualBpm = CIniFile::ToInt(p[5], 0, MAX_BPM);
         if (!old)
             f.m_iBeatPeriod = CIniFile::ToInt(p[6], 1, 60000);
         f.m_iBpmThreshold = CIniFile::ToInt(p[old ? 6 : 7], 0, 100);
         f.m_iSoundLevel = CIniFile::ToInt(p[old ? 7 : 8], -9, 9);
     }},
    {"BpmTriggers",
     [](const CIniFile& f) {
         // "#" parts the triggers, so the text of a trigger must not hold a bare one: the reader
         // would count more than four parts and drop all of them.
         QStringList p;
         for (const COBTrigger& t : f.m_bpmTriggers)
             p << t.WriteTrigger();
         return p.join(QLatin1Char('#'));
     },
     [](CIniFile& f, const QString& v, bool&) {
         QStringList p = Split(v, '#');
         if (p.size() != 4)
             return;
         for (int i = 0; i < 4; ++i)
             f.m_bpmTriggers[i].ReadTrigger(p[i]);
     }},
    {"ClrPresets", [](const CIniFile& f) { return ColorsToText(f.m_clrPresets, CIniFile::NB_CLR_PRESETS); },
     [](CIniFile& f, const QString& v, bool&) { ColorsFromText(v, f.m_clrPresets, CIniFile::NB_CLR_PRESETS); }},
    {"PosPresets",
     [](const CIniFile& f) {
         QStringList p;
         for (const QPoint& pt : f.m_posPresets)
             p << N(pt.x()) + QLatin1Char(';') + N(pt.y());
         return p.join(QLatin1Char('|'));
     },
     [](CIniFile& f, const QString& v, bool&) {
         const QStringList p = Split(v, '|');
         if (p.size() != CIniFile::NB_POS_PRESETS)
             return;
         // A malformed pair leaves only its own preset unchanged; the wrong number of pairs,
         // tested above, leaves all of them.
         for (int i = 0; i < p.size(); ++i) {
             const QStringList xy = Split(p[i], ';');
             if (xy.size() == 2)
                 f.m_posPresets[i] = QPoint(CIniFile::ToInt(xy[0], 0, 65535), CIniFile::ToInt(xy[1], 0, 65535));
         }
     }},
    {"OffsetPresets",
     [](const CIniFile& f) {
         // Three tables with "|" between them and ";" inside each, in the order pan, tilt,
         // reference, which the reader takes by index.
         return QStringList{IntsToText(f.m_iOffsetPan, CIniFile::NB_POS_PRESETS),
                            IntsToText(f.m_iOffsetTilt, CIniFile::NB_POS_PRESETS),
                            IntsToText(f.m_iOffsetRef, CIniFile::NB_POS_PRESETS)}
             .join(QLatin1Char('|'));
     },
     [](CIniFile& f, const QString& v, bool&) {
         const QStringList p = Split(v, '|');
         if (p.size() != 3)
             return;
         // Offsets of 16-bit pan and tilt, either way, from a 16-bit reference.
         IntsFromText(p[0], f.m_iOffsetPan, CIniFile::NB_POS_PRESETS, -65535, 65535);
         // Each table is checked for itself: one with the wrong number of entries stays as it was
         // while the other two are still read.
         IntsFromText(p[1], f.m_iOffsetTilt, CIniFile::NB_POS_PRESETS, -65535, 65535);
         IntsFromText(p[2], f.m_iOffsetRef, CIniFile::NB_POS_PRESETS, 0, 65535);
     }},
    {"PTPrecision", [](const CIniFile& f) { return N(f.m_iPTPrecision); },
     [](CIniFile& f, const QString& v, bool&) { f.m_iPTPrecision = CIniFile::ToInt(v, 1, 10); }},
    {"VideoConfig",
     [](const CIniFile& f) {
         return QStringLiteral("%1|%2|%3|%4|%5|%6")
             .arg(N(f.m_iVideoPeriod), B(f.m_bVideoSplit), B(f.m_bVideoStopLength),
                  N(f.m_iVideoLength), B(f.m_bVideoStopSteps), N(f.m_iVideoSteps));
     },
     [](CIniFile& f, const QString& v, bool&) {
         const QStringList p = Split(v, '|');
         if (p.size() != 6)
             return;
         f.m_iVideoPeriod = CIniFile::ToInt(p[0], 40, 60000);
         f.m_bVideoSplit = CIniFile::ToBool(p[1]);
         f.m_bVideoStopLength = CIniFile::ToBool(p[2]);
         f.m_iVideoLength = CIniFile::ToInt(p[3], 0, 600);
         f.m_bVideoStopSteps = CIniFile::ToBool(p[4]);
         f.m_iVideoSteps = CIniFile::ToInt(p[5], 0, 1000);
     }},
    {"WChanAuto", [](const CIniFile& f) { return N(f.m_ucWChanAuto); },
     [](CIniFile& f, const QString& v, bool&) { f.m_ucWChanAuto = CIniFile::ToBool(v) ? 1 : 0; }},
    {"SummerDates",
     [](const CIniFile& f) {
         QStringList p;
         for (int i = 0; i < CIniFile::NB_SUMMER_YEARS; ++i)
             p << f.m_summerStart[i].toString(QLatin1String(DATE_FORMAT)) + QLatin1Char(';')
                      + f.m_summerStop[i].toString(QLatin1String(DATE_FORMAT));
         return p.join(QLatin1Char('|'));
     },
     [](CIniFile& f, const QString& v, bool&) {
         const QStringList p = Split(v, '|');
         if (p.size() != CIniFile::NB_SUMMER_YEARS)
             return;
         for (int i = 0; i < p.size(); ++i) {
             const QStringList d = Split(p[i], ';');
             if (d.size() != 2)
                 continue;
             // fromString gives an invalid date for text that does not fit the format and for days
             // that do not exist, such as 2010-02-30.
             const QDate start = QDate::fromString(d[0], QLatin1String(DATE_FORMAT));
             const QDate stop = QDate::fromString(d[1], QLatin1String(DATE_FORMAT));
             // Start and stop are taken together or not at all, so a new start is not paired with
             // an old stop.
             if (start.isValid() && stop.isValid()) {
                 f.m_summerStart[i] = start;
                 f.m_summerStop[i] = stop;
             }
         }
     }},
    {"SaColors", [](const CIniFile& f) { return ColorsToText(f.m_saColors, CIniFile::NB_SA_COLORS); },
     [](CIniFile& f, const QString& v, bool&) { ColorsFromText(v, f.m_saColors, CIniFile::NB_SA_COLORS); }},
    {"SaModes",
     [](const CIniFile& f) {
         QStringList p;
         for (unsigned char m : f.m_ucSaModes)
             p << N(m);
         return p.join(QLatin1Char('|'));
     },
     [](CIniFile& f, const QString& v, bool&) {
         const QStringList p = Split(v, '|');
         if (p.size() != CIniFile::NB_SA_MODES)
             return;
         for (int i = 0; i < p.size(); ++i) {
             // The bounds let 255 through as well as the modes 0 to 5. A negative number reads as
             // -1 and fails the test, as do 6 to 254; the slot then keeps its mode while the rest
             // of the line is read.
             const int m = CIniFile::ToInt(p[i], -1, 255);
             if ((m >= 0 && m <= 5) || m == 255)
                 f.m_ucSaModes[i] = static_cast<unsigned char>(m);
         }
     }},
};

// Compares keys with their case, so "language" does not find "Language". The result points into
// the static table and stays valid; null means that the key is not one of the table's.
const KeyHandler* FindKey(const QString& key)
{
    for (const KeyHandler& h : kKeys)
        if (key == QLatin1String(h.key))
            return &h;
    return nullptr;
}

} // namespace

// The path and the font both come from the application object, which must exist before this runs.
// m_defaultFont has to be taken here because a "ThemeFont" line read later replaces the
// application's font.
CIniFile::CIniFile(const QString& name)
    : m_strFileName(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name),
      m_defaultFont(QGuiApplication::font())
{
    const auto& n = kNetworkDefaults;
    m_iWifiMode = n.wifiMode;
    m_strApName = QLatin1String(n.apName);
    m_bApPassword = n.apPassword;
    m_strApPassword = QLatin1String(n.apPass);
    m_strApName2 = QLatin1String(n.apName2);
    m_strApPassword2 = QLatin1String(n.apPass2);
    m_strSsid = QLatin1String(n.ssid);
    m_strSsidPassword = QLatin1String(n.ssidPass);
    m_ucSecurity = n.security;
    m_ucWepKey = n.wepKey;
    m_bDhcp = n.dhcp;
    m_strIp = QLatin1String(n.ip);
    m_strMask = QLatin1String(n.mask);
    m_strGateway = QLatin1String(n.gateway);

    // Port i starts on universe i.
    for (int i = 0; i < NB_ART_IN_PORTS; ++i)
        m_aArtInUniverse[i] = i;
    // The full range of a universe, channels 0 to 511, until a "RecordRange" line narrows it.
    for (int u = 0; u < NB_RECORD_UNIVERSES; ++u) {
        m_iRecordFirst[u] = 0;
        m_iRecordLast[u] = NB_DMX_CHANNELS - 1;
    }

    m_bpmTriggers[0].InitButton(true, false, true, false);
    m_bpmTriggers[1].InitButton(true, false, true, false);
    m_bpmTriggers[2].InitButton(false, true, true, false);
    // This constructor does not assign m_iBpmLow and m_iBpmHigh, so they need their initial values
    // from the class declaration before this call reads them.
    m_bpmTriggers[3].InitSlider(m_iBpmLow, m_iBpmHigh);

    for (COBColor& c : m_clrPresets)
        c = COBColor(255, 255, 255, 255);
    for (int i = 0; i < NB_POS_PRESETS; ++i)
        m_iOffsetPan[i] = m_iOffsetTilt[i] = m_iOffsetRef[i] = 0;
    for (int i = 0; i < NB_SUMMER_YEARS; ++i) {
        // Slot i starts with the year 2010 + i and the last Sundays of March and October, the
        // European change dates: slot 0 holds 28 March and 31 October 2010.
        m_summerStart[i] = LastSunday(2010 + i, 3);
        m_summerStop[i] = LastSunday(2010 + i, 10);
    }
    std::copy(kSaColors, kSaColors + NB_SA_COLORS, m_saColors);
    std::copy(kSaModes, kSaModes + NB_SA_MODES, m_ucSaModes);
}

// Splits at the first "=", so a value may contain more of them: "A=b=c" gives "A" and "b=c". A
// line without "=", or with nothing before it, is refused and leaves key and value untouched.
// Blanks are not trimmed, so "A =1" has the key "A " and finds no handler.
bool CIniFile::SplitLine(const QString& line, QString& key, QString& value)
{
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 1)
        return false;
    key = line.left(eq);
    value = line.mid(eq + 1);
    return true;
}

namespace {

// The decimal number of `text`; 0 when it is none. Digits past what 64 bits hold read as the
// largest number of their sign.
qint64 ParseNumber(const QString& text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    if (ok)
        return value;
    // toLongLong fails for text that is no number and also for a number that is too long. The rest
    // tells the two apart: after an optional sign, nothing but digits means too long.
    const QString t = text.trimmed();
    const int sign = t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')) ? 1 : 0;
    // An empty text or a sign alone has no digits. Returning here also makes sure that t[0] exists
    // further down.
    if (t.size() <= sign)
        return 0;
    // isDigit is true for the digits of other scripts too; the comparison with '9' leaves only the
    // ASCII ones.
    for (int i = sign; i < t.size(); ++i)
        if (!t[i].isDigit() || t[i].unicode() > '9')
            return 0;
    return t[0] == QLatin1Char('-') ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

} // namespace

// Clamps in 64 bits and narrows afterwards, so a huge number lands on the nearer bound and does
// not wrap: "99999999999" within 0 to 100 gives 100. Text that is no number counts as 0 and is
// clamped as well: "abc" within 25 to 1000 gives 25. Needs min <= max.
int CIniFile::ToInt(const QString& text, int min, int max)
{
    return int(qBound(qint64(min), ParseNumber(text), qint64(max)));
}

// For values that name a choice, where the nearest valid number would be a wrong answer. With
// count 3, "7" is clamped to 3, fails the test and gives the fallback; ToInt with 0 to 2 would
// have given 2. Text that is no number reads as 0 and so gives choice 0, not the fallback.
int CIniFile::ToChoice(const QString& text, int count, int fallback)
{
    const int value = ToInt(text, -1, count);
    return value >= 0 && value < count ? value : fallback;
}

// Only the number 1 is true: "0", "2", "true" and an empty text are all false.
bool CIniFile::ToBool(const QString& text)
{
    return ParseNumber(text) == 1;
}

// Stores the size and not the right and bottom edges, which in a QRect lie one less than left +
// width and top + height. RectFromParts expects the same four values in this order.
QString CIniFile::RectToText(const QRect& rect)
{
    return QStringLiteral("%1;%2;%3;%4").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height());
}

// The position may be negative, as on a screen to the left of the main one; width and height start
// at 0.
QRect CIniFile::RectFromParts(const QString& left, const QString& top, const QString& width, const QString& height)
{
    return QRect(ToInt(left, -MAX_WINDOW_COORD, MAX_WINDOW_COORD), ToInt(top, -MAX_WINDOW_COORD, MAX_WINDOW_COORD),
                 ToInt(width, 0, MAX_WINDOW_COORD), ToInt(height, 0, MAX_WINDOW_COORD));
}

// False leaves `rect` as it was, and the only cause is a wrong number of fields. Unreadable
// numbers do not fail: they read as 0.
bool CIniFile::TextToRect(const QString& text, QRect& rect)
{
    const QStringList p = Split(text, ';');
    if (p.size() != 4)
        return false;
    rect = RectFromParts(p[0], p[1], p[2], p[3]);
    return true;
}

// An empty list gives an empty text, which AppendList reads back as empty only with `emptyIsNone`
// set.
QString CIniFile::ListToText(const QList<int>& list)
{
    QStringList parts;
    for (int v : list)
        parts << N(v);
    return parts.join(QLatin1Char(';'));
}

void CIniFile::AppendList(const QString& text, QList<int>& list, bool emptyIsNone, int min, int max)
{
    // Without `emptyIsNone` an empty text is one piece that reads as 0 and is clamped: with min 1
    // it appends a 1. What the list already holds stays in front, so a caller who wants a fresh
    // list clears it first.
    if (emptyIsNone && text.isEmpty())
        return;
    for (const QString& piece : Split(text, ';'))
        list << ToInt(piece, min, max);
}

// True means that the key belongs to the table, even when its reader refused the value. False
// passes the line on to the program's own keys, so a bad value of a base key does not reach them.
bool CIniFile::ReadParams(QString& line, bool& languageFound)
{
    QString key, value;
    if (!SplitLine(line, key, value))
        return false;
    const KeyHandler* h = FindKey(key);
    if (!h)
        return false;
    h->read(*this, value, languageFound);
    return true;
}

void CIniFile::WriteParams(QTextStream& stream)
{
    // ReadSettings takes one line for one key, so a handler must not return a line end; IniEscape
    // turns those inside texts into codes.
    for (const KeyHandler& h : kKeys)
        stream << h.key << '=' << h.write(*this) << '\n';
}

void CIniFile::InitLanguage()
{
    COBTranslate::SetLanguage(COBTranslate::LanguageFromLocale(QLocale::system()));
}

// Reads channels counted from 1 into a list counted from 0: "1-3+10" appends 0, 1, 2 and 9. The
// list is not cleared, and order and duplicates stay as typed. Items that cannot be read are
// skipped without notice.
void CIniFile::GetChannels(const QString& text, QList<int>& channels)
{
    for (const QString& item : Split(text, '+')) {
        if (item.isEmpty())
            continue;
        // An item such as "-5" splits into an empty piece and "5"; the empty piece is no number,
        // so the item is dropped.
        const QStringList range = Split(item, '-');
        bool ok1 = false, ok2 = false;
        if (range.size() == 1) {
            const int n = range[0].toInt(&ok1, 10);
            if (ok1 && n >= 1 && n <= NB_DMX_CHANNELS)
                channels << n - 1;
        } else if (range.size() == 2) {
            const int a = range[0].toInt(&ok1, 10);
            const int b = range[1].toInt(&ok2, 10);
            // A range has to rise and lie within 1 to 512 as a whole: "500-600" adds nothing, not
            // even the part that would fit, and neither does "7-3".
            if (ok1 && ok2 && a >= 1 && a < b && b <= NB_DMX_CHANNELS)
                for (int c = a; c <= b; ++c)
                    channels << c - 1;
        }
    }
}

// The reverse of GetChannels: 0, 1, 2, 9 gives "1-3+10". The list is not sorted first, so only
// neighbours that rise by one join into a range: 2, 1, 0 gives "3+2+1". An empty list gives an
// empty text.
void CIniFile::SetChannels(QString& text, const QList<int>& channels)
{
    QStringList items;
    for (int i = 0; i < channels.size();) {
        int j = i;
        // Moves j to the last channel of the run that starts at i; a single channel leaves j equal
        // to i.
        while (j + 1 < channels.size() && channels[j + 1] == channels[j] + 1)
            ++j;
        if (j > i)
            items << QStringLiteral("%1-%2").arg(channels[i] + 1).arg(channels[j] + 1);
        else
            items << N(channels[i] + 1);
        // The loop header has no step of its own: this jump past the run is what moves it on and
        // ends it.
        i = j + 1;
    }
    text = items.join(QLatin1Char('+'));
}

bool CIniFile::MustOpenDevice(const QString& serial) const
{
    const int i = m_lstDevicesOpen.indexOf(serial);
    // A device that the settings do not list is opened; only a stored flag of 0 keeps one closed.
    if (i < 0)
        return true;
    // Covers a flag list that is shorter than the names: a missing flag counts as open.
    return i < m_lstDevicesOpenOn.size() ? m_lstDevicesOpenOn[i] : true;
}

// False means that the file could not be opened; the members then keep their values and the
// language comes from the system. Lines that cannot be used do not make it false.
bool CIniFile::ReadSettings(const std::function<void(const QString& line)>& ownLine)
{
    QFile file(m_strFileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        InitLanguage();
        return false;
    }
    QTextStream in(&file);
    // Has to match WriteSettings and come before the first read; otherwise the stream decodes by
    // the system's locale, and names with accents would come back changed.
    in.setCodec("UTF-8");
    bool languageFound = false;
    while (!in.atEnd()) {
        QString line = in.readLine();
        // A carriage return left at the end would become part of the line's last field.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // `ownLine` gets every line the table does not take, blank and malformed ones included, so
        // it must sort those out itself. It is tested first because calling an empty std::function
        // throws.
        if (!ReadParams(line, languageFound) && ownLine)
            ownLine(line);
    }
    // Decided only after the last line, since the "Language" line may stand anywhere in the file.
    if (!languageFound)
        InitLanguage();
    return true;
}

// Builds the complete text in memory and hands it to the saving function in one piece, whose
// result and `error` go to the caller. The program's own keys follow the base keys.
bool CIniFile::WriteSettings(const std::function<void(QTextStream& stream)>& ownKeys, QString* error)
{
    QByteArray data;
    QTextStream out(&data);
    out.setCodec("UTF-8");
    // Without a byte order mark the file begins directly with its first key.
    out.setGenerateByteOrderMark(false);
    WriteParams(out);
    if (ownKeys)
        ownKeys(out);
    // The stream buffers what it is given and is still alive during the save, so without the flush
    // `data` could lack its end.
    out.flush();
    // The file holds network pass phrases and lock passwords.
    return OBSaveFileSafely(m_strFileName, data, true, error);
}

// The newest show stands last. False means that `file` already was the newest and nothing changed.
// From A, B, C, D, adding B gives A, C, D, B, and adding E gives B, C, D, E.
bool CIniFile::AddLastShow(const QString& file)
{
    if (!lastShows.isEmpty() && lastShows.last() == file)
        return false;
    // Taken out first, so that a show opened again moves to the end and is not listed twice.
    lastShows.removeAll(file);
    lastShows.append(file);
    // Four, not MAX_LAST_SHOWS: the file menu shows four; the fifth slot only reads back.
    while (lastShows.size() > 4)
        lastShows.removeFirst();
    return true;
}

bool CIniFile::WriteSettingsAtClose(const std::function<void(QTextStream& stream)>& ownKeys, QString* error)
{
    // The open show becomes the last show just before writing. When the host reports no current
    // file, m_strLastShow keeps its earlier value and that is what gets written.
    QString current;
    if (MainWndHost().GetCurrentFile(current))
        m_strLastShow = current;
    return WriteSettings(ownKeys, error);
}

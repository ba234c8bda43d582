#ifndef INIFILE_H
#define INIFILE_H

#include "frame/IniEscape.h"
#include "frame/NetDefaults.h"
#include "frame/OBColor.h"
#include "frame/OBTrigger.h"

#include <QDate>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;

// Stored port configuration of one interface, by its position in the device manager's list.
struct DeviceConfig {
    int nRoleA = 0;         // 0 unset, 1 input, 2 output
    int nRoleB = 0;
    int iUniverseA = -1;    // show universe, 0-based
    int iUniverseB = -1;
    int nChannelsA = 0;     // input channel counts
    int nChannelsB = 0;
    int iSaUniverseA = -1;  // stand-alone universes
    int iSaUniverseB = -1;
    bool bMerge = false;
};

// The settings base shared by the programs' settings classes. The file is UTF-8, one
// "key=value" line per key; the derived class reads and writes its own keys after these.
class CIniFile
{
public:
    enum { NB_RECORD_UNIVERSES = 128, NB_CLR_PRESETS = 16, NB_POS_PRESETS = 10,
           NB_SA_COLORS = 8, NB_SA_MODES = 6, NB_SUMMER_YEARS = 16, MAX_LAST_SHOWS = 5 };
    // The most universes "NbUniverses" may ask for, the largest count the options offer:
    // the per-universe settings exist for this many. A larger count read is held to it.
    enum { MAX_UNIVERSES = NB_RECORD_UNIVERSES };

    // The file is `name` in the executable's folder.
    explicit CIniFile(const QString& name);

    // One settings line: true when its key is a base key (its value is then taken when
    // well formed). Sets `languageFound` when it took a language; never clears it.
    bool ReadParams(QString& line, bool& languageFound);
    // Every base key as "key=value\n".
    void WriteParams(QTextStream& stream);
    // Language of the system locale.
    void InitLanguage();

    // "1+3-5+512" -> 0-based channels; items outside 1..512 and reversed ranges are dropped.
    static void GetChannels(const QString& text, QList<int>& channels);
    // 0-based channels -> "1+3-5+512".
    static void SetChannels(QString& text, const QList<int>& channels);

    // True when the serial is not in "DevicesOpen", else its stored open choice.
    bool MustOpenDevice(const QString& serial) const;

    // Reads the file: base lines go to ReadParams, the others to `ownLine`. Chooses the
    // language from the locale when the file is missing or names none. False when the
    // file cannot be opened.
    bool ReadSettings(const std::function<void(const QString& line)>& ownLine);
    // Writes the base keys, then `ownKeys`, to a temporary file that replaces the old one
    // only when every byte was written; the file is readable by its owner only.
    bool WriteSettings(const std::function<void(QTextStream& stream)>& ownKeys,
                       QString* error = nullptr);
    // The write of a settings class at the program's close: the main window's project
    // becomes the last show, then WriteSettings. False when the file could not be written
    // (the old one stays), with the reason in `error`.
    bool WriteSettingsAtClose(const std::function<void(QTextStream& stream)>& ownKeys, QString* error);

    // Helpers of the value conventions shared with the derived classes.
    // Splits at the first "="; false without "=" or with "=" first.
    static bool SplitLine(const QString& line, QString& key, QString& value);
    // Every number a settings file holds is read here, with the range its users can take:
    // decimal, 0 when not a number, then held to [min, max] (a number past what an int
    // holds reads as the bound on its side), so that no user computes with a number the
    // file made up.
    static int ToInt(const QString& text, int min, int max);
    // A mode among `count` (0 .. count-1): a number outside them is no choice of the user's
    // and reads as `fallback`, the default, rather than the nearest mode.
    static int ToChoice(const QString& text, int count, int fallback);
    // True only for exactly 1.
    static bool ToBool(const QString& text);
    // "left;top;width;height", each held to what a screen can show (MAX_WINDOW_COORD, and
    // sizes from 0), so right and bottom never overflow.
    static QString RectToText(const QRect& rect);
    static bool TextToRect(const QString& text, QRect& rect);
    static QRect RectFromParts(const QString& left, const QString& top, const QString& width, const QString& height);
    enum { MAX_WINDOW_COORD = 65535 };
    // "1;2;3", empty for an empty list.
    static QString ListToText(const QList<int>& list);
    // Appends each ";" piece of `text` as an int in [min, max]. An empty text appends one
    // 0 (held to the range), or nothing with `emptyIsNone` (how an empty list reads back).
    static void AppendList(const QString& text, QList<int>& list, bool emptyIsNone, int min, int max);

    // Settings file path and last project.
    QString m_strFileName;
    QString m_strLastShow;
    bool m_bOpenLastShow = false;
    QStringList lastShows;              // oldest first
    // Makes `file` the newest of the last four projects (an earlier place of it dropped);
    // false when it already was the newest and nothing changed.
    bool AddLastShow(const QString& file);

    // "Wizard"
    bool m_bWizardStart = true;
    bool m_bWizardDevices = true;
    bool m_bSearchUsb = false;
    bool m_bSearchEthernet = false;
    bool m_bSearchWifi = false;

    int m_iNbUniverses = 4;
    bool bAutoSave = false;
    bool m_bStayOnTop = false;
    QRect m_rcGeometry;                 // null: none
    int m_i2DViewRender = 1;            // x 40 ms
    QFont m_defaultFont;                // the application font at construction (not saved)

    // "IpConfig": the address each service goes by; "127.0.0.1" keeps it on this machine
    // (bound to loopback), any other binds every interface.
    QString m_strDevicesIp;
    QString m_strArtNetIp;
    QString m_str3DLinkIp;
    QString m_strRemoteIp;
    // "3DLinkPeer": the visualiser the 3D link talks to; it answers nobody else.
    QString m_str3DLinkPeer = QStringLiteral("127.0.0.1");
    // "FallbackBroadcast": where Art-Net, the phone/tablet server and the interface search
    // broadcast when the address they are bound to is on no interface of this machine.
    QString m_strFallbackBroadcast = QString::fromLatin1(DEFAULT_FALLBACK_BROADCAST);
    // "ErrorRetryIp": the address a service binds when the user retries it from its error
    // indicator.
    QString m_strErrorRetryIp = QStringLiteral("192.168.0.1");
    // "ArtNetDefaultNode": the address of the virtual node that a project's node text without
    // enough fields stands for, and that the virtual-node dialog offers.
    QString m_strArtNetDefaultNode = QStringLiteral("2.0.0.11");
    // "UpdateUrl": the folder the update package is fetched from.
    QString m_strUpdateUrl = QStringLiteral("https://example.org/update/");
    // Not saved: a service must bind again.
    bool m_bArtNetReconnect = false;
    bool m_b3DLinkReconnect = false;
    bool m_bRemoteReconnect = false;
    // "RemoteClients": when on, the phone/tablet server serves these addresses only.
    bool m_bRemoteAllowList = false;
    QStringList m_lstRemoteClients;

    // "NetworkConfig": network set-up of Wi-Fi and Ethernet interfaces.
    int m_iWifiMode;                    // 0 access point, 2 infrastructure
    QString m_strApName;
    bool m_bApPassword;
    QString m_strApPassword;
    QString m_strApName2;
    QString m_strApPassword2;
    QString m_strSsid;
    QString m_strSsidPassword;
    unsigned char m_ucSecurity;         // 0 none, 1 WEP, 2 WPA
    unsigned char m_ucWepKey;           // 1..4
    bool m_bDhcp;
    QString m_strIp;
    QString m_strMask;
    QString m_strGateway;

    unsigned char bSaTriggers = 0;
    unsigned char bDmxInTriggers = 0;   // not saved: DMX-in learning
    QRect m_rcTriggerDlg;               // not saved: where the trigger dialogs last closed
    bool m_bEnableDmx = true;           // not saved: the editors' DMX toggle (edit levels reach the output)
    bool bErrors[5] = {false, false, false, false, false};  // not saved: error indicators
    int m_iDmxMode = 0;                 // 0 interfaces, 1 Art-Net, 2 both

    // "ArtNetConfig"
    int m_iArtNetPeriod = 25;
    bool m_bArtNetBroadcast = false;
    bool m_bManufacturerFrames = false;
    bool m_bKeepNodeConfig = false;

    // "ArtInConfig"
    bool m_bArtNetIn = false;
    int m_iArtInSubNet = 0;
    int m_iArtInNbPorts = 1;
    int m_aArtInUniverse[16];

    // "RecordConfig" and the recorded channel range per universe ("RecordRange").
    int m_iRecordPeriod = 40;
    bool m_bRecordFade = false;
    bool m_bRecordAutoStart = false;
    bool m_bRecordStopTime = false;
    int m_iRecordSeconds = 60;
    bool m_bRecordStopSteps = false;
    int m_iRecordSteps = 100;
    int m_iRecordFirst[NB_RECORD_UNIVERSES];
    int m_iRecordLast[NB_RECORD_UNIVERSES];

    // "MidiInConfig", "MidiOutConfig": port names with parallel enabled flags.
    QStringList m_lstMidiIn;
    QList<bool> m_lstMidiInOn;
    QStringList m_lstMidiOut;
    QList<bool> m_lstMidiOutOn;

    // "AudioConfig"
    QString m_strAudioIn;
    QString m_strAudioOut;

    // "DevicesOpen": serial texts with parallel open choices.
    QStringList m_lstDevicesOpen;
    QList<bool> m_lstDevicesOpenOn;
    // "DevicesConfig"
    QList<DeviceConfig> m_lstDevicesConfig;

    int m_iNbChannels = 64;
    int m_iNbDmxRows = 16;

    // "BpmOpt"
    bool m_bBpmOn = false;
    bool m_bBpmWndShown = false;
    int m_iBpmSource = 0;               // 0 auto, 1 threshold, 2 manual frequency, 3 manual beats
    int m_iBpmLow = 0;
    int m_iBpmHigh = 200;
    int m_iManualBpm = 60;
    int m_iBeatPeriod = 1000;           // ms
    int m_iBpmThreshold = 50;           // x 100
    int m_iSoundLevel = 0;              // -9..9
    // "BpmTriggers": on/off, tap, beat, manual frequency.
    COBTrigger m_bpmTriggers[4];

    COBColor m_clrPresets[NB_CLR_PRESETS];          // "ClrPresets"
    QPoint m_posPresets[NB_POS_PRESETS];            // "PosPresets": 16-bit pan (x) and tilt (y)
    int m_iOffsetPan[NB_POS_PRESETS];               // "OffsetPresets"
    int m_iOffsetTilt[NB_POS_PRESETS];
    int m_iOffsetRef[NB_POS_PRESETS];
    int m_iPTPrecision = 8;

    // "VideoConfig"
    int m_iVideoPeriod = 40;
    bool m_bVideoSplit = true;
    bool m_bVideoStopLength = false;
    int m_iVideoLength = 60;
    bool m_bVideoStopSteps = false;
    int m_iVideoSteps = 100;

    unsigned char m_ucWChanAuto = 0;                // "WChanAuto" (eWChanMode)

    // "SummerDates": entry i is the year 2010 + i.
    QDate m_summerStart[NB_SUMMER_YEARS];
    QDate m_summerStop[NB_SUMMER_YEARS];
    COBColor m_saColors[NB_SA_COLORS];              // "SaColors"
    unsigned char m_ucSaModes[NB_SA_MODES];         // "SaModes": 0 Scenes .. 5 Zones, 255 empty
};

// The settings object of the running program (set by the main window).
extern CIniFile* pIniFile;

#endif

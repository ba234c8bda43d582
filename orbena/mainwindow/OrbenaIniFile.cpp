#include "mainwindow/OrbenaIniFile.h"

#include <algorithm>
#include <iterator>

#include <QStringList>
#include <QTextStream>

#include "frame/OBKeyMap.h"
#include "frame/OBOem.h"
#include "frame/OBPassword.h"

namespace orbena {

namespace {

QString B(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }
QString N(int v) { return QString::number(v); }

QString FlagsToText(const bool* flags, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << B(flags[i]);
    return parts.join(QLatin1Char('|'));
}

enum eOwnKey { KEY_LOCK_CLOSE, KEY_PLAY_STEPS, KEY_DISPLAY_PERCENT, KEY_FLOATING_PRESETS, KEY_SPS_START,
               KEY_LIVE_BOARD, KEY_LIVE_OPTIONS, KEY_LIVE_START, KEY_LIVE_TRIGGERS, KEY_LIVE_BACK,
               KEY_SCENE_COLUMNS, KEY_PROGRAM_COLUMNS, NB_OWN_KEYS };

// The own keys in the order in which they are written, with the separator of their parts
// and how many there are (0: the value is one part). A line with another count is ignored,
// except that a lock line may carry more: an older version wrote its password as typed,
// and one holding "|" spread over several parts.
const struct {
    const char* name;
    char separator;
    int parts;
    bool passwordParts;
} kOwnKeys[NB_OWN_KEYS] = {
    {"LockClose", '|', 2, true},       {"PlaySteps", 0, 0, false},
    {"DisplayPercent", 0, 0, false},   {"FloatingPresets", '|', 5, false},
    {"SPSStart", 0, 0, false},         {"LiveBoard", '|', 4, true},
    {"LiveOptions", '|', 7, false},    {"LiveStart", '|', 3, false},
    {"LiveTriggers", '#', COrbenaIniFile::NB_LIVE_TRIGGERS, false},
    {"LiveBack", '|', 6, false},
    {"SceColumns", '|', COrbenaIniFile::NB_TABLE_COLUMNS, false},
    {"PrgColumns", '|', COrbenaIniFile::NB_TABLE_COLUMNS, false},
};

// Past the most buttons a live board's panel holds.
const int MAX_LIVE_POSITION = 1000000;

// The live buttons' default keys, Blackout to Pause.
const char* const kLiveKeys[] = {"B", "W", "N", "P"};

} // namespace

COrbenaIniFile::COrbenaIniFile()
    : CIniFile(_OEM_APP_NAME_ + QStringLiteral(".ini")),
      m_strEffectsFile(CDefaultEffectSlots::ProgramFile())
{
    m_trigLive[LIVE_BLACKOUT].InitButton(false, true, true, false);
    m_trigLive[LIVE_FULL_WHITE].InitButton(false, true, true, false);
    m_trigLive[LIVE_NEXT].InitButton(true, false, true, false);
    m_trigLive[LIVE_PAUSE].InitButton(false, true, true, false);
    m_trigLive[LIVE_DIMMER].InitSlider(0, 100);
    m_trigLive[LIVE_SPEED].InitSlider(0, 100);
    std::fill(m_bSceneColumns, m_bSceneColumns + NB_TABLE_COLUMNS, true);
    std::fill(m_bProgramColumns, m_bProgramColumns + NB_TABLE_COLUMNS, true);
}

void COrbenaIniFile::Read()
{
    // Before the file, so that a stored binding replaces them.
    for (int i = 0; i < int(std::size(kLiveKeys)); ++i) {
        const QString name = QLatin1String(kLiveKeys[i]);
        m_trigLive[i].nKey = GetKeyCode(name);
        m_trigLive[i].strShortCut = name;
    }
    const bool read = ReadSettings([this](const QString& line) { ReadLine(line); });
    // The lines took the last password of each key as it stands: only that one is hashed,
    // however many lines the file repeats.
    m_strQuitHash = OBStoredPasswordHash(m_strQuitHash, m_iPasswordIterations);
    m_strBoardHash = OBStoredPasswordHash(m_strBoardHash, m_iPasswordIterations);
    // The colour control's white-auto choice lasts one run.
    m_ucWChanAuto = 0;
    if (read)
        m_defaultEffects.ReadEffects(m_strEffectsFile);
}

bool COrbenaIniFile::Write(QString* error)
{
    if (!WriteSettingsAtClose([this](QTextStream& stream) { WriteKeys(stream); }, error))
        return false;
    m_defaultEffects.WriteEffects(m_strEffectsFile);
    return true;
}

void COrbenaIniFile::ReadLine(const QString& line)
{
    QString key, value;
    if (!SplitLine(line, key, value))
        return;
    int index = 0;
    while (index < NB_OWN_KEYS && key != QLatin1String(kOwnKeys[index].name))
        ++index;
    if (index == NB_OWN_KEYS)
        return;
    const auto& own = kOwnKeys[index];
    const QStringList p = own.separator ? value.split(QLatin1Char(own.separator)) : QStringList{value};
    if (own.parts && (own.passwordParts ? p.size() < own.parts : p.size() != own.parts))
        return;
    // The password of a lock line: the parts from `first` that it spreads over.
    auto password = [&p, &own](int first) {
        return p.mid(first, p.size() - own.parts + 1).join(QLatin1Char('|'));
    };
    switch (index) {
    case KEY_LOCK_CLOSE:
        // The flag is always the last part. Hashed once the file is read (Read).
        m_strQuitHash = password(0);
        m_bLockClose = ToBool(p.last());
        break;
    case KEY_PLAY_STEPS:
        m_bPlaySteps = ToBool(value);
        break;
    case KEY_DISPLAY_PERCENT:
        m_bDisplayPercent = ToBool(value);
        break;
    case KEY_FLOATING_PRESETS:
        m_bFloatingPresets = ToBool(p[0]);
        m_rcFloatingPresets = RectFromParts(p[1], p[2], p[3], p[4]);
        break;
    case KEY_SPS_START:
        // Manually, with the program, with the live board.
        m_iSpsStart = ToChoice(value, 3, 0);
        break;
    case KEY_LIVE_BOARD:
        m_bLiveBoardOnTop = ToBool(p[0]);
        m_bLiveBoardAtStart = ToBool(p[1]);
        m_bLiveBoardLock = ToBool(p[2]);
        // The password is always the rest.
        m_strBoardHash = password(3);
        break;
    case KEY_LIVE_OPTIONS:
        m_bLiveColor = ToBool(p[0]);
        m_bLiveBar = ToBool(p[1]);
        m_bLiveBpm = ToBool(p[2]);
        m_bLiveDimmer = ToBool(p[3]);
        m_bLiveSpeed = ToBool(p[4]);
        m_bLiveInfo = ToBool(p[5]);
        // Default, small, big.
        m_iLiveButtonSize = ToChoice(p[6], 3, 0);
        break;
    case KEY_LIVE_START:
        m_iLiveStartMode = ToChoice(p[0], 3, 0);
        // An empty list is written as an empty part: a 0 read from it would restart the
        // live board at position 0. A position is a button's, -1 where none played.
        AppendList(p[1], m_aLiveScenes, true, -1, MAX_LIVE_POSITION);
        AppendList(p[2], m_aLivePrograms, true, -1, MAX_LIVE_POSITION);
        break;
    case KEY_LIVE_TRIGGERS:
        for (int i = 0; i < NB_LIVE_TRIGGERS; ++i) {
            QString part = p[i];
            m_trigLive[i].ReadTrigger(part);
        }
        break;
    case KEY_LIVE_BACK:
        m_bSceneBack = ToBool(p[0]);
        m_strSceneBack = IniUnescape(p[1]);
        // Stretch, adjust, centre.
        m_iSceneBackMode = ToChoice(p[2], 3, 0);
        m_bProgramBack = ToBool(p[3]);
        m_strProgramBack = IniUnescape(p[4]);
        m_iProgramBackMode = ToChoice(p[5], 3, 0);
        break;
    case KEY_SCENE_COLUMNS:
    case KEY_PROGRAM_COLUMNS: {
        bool* columns = index == KEY_SCENE_COLUMNS ? m_bSceneColumns : m_bProgramColumns;
        for (int i = 0; i < NB_TABLE_COLUMNS; ++i)
            columns[i] = ToBool(p[i]);
        break;
    }
    }
}

void COrbenaIniFile::WriteKeys(QTextStream& stream) const
{
    QString values[NB_OWN_KEYS];
    values[KEY_LOCK_CLOSE] = m_strQuitHash + QLatin1Char('|') + B(m_bLockClose);
    values[KEY_PLAY_STEPS] = B(m_bPlaySteps);
    values[KEY_DISPLAY_PERCENT] = B(m_bDisplayPercent);
    values[KEY_FLOATING_PRESETS] = QStringList{B(m_bFloatingPresets), N(m_rcFloatingPresets.left()),
                                               N(m_rcFloatingPresets.top()), N(m_rcFloatingPresets.width()),
                                               N(m_rcFloatingPresets.height())}
                                       .join(QLatin1Char('|'));
    values[KEY_SPS_START] = N(m_iSpsStart);
    values[KEY_LIVE_BOARD] = QStringList{B(m_bLiveBoardOnTop), B(m_bLiveBoardAtStart), B(m_bLiveBoardLock),
                                         m_strBoardHash}
                                 .join(QLatin1Char('|'));
    values[KEY_LIVE_OPTIONS] = QStringList{B(m_bLiveColor), B(m_bLiveBar),  B(m_bLiveBpm),      B(m_bLiveDimmer),
                                           B(m_bLiveSpeed), B(m_bLiveInfo), N(m_iLiveButtonSize)}
                                   .join(QLatin1Char('|'));
    values[KEY_LIVE_START] = QStringList{N(m_iLiveStartMode), ListToText(m_aLiveScenes), ListToText(m_aLivePrograms)}
                                 .join(QLatin1Char('|'));
    QStringList triggers;
    for (const COBTrigger& trigger : m_trigLive)
        triggers << trigger.WriteTrigger();
    values[KEY_LIVE_TRIGGERS] = triggers.join(QLatin1Char('#'));
    values[KEY_LIVE_BACK] = QStringList{B(m_bSceneBack),   IniEscape(m_strSceneBack),   N(m_iSceneBackMode),
                                        B(m_bProgramBack), IniEscape(m_strProgramBack), N(m_iProgramBackMode)}
                                .join(QLatin1Char('|'));
    values[KEY_SCENE_COLUMNS] = FlagsToText(m_bSceneColumns, NB_TABLE_COLUMNS);
    values[KEY_PROGRAM_COLUMNS] = FlagsToText(m_bProgramColumns, NB_TABLE_COLUMNS);
    for (int i = 0; i < NB_OWN_KEYS; ++i)
        stream << kOwnKeys[i].name << '=' << values[i] << '\n';
}

COrbenaIniFile* OrbenaSettings()
{
    return pIniFile && GetSoftwareType() == SOFT_ORBENA ? static_cast<COrbenaIniFile*>(pIniFile) : nullptr;
}

} // namespace orbena

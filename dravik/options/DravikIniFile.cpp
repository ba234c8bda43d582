/*
 * Moves the program's settings between the members of one object and a text file with one
 * key=value line per key. The constructor sets the defaults and gathers the trigger bindings into
 * five lists; Read then overwrites what the file's lines supply, through ReadLine, and Write puts
 * everything back through WriteKeys. Reading and writing share the key order of kOwnKeys and the
 * order of the lists, so a change to one side needs the same change on the other. The default
 * effects go to a file of their own, after the settings.
 */
#include "options/DravikIniFile.h"

#include <algorithm>

#include <QStringList>
#include <QTextStream>

#include "frame/OBOem.h"
#include "frame/OBPassword.h"

namespace {

// Selects the arguments with which InitBinding sets up a trigger; LEVEL is the one kind that also
// gets a slider.
enum eBindingKind { ONE_SHOT, HELD, PLAY, LEVEL };

void InitBinding(COBTrigger& trigger, eBindingKind kind)
{
    switch (kind) {
    case ONE_SHOT: trigger.InitButton(true, false, true, false); break;
    case HELD: trigger.InitButton(false, true, true, false); break;
    case PLAY: trigger.InitButton(false, false, true, false); break;
    case LEVEL:
        // A fader binding carries the one-shot offers and a level starting at 100.
        trigger.InitButton(true, false, true, false);
        trigger.InitSlider(0, 100);
        break;
    }
}

QString B(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }
QString N(int v) { return QString::number(v); }

// The own keys in the order in which they are written.
const char* const kOwnKeys[] = {"StartScenes",    "Sound",           "RS232",         "TriggerWnd",
                                "LiveOptWnd",     "WindowParams",    "ToolWndsParams", "SubGroupsParams",
                                "OffsetParams",   "LockOptions",     "ReleaseTriggers", "LiveTriggers",
                                "CmdTriggers",    "FadingTriggers",  "TimelineTriggers"};
// Positions in kOwnKeys, so both must change together. From KEY_FIRST_TRIGGERS (10) on, the keys
// stand for the trigger lists: 15 - 10 = 5 keys for the five groups built in the constructor.
enum { KEY_START_SCENES, KEY_SOUND, KEY_RS232, KEY_TRIGGER_WND, KEY_LIVE_OPT, KEY_WINDOW, KEY_TOOL_WNDS,
       KEY_SUB_GROUPS, KEY_OFFSET, KEY_LOCK, KEY_FIRST_TRIGGERS, NB_OWN_KEYS = 15 };
const int kNbTimelineBindings = 5;
const int kNbMtcParts = 3;
// The fastest serial rate a port is set to, and the most pages a project holds.
const int MAX_BAUD_RATE = 4000000;
const int MAX_PAGES = 1000;

} // namespace

CDravikIniFile::CDravikIniFile()
    : CIniFile(_OEM_APP_NAME_ + QStringLiteral(".ini")),
      m_strEffectsFile(CDefaultEffectSlots::ProgramFile())
{
    std::fill(m_bLock, m_bLock + NB_LOCKS, false);
    std::fill(m_bUnlocked, m_bUnlocked + NB_LOCKS + 1, false);

    const struct {
        COBTrigger* trigger;
        // The order of the groups is that of the trigger keys, and the order within a group is
        // that of the parts in its line. Moving an entry would make existing files load into the
        // wrong bindings.
        eBindingKind kind;
    } groups[][6] = {
        {{&m_trigReleaseScenes, ONE_SHOT}, {&m_trigReleaseEffects, ONE_SHOT}, {&m_trigReleaseLive, ONE_SHOT},
         {&m_trigReleaseCommands, ONE_SHOT}, {&m_trigReleaseAll, ONE_SHOT}, {&m_trigDmxMute, HELD}},
        {{&m_trigLiveBlackout, HELD}, {&m_trigLiveFullWhite, HELD}, {&m_trigLivePause, HELD},
         {&m_trigLiveDimmer, LEVEL}, {&m_trigLiveSpeed, LEVEL}, {&m_trigLivePhasing, LEVEL}},
        {{&m_trigCmdBlackout, HELD}, {&m_trigCmdFullWhite, HELD}, {&m_trigCmdNext, ONE_SHOT},
         {&m_trigCmdPause, HELD}, {&m_trigCmdDimmer, LEVEL}, {&m_trigCmdSpeed, LEVEL}},
        {{&m_trigFadePlay, PLAY}, {&m_trigFadeStop, ONE_SHOT}, {&m_trigFadeCursor, LEVEL}},
        {{&m_trigTimeLinePlay, PLAY}, {&m_trigTimeLineStop, ONE_SHOT}, {&m_trigTimeLineGo, ONE_SHOT},
         {&m_trigTimeLinePrevious, ONE_SHOT}, {&m_trigTimeLineNext, ONE_SHOT}},
    };
    for (const auto& group : groups) {
        QList<COBTrigger*> list;
        for (const auto& binding : group) {
            // Groups of fewer than six are padded with null entries by the initialiser, so the
            // first null ends the group.
            if (!binding.trigger)
                break;
            InitBinding(*binding.trigger, binding.kind);
            // The lists hold the addresses of this object's own members: ReadTrigger on a list
            // entry changes the member itself.
            list << binding.trigger;
        }
        m_aTriggerLists << list;
    }
    // Both play bindings start on the space bar; key code and shortcut text are set as a pair.
    for (COBTrigger* play : {&m_trigFadePlay, &m_trigTimeLinePlay}) {
        play->nKey = Qt::Key_Space;
        play->strShortCut = QStringLiteral("Space");
    }
}

void CDravikIniFile::Read()
{
    const bool read = ReadSettings([this](const QString& line) { ReadLine(line); });
    // The lines took the last password as it stands: only that one is hashed, however many
    // lines the file repeats.
    m_strLockHash = OBStoredPasswordHash(m_strLockHash, m_iPasswordIterations);
    // Without settings the effects file is not read either.
    if (!read)
        return;
    m_defaultEffects.ReadEffects(m_strEffectsFile);
}

bool CDravikIniFile::Write(QString* error)
{
    // A failed write of the settings returns before the effects file is touched.
    if (!WriteSettingsAtClose([this](QTextStream& stream) { WriteKeys(stream); }, error))
        return false;
    m_defaultEffects.WriteEffects(m_strEffectsFile);
    return true;
}

bool CDravikIniFile::CheckLockPassword(const QString& answer) const
{
    return OBCheckPassword(answer, m_strLockHash);
}

void CDravikIniFile::SetLockPassword(const QString& password)
{
    // Only the hash is kept, and it reaches the file with the next Write.
    m_strLockHash = OBHashPassword(password, m_iPasswordIterations);
}

// Takes over one line of the file. A line with the wrong number of parts is dropped whole, so its
// members keep their earlier values; when a key comes twice, the later valid line wins.
void CDravikIniFile::ReadLine(const QString& line)
{
    QString key, value;
    if (!SplitLine(line, key, value))
        return;
    // A key that is not in the table leaves index at NB_OWN_KEYS, which has a case of its own
    // below.
    int index = 0;
    while (index < NB_OWN_KEYS && key != QLatin1String(kOwnKeys[index]))
        ++index;
    // Trigger lines are separated by "#", the offset line by ";" and the others by "|". WriteKeys
    // must join with the same characters.
    const QStringList p = value.split(QLatin1Char(index >= KEY_FIRST_TRIGGERS ? '#' : index == KEY_OFFSET ? ';' : '|'));
    switch (index) {
    case KEY_START_SCENES:
        m_bStartScenes = ToBool(value);
        break;
    case KEY_SOUND:
        // The count is checked before any part is used: "1|80" gives sound on and volume 80, while
        // "1" alone changes nothing.
        if (p.size() != 2)
            return;
        m_bSoundOn = ToBool(p[0]);
        m_iVolume = ToInt(p[1], 0, 100);
        break;
    case KEY_RS232:
        if (p.size() != 4)
            return;
        // What a serial port can be set to: the serial link takes only the rate.
        m_iBaudRate = ToInt(p[0], 0, MAX_BAUD_RATE);
        m_iDataBits = ToInt(p[1], 5, 8);
        m_iParity = ToInt(p[2], 0, 4);
        m_iStopBits = ToInt(p[3], 0, 2);
        break;
    case KEY_TRIGGER_WND:
        m_bTriggerDlgAutoClose = ToBool(value);
        break;
    case KEY_LIVE_OPT:
        if (p.size() != 2)
            return;
        m_iLiveOptHeight = ToInt(p[0], -1, MAX_WINDOW_COORD);
        m_bLiveOptOnTop = ToBool(p[1]);
        break;
    case KEY_WINDOW:
        if (p.size() != 9)
            return;
        // A page tab of the most a project holds; tool windows 0 to 4.
        m_iCurPage = ToInt(p[0], 0, MAX_PAGES);
        m_iCurToolWnd = ToChoice(p[1], NB_TOOL_WNDS, 0);
        m_bPageTabs = ToBool(p[2]);
        m_bFixturesTabs = ToBool(p[3]);
        m_bTimeLineTabs = ToBool(p[4]);
        m_bLiveBoard = ToBool(p[5]);
        m_bVertSplit = ToBool(p[6]);
        // The split sizes are taken only for the split layout, not for the live board.
        if (!m_bLiveBoard) {
            AppendList(p[7], m_aHorzSplitSizes, false, -1, MAX_WINDOW_COORD);
            AppendList(p[8], m_aVertSplitSizes, false, -1, MAX_WINDOW_COORD);
        }
        break;
    case KEY_TOOL_WNDS:
        if (p.size() != NB_TOOL_WNDS)
            return;
        for (int i = 0; i < NB_TOOL_WNDS; ++i)
            TextToRect(p[i], m_rcToolWnd[i]);
        break;
    case KEY_SUB_GROUPS:
        if (p.size() != 4)
            return;
        // Hidden, docked, floating.
        m_iSubGroupsMode = ToChoice(p[0], 3, 0);
        m_bSubGroupsRelease = ToBool(p[1]);
        AppendList(p[2], m_aSubGroupsSizes, false, -1, MAX_WINDOW_COORD);
        TextToRect(p[3], m_rcSubGroupsDlg);
        break;
    case KEY_OFFSET:
        TextToRect(value, m_rcOffsetWnd);
        break;
    case KEY_LOCK: {
        // At least one password part, which may be empty, plus the flags.
        if (p.size() < NB_LOCKS + 1)
            return;
        // Older files wrote the password as typed: one holding "|" spreads over several
        // parts, the twelve flags are always the last ones.
        const int nPasswordParts = p.size() - NB_LOCKS;
        const QString stored = p.mid(0, nPasswordParts).join(QLatin1Char('|'));
        for (int i = 0; i < NB_LOCKS; ++i)
            m_bLock[i] = ToBool(p[nPasswordParts + i]);
        // Hashed once the file is read (Read).
        m_strLockHash = stored;
        break;
    }
    // Unknown key: ignored. It must be caught here, as the default branch would take it for a
    // sixth trigger list.
    case NB_OWN_KEYS:
        break;
    // The trigger keys, index 10 to 14, become lists 0 to 4.
    default: {
        const int group = index - KEY_FIRST_TRIGGERS;
        QList<COBTrigger*>& list = m_aTriggerLists[group];
        const bool timeline = index == NB_OWN_KEYS - 1;
        // The time line's line carries three more parts after its five bindings, so it must have
        // 8; the other lines need exactly one part per binding.
        if (p.size() != list.size() + (timeline ? kNbMtcParts : 0))
            return;
        for (int i = 0; i < list.size(); ++i) {
            // A copy of the part, since p is const.
            QString part = p[i];
            list[i]->ReadTrigger(part);
        }
        if (timeline) {
            m_bMtcIn = ToBool(p[kNbTimelineBindings]);
            m_bMtcOut = ToBool(p[kNbTimelineBindings + 1]);
            // 24, 25 or 30 frames a second.
            m_iMtcRate = ToChoice(p[kNbTimelineBindings + 2], 3, 1);
        }
        break;
    }
    }
}

// Collects one value per key and writes them all at the end. The values are matched to the keys by
// position alone, so they have to be added in the order of kOwnKeys.
void CDravikIniFile::WriteKeys(QTextStream& stream) const
{
    QStringList values;
    values << B(m_bStartScenes);
    values << B(m_bSoundOn) + QLatin1Char('|') + N(m_iVolume);
    values << QStringList{N(m_iBaudRate), N(m_iDataBits), N(m_iParity), N(m_iStopBits)}.join(QLatin1Char('|'));
    values << B(m_bTriggerDlgAutoClose);
    values << N(m_iLiveOptHeight) + QLatin1Char('|') + B(m_bLiveOptOnTop);
    values << QStringList{N(m_iCurPage), N(m_iCurToolWnd), B(m_bPageTabs), B(m_bFixturesTabs),
                          B(m_bTimeLineTabs), B(m_bLiveBoard), B(m_bVertSplit),
                          ListToText(m_aHorzSplitSizes), ListToText(m_aVertSplitSizes)}
                  .join(QLatin1Char('|'));
    QStringList rects;
    for (const QRect& rc : m_rcToolWnd)
        rects << RectToText(rc);
    values << rects.join(QLatin1Char('|'));
    values << QStringList{N(m_iSubGroupsMode), B(m_bSubGroupsRelease), ListToText(m_aSubGroupsSizes),
                          RectToText(m_rcSubGroupsDlg)}
                  .join(QLatin1Char('|'));
    values << RectToText(m_rcOffsetWnd);
    // The password comes first and the flags last, as ReadLine counts the flags from the end.
    QStringList lock{m_strLockHash};
    for (bool locked : m_bLock)
        lock << B(locked);
    values << lock.join(QLatin1Char('|'));
    // Adds the last five values, one per trigger list, in the order in which the constructor built
    // them.
    for (int group = 0; group < m_aTriggerLists.size(); ++group) {
        QStringList bindings;
        for (const COBTrigger* trigger : m_aTriggerLists[group])
            bindings << trigger->WriteTrigger();
        // The last list is the time line's; its three extra parts follow the bindings, where
        // ReadLine looks for them.
        if (group == m_aTriggerLists.size() - 1)
            bindings << B(m_bMtcIn) << B(m_bMtcOut) << N(m_iMtcRate);
        values << bindings.join(QLatin1Char('#'));
    }
    // Relies on ten plain values and five trigger lines having been added: with fewer than
    // NB_OWN_KEYS, values[i] would run past the end.
    for (int i = 0; i < NB_OWN_KEYS; ++i)
        stream << kOwnKeys[i] << '=' << values[i] << '\n';
}

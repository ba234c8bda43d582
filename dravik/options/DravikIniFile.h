#ifndef DRAVIKINIFILE_H
#define DRAVIKINIFILE_H

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

#include "effects/DefaultEffectSlots.h"
#include "frame/IniFile.h"
#include "frame/OBPassword.h"
#include "frame/OBTrigger.h"

// Dravik's settings: the base keys plus Dravik's own (playback and sound options, serial
// port, window layout, user lock, the 26 global command bindings, MIDI time code), and the
// default effect of each effect type, kept in a second file beside the settings file.
// Read once at start and written once at a successful close; windows change the fields in
// between.
class CDravikIniFile : public CIniFile
{
public:
    enum { NB_TOOL_WNDS = 5, NB_LOCKS = 12, NB_EFFECT_SLOTS = CDefaultEffectSlots::NB_SLOTS };

    CDravikIniFile();
    // The binding lists point into the object.
    CDravikIniFile(const CDravikIniFile&) = delete;
    CDravikIniFile& operator=(const CDravikIniFile&) = delete;

    // The settings file, then (only when it could be opened) the default-effects file.
    // A missing file leaves every default and takes the language from the locale.
    void Read();
    // Takes the main window's project as the last show, writes the settings file and, only
    // when that succeeded, the default-effects file. A failed write keeps the old files and
    // answers false with the reason in `error`, for the main window to tell at close.
    bool Write(QString* error = nullptr);

    // The user lock. The password is kept only as a salted hash.
    bool IsLockSet() const { return !m_strLockHash.isEmpty(); }
    // True when `answer` is the lock password (false while there is none).
    bool CheckLockPassword(const QString& answer) const;
    // A new lock password; an empty one switches the lock off.
    void SetLockPassword(const QString& password);
    // The iterations of a new password's hash (typed, or a plain one of an older file read).
    // Not a setting: every stored hash carries its own count.
    int m_iPasswordIterations = OB_PASSWORD_ITERATIONS;

    // The default effects (CDefaultEffectSlots), kept in m_strEffectsFile.
    CEffect* GetDefaultEffect(int type) const { return m_defaultEffects.GetDefaultEffect(type); }
    void SetDefaultEffect(int type, CEffect* effect) { m_defaultEffects.SetDefaultEffect(type, effect); }

    bool m_bStartScenes = true;         // "StartScenes": restart the buttons that were playing
    bool m_bSoundOn = true;             // "Sound"
    int m_iVolume = 100;                // 0..100
    int m_iBaudRate = 9600;             // "RS232": kept for the serial link
    int m_iDataBits = 8;
    int m_iParity = 0;
    int m_iStopBits = 0;
    bool m_bTriggerDlgAutoClose = false; // "TriggerWnd"
    int m_iLiveOptHeight = -1;          // "LiveOptWnd": -1 until first closed
    bool m_bLiveOptOnTop = false;

    // "WindowParams"
    int m_iCurPage = 0;                 // taken at start only when 1..pages
    int m_iCurToolWnd = 0;              // 0 presets, 1 faders, 2 live commands, 3 fade, 4 time line
    bool m_bPageTabs = true;
    bool m_bFixturesTabs = true;
    bool m_bTimeLineTabs = true;
    bool m_bLiveBoard = false;
    bool m_bVertSplit = true;
    QList<int> m_aHorzSplitSizes;
    QList<int> m_aVertSplitSizes;

    QRect m_rcToolWnd[NB_TOOL_WNDS];    // "ToolWndsParams": floating geometry, null when docked

    // "SubGroupsParams"
    int m_iSubGroupsMode = 0;           // 0 hidden, 1 docked, 2 floating dialog
    bool m_bSubGroupsRelease = true;
    QList<int> m_aSubGroupsSizes;
    QRect m_rcSubGroupsDlg;

    QRect m_rcOffsetWnd;                // "OffsetParams"

    // "LockOptions" parts 2..13: the lock of action classes 1..12 (index 0 is class 1).
    bool m_bLock[NB_LOCKS];

    // The 26 global command bindings ("ReleaseTriggers" .. "TimelineTriggers").
    COBTrigger m_trigReleaseScenes;
    COBTrigger m_trigReleaseEffects;
    COBTrigger m_trigReleaseLive;
    COBTrigger m_trigReleaseCommands;
    COBTrigger m_trigReleaseAll;
    COBTrigger m_trigDmxMute;
    COBTrigger m_trigLiveBlackout;      // of a playing scene, evaluated by the pages
    COBTrigger m_trigLiveFullWhite;
    COBTrigger m_trigLivePause;
    COBTrigger m_trigLiveDimmer;
    COBTrigger m_trigLiveSpeed;
    COBTrigger m_trigLivePhasing;
    COBTrigger m_trigCmdBlackout;       // common ones, evaluated by the live commands
    COBTrigger m_trigCmdFullWhite;
    COBTrigger m_trigCmdNext;
    COBTrigger m_trigCmdPause;
    COBTrigger m_trigCmdDimmer;
    COBTrigger m_trigCmdSpeed;
    COBTrigger m_trigFadePlay;
    COBTrigger m_trigFadeStop;
    COBTrigger m_trigFadeCursor;
    COBTrigger m_trigTimeLinePlay;
    COBTrigger m_trigTimeLineStop;
    COBTrigger m_trigTimeLineGo;
    COBTrigger m_trigTimeLinePrevious;
    COBTrigger m_trigTimeLineNext;

    // "TimelineTriggers" parts 6..8: MIDI time code.
    bool m_bMtcIn = false;
    bool m_bMtcOut = false;
    int m_iMtcRate = 1;                 // 0 24 fps, 1 25 fps, 2 30 fps

    // Kept for the run only.
    bool m_bEditDmxPrev = true;         // m_bEnableDmx before its last toggle
    int m_iTriggerDlgTab = 1;
    QRect m_rcPatchDlg;
    QRect m_rcBpmWnd;
    QRect m_rcAssignIdsDlg;
    QRect m_rcFixturesPosDlg;
    QList<int> m_aEditSceneSizes;
    QByteArray m_baEditSceneHeader;
    int m_iSubGroupsLastMode = 0;       // 1 docked, 2 dialog
    bool m_bUnlocked[NB_LOCKS + 1];     // by action class 1..12, unlocked for this run
    // The bindings by group (Release, Live, Cmd, Fading, Timeline); they own nothing.
    QList<QList<COBTrigger*>> m_aTriggerLists;
    QString m_strEffectsFile;

private:
    void ReadLine(const QString& line);
    void WriteKeys(QTextStream& stream) const;

    // Salted hash of the lock password (OBPassword.h), empty while the lock is off.
    QString m_strLockHash;
    CDefaultEffectSlots m_defaultEffects;
};

#endif

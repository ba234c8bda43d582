#ifndef ORBENAINIFILE_H
#define ORBENAINIFILE_H

#include <QList>
#include <QRect>
#include <QString>

#include "effects/DefaultEffectSlots.h"
#include "frame/IniFile.h"
#include "frame/OBPassword.h"
#include "frame/OBTrigger.h"

class QTextStream;

namespace orbena {

// Orbena's settings: the base keys plus Orbena's own (quit lock, steps and percent display,
// floating presets, phone-server start, the live board's options, triggers and backgrounds,
// the table columns), and the default effect of each effect type, kept in a second file
// beside the program. Read once at start and written once at a successful close; windows
// change the fields in between.
class COrbenaIniFile : public CIniFile
{
public:
    enum { NB_LIVE_TRIGGERS = 6, NB_TABLE_COLUMNS = 7, NB_EFFECT_SLOTS = CDefaultEffectSlots::NB_SLOTS };
    // The live triggers, in their stored order.
    enum eLiveTrigger { LIVE_BLACKOUT, LIVE_FULL_WHITE, LIVE_NEXT, LIVE_PAUSE, LIVE_DIMMER, LIVE_SPEED };

    COrbenaIniFile();
    COrbenaIniFile(const COrbenaIniFile&) = delete;
    COrbenaIniFile& operator=(const COrbenaIniFile&) = delete;

    // Gives the four live buttons their default keys, reads the settings file, then (only
    // when it could be opened) the default-effects file. A missing file leaves every default
    // and takes the language from the locale. The white-auto flag never outlives a run.
    void Read();
    // Takes the main window's project as the last show, writes the settings file and, only
    // when that succeeded, the default-effects file. A failed write keeps the old files and
    // answers false with the reason in `error`, for the main window to tell at close.
    bool Write(QString* error = nullptr);

    // The two passwords are kept only as salted hashes; an empty one means no password.
    // The quit lock ("LockClose").
    bool HasQuitPassword() const { return !m_strQuitHash.isEmpty(); }
    // True when `answer` is the quit password (false while there is none).
    bool CheckQuitPassword(const QString& answer) const { return OBCheckPassword(answer, m_strQuitHash); }
    // A new quit password; an empty one removes it.
    void SetQuitPassword(const QString& password) { m_strQuitHash = OBHashPassword(password, m_iPasswordIterations); }
    // Closing asks for the password: the lock is on and a password is set.
    bool AsksQuitPassword() const { return m_bLockClose && HasQuitPassword(); }
    // The live board's lock ("LiveBoard"), the same way.
    bool HasBoardPassword() const { return !m_strBoardHash.isEmpty(); }
    bool CheckBoardPassword(const QString& answer) const { return OBCheckPassword(answer, m_strBoardHash); }
    void SetBoardPassword(const QString& password) { m_strBoardHash = OBHashPassword(password, m_iPasswordIterations); }
    bool AsksBoardPassword() const { return m_bLiveBoardLock && HasBoardPassword(); }
    // The iterations of a new password's hash (typed, or a plain one of an older file read).
    // Not a setting: every stored hash carries its own count.
    int m_iPasswordIterations = OB_PASSWORD_ITERATIONS;

    // The default effects (CDefaultEffectSlots), kept in m_strEffectsFile.
    CEffect* GetDefaultEffect(int type) const { return m_defaultEffects.GetDefaultEffect(type); }
    void SetDefaultEffect(int type, CEffect* effect) { m_defaultEffects.SetDefaultEffect(type, effect); }

    bool m_bLockClose = false;              // "LockClose" part 2 (part 1 is the password)
    bool m_bPlaySteps = false;              // "PlaySteps": the steps table follows playing
    bool m_bDisplayPercent = false;         // "DisplayPercent": levels as 0..100
    bool m_bFloatingPresets = false;        // "FloatingPresets" part 1
    // Kept for the run only.
    QRect m_rcPatchDlg;
    QRect m_rcScenePropDlg;
    QRect m_rcAssignIdsDlg;
    QRect m_rcFixturesPosDlg;
    QRect m_rcFloatingPresets;              // "FloatingPresets" parts 2..5: left, top, width, height
    int m_iSpsStart = 0;                    // "SPSStart": 0 by hand, 1 at start, 2 with the live board

    // "LiveBoard" (part 4 is the password)
    bool m_bLiveBoardOnTop = true;
    bool m_bLiveBoardAtStart = false;
    bool m_bLiveBoardLock = false;

    // "LiveOptions": the tools the live board shows, and its button size.
    bool m_bLiveColor = true;
    bool m_bLiveBar = true;
    bool m_bLiveBpm = true;
    bool m_bLiveDimmer = true;
    bool m_bLiveSpeed = true;
    bool m_bLiveInfo = true;
    int m_iLiveButtonSize = 0;              // eLiveButtonSize

    // "LiveStart"
    int m_iLiveStartMode = 0;               // 0 default, 1 the first scene, 2 the last scenes
    QList<int> m_aLiveScenes;               // per area panel the first playing position, -1 none
    QList<int> m_aLivePrograms;             // the programs panel's playing positions

    // "LiveBack": the scene buttons', then the program buttons' background picture.
    bool m_bSceneBack = false;
    QString m_strSceneBack;
    int m_iSceneBackMode = 0;               // 0 stretch, 1 adjust, 2 centre
    bool m_bProgramBack = false;
    QString m_strProgramBack;
    int m_iProgramBackMode = 0;

    COBTrigger m_trigLive[NB_LIVE_TRIGGERS]; // "LiveTriggers", by eLiveTrigger

    QString m_strEffectsFile;               // not saved: the application folder's ".eff"

    bool m_bSceneColumns[NB_TABLE_COLUMNS];     // "SceColumns"
    bool m_bProgramColumns[NB_TABLE_COLUMNS];   // "PrgColumns"

private:
    void ReadLine(const QString& line);
    void WriteKeys(QTextStream& stream) const;

    // Salted hashes (OBPassword.h), empty while there is no password.
    QString m_strQuitHash;
    QString m_strBoardHash;
    CDefaultEffectSlots m_defaultEffects;
};

// The settings object in place as Orbena's own: null when there is none or another
// program's kind is set (whose settings would be read as the wrong class).
COrbenaIniFile* OrbenaSettings();

} // namespace orbena

#endif

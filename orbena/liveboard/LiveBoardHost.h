#ifndef ORBENA_LIVEBOARDHOST_H
#define ORBENA_LIVEBOARDHOST_H

#include <QDialog>

#include <memory>

class CBeatDetector;
class QWidget;

namespace orbena {

class CScene;
class COrbenaIniFile;

// What the live board and its panels ask of Orbena's main window. Every call has a harmless
// default, so the panels and their tests run without a main window: LiveBoardHost() hands
// out a do-nothing host while none is set. The main window sets pLiveBoardHost when it is
// built and clears it when destroyed.
class ILiveBoardHost
{
public:
    virtual ~ILiveBoardHost() = default;

    // The dialog that learns the next MIDI, DMX-input or stand-alone event (input goes to it
    // first while it is open); null: none is open.
    virtual void SetLearnDialog(QDialog* dialog) {}
    // The scene properties dialog of `scene` over `parent`, not shown yet; null when none can
    // be made, which the caller takes as cancelled.
    virtual std::unique_ptr<QDialog> CreateSceneKeyDlg(CScene* scene, QWidget* parent) { return nullptr; }
    // Orbena's settings; null: none, and the board reads the defaults.
    virtual COrbenaIniFile* Settings() { return nullptr; }

    // The beat: the main window's detector (null: none), its tempo refresh after a manual
    // change (with true the slider follows), one beat now, and whether beat input is there.
    virtual CBeatDetector* BeatDetector() { return nullptr; }
    virtual void UpdateManualBPMFrequency(bool slider) {}
    virtual void NewBeat() {}
    virtual bool BeatInputAvailable() const { return false; }

    // The save question over `parent`; true when the program may go on closing.
    virtual bool MaybeSave(QWidget* parent) { return true; }
    // The board has closed: the main window shows itself again.
    virtual void CloseLiveWnd() {}
    // The board ended the program after its own lock: the main window closes without
    // asking its quit lock again.
    virtual void QuitProgram() {}

    // The DMX levels monitor: whether it is shown (the main window's flag, which the tool
    // bar toggles and sets); re-made over `parent` (null: the main window) with its geometry kept,
    // so it stays above whichever window is shown; shown over `parent`, made first when
    // there is none; closed and deleted.
    virtual bool DmxLevelsShown() const { return false; }
    virtual void SetDmxLevelsShown(bool shown) {}
    virtual void MoveDmxLevels(QWidget* parent) {}
    virtual void ShowDmxLevels(QWidget* parent) {}
    virtual void CloseDmxLevels() {}
};

// The main window, or null before it exists.
extern ILiveBoardHost* pLiveBoardHost;

// The main window, or a host whose every call does nothing while none is set.
ILiveBoardHost& LiveBoardHost();

// Orbena's settings as the host hands them over; default settings while it has none, so a
// panel built without a main window reads the defaults.
COrbenaIniFile& LiveSettings();

// Which of the live dimmer and speed changed last (true: the dimmer): the "+" and "-" keys
// step that one.
extern bool g_bCursorArea;

} // namespace orbena

#endif

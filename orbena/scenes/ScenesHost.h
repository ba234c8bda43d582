#ifndef ORBENA_SCENESHOST_H
#define ORBENA_SCENESHOST_H

#include <QList>

#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace orbena {

class CScene;
class CScenesWnd;

// What a scenes or programs table records when it starts a drag: the drop reads it instead
// of the dragged data. Kind 0 none, 1 a scene, 2 a program; area -1 for the programs.
struct SDragRecord
{
    enum { NONE = 0, SCENE = 1, PROGRAM = 2 };
    int kind = NONE;
    int area = -1;
    int index = -1;
    void Reset()
    {
        kind = NONE;
        area = -1;
        index = -1;
    }
};

// What the scenes windows ask of the main window; Orbena implements it and publishes it as
// `pScenesHost`, tests hand in a recording one.
class IScenesHost
{
public:
    virtual ~IScenesHost() = default;
    // The drag record the scenes and programs tables share.
    virtual SDragRecord& DragRecord() = 0;
    // The dialog that takes the input events while it is open (null: none).
    virtual void SetLearnDialog(QDialog* dialog) = 0;
    virtual void StartRecording() = 0;
    virtual void StopRecording() = 0;
    // The DMX thread reports the recording's progress only while this is set.
    virtual void SetRecordDialogShown(bool shown) = 0;
    // Some open interface has a port taking DMX input.
    virtual bool HasDmxInput() const = 0;
    // The list of interfaces is not empty.
    virtual bool HasInterfaces() const = 0;
    // The area's steps window shows the show's current scene.
    virtual void ShowSteps(int area) = 0;
    // The scenes window of an area, to take a dragged scene out of its list; false when
    // the area has none or it refused.
    virtual bool RemoveAreaScene(int area, int index) = 0;
    // The programs window takes the program out of its list without deleting it.
    virtual bool RemoveProgram(int index) = 0;
    // The main window recomputes the active channels it shows.
    virtual void UpdateActivChannels() {}
    // The effects window follows the programs window's selection.
    virtual void UpdateEffectsSelection() {}
    // The import of an interface's stand-alone memory: an area's tab shown, an area added
    // at tab `index`, and the scenes window of an area (null: none).
    virtual void SelectArea(int area) {}
    virtual void AddArea(int index) {}
    virtual CScenesWnd* AreaScenesWnd(int area) { return nullptr; }
};

extern IScenesHost* pScenesHost;

// The dialogs the scenes window opens through the main window, which fills them (tests
// fill them too); one left empty answers "cancelled".
struct SScenesDialogs
{
    // The scene properties dialog on a scene; null: none opened.
    std::function<QDialog*(CScene*, QWidget*)> sceneKey;
};

SScenesDialogs& ScenesDialogs();

} // namespace orbena

#endif

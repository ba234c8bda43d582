#ifndef ORBENA_FIXTURESHOST_H
#define ORBENA_FIXTURESHOST_H

class QRect;

namespace orbena {

// What the fixtures window asks of the main window and of the windows beside it. The main
// window hands itself in when it builds the fixtures window; tests hand in recording ones.
class IFixturesHost
{
public:
    virtual ~IFixturesHost() = default;

    // An effect editor is open: it owns the selection and the levels meanwhile.
    virtual bool IsEffectEditorOpen() const = 0;
    // The level windows rebuild from the show after fixtures went.
    virtual void UpdatePresetsWnd() = 0;
    virtual void UpdateDmxChannelsWnd() = 0;
    // The 3D visualiser takes the new patch.
    virtual void Send3DPatch() = 0;
    // Where the tool dialogs last closed, kept in the settings.
    virtual QRect& AssignIdsRect() = 0;
    virtual QRect& FixturesPosRect() = 0;

    // The patch application: where the add-fixtures dialog last closed (null: not kept),
    // and the scenes window of the current area, or the programs window on the programs
    // tab, re-reading its selection after the patch changed.
    virtual QRect* PatchDlgRect() { return nullptr; }
    virtual void ReloadCurrentSelection() {}
};

} // namespace orbena

#endif

#ifndef ORBENA_ORBENAFIXTURESHOST_H
#define ORBENA_ORBENAFIXTURESHOST_H

#include "fixtureview/FixturesHost.h"

namespace orbena {

class Orbena;

// The main window's side of the fixtures window: the open effect editor, the level windows
// beside it, the 3D patch and the tool dialogs' places in the settings.
class COrbenaFixturesHost : public IFixturesHost
{
public:
    explicit COrbenaFixturesHost(Orbena& wnd) : m_wnd(wnd) {}
    COrbenaFixturesHost(const COrbenaFixturesHost&) = delete;
    COrbenaFixturesHost& operator=(const COrbenaFixturesHost&) = delete;

    bool IsEffectEditorOpen() const override;
    void UpdatePresetsWnd() override;
    void UpdateDmxChannelsWnd() override;
    void Send3DPatch() override;
    QRect& AssignIdsRect() override;
    QRect& FixturesPosRect() override;
    QRect* PatchDlgRect() override;
    void ReloadCurrentSelection() override;

private:
    Orbena& m_wnd;
};

} // namespace orbena

#endif

#ifndef ORBENA_PRESETSWND_H
#define ORBENA_PRESETSWND_H

#include "mainwindow/standins/StandInWnd.h"

namespace orbena {

// Stand-in for the presets panel.
class CPresetsWnd : public CStandInWnd
{
public:
    explicit CPresetsWnd(QWidget* parent) : CStandInWnd("PresetsWnd", parent) {}
    virtual void UpdateLanguage() { Record(QStringLiteral("UpdateLanguage")); }
    // Follows the show's selection; counted, so the main window's calls can be checked.
    virtual void UpdateSelection() { ++selectionUpdates; }
    virtual void UpdateShow() {}
    // The presets panel's levels and activ marks, and whether it shows the activ marks.
    virtual void UpdateDmxLevels() { Record(QStringLiteral("UpdateDmxLevels")); }
    virtual void UpdateActivChannels() { Record(QStringLiteral("UpdateActivChannels")); }
    virtual void ShowActivMode() { Record(QStringLiteral("ShowActivMode")); }
    virtual void HideActivMode() { Record(QStringLiteral("HideActivMode")); }
    int selectionUpdates = 0;
    // A key press the main window hands on while the presets tab is shown; true when used.
    virtual bool OnKeyPressed(int key, bool ctrl) { return false; }
};

} // namespace orbena

#endif

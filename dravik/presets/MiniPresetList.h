#ifndef MINIPRESETLIST_H
#define MINIPRESETLIST_H

#include "widgets/MiniStrip.h"

class CPresetCtrl;

// The strip of minimised controls of the presets panel: one 20-pixel row per control with
// its channel picture and title; a click on a row gives the control back.
class CMiniPresetList : public CMiniStrip
{
    Q_OBJECT
public:
    explicit CMiniPresetList(QWidget* pParent = nullptr) : CMiniStrip(EA_PRESETS_CONFIG, pParent) {}

    void AddPreset(CPresetCtrl* pCtrl);
    int GetCount() const { return Count(); }
    CPresetCtrl* GetPreset(int i) const;

protected:
    QString PanelTitle(const QWidget* panel) const override;
    int PanelId(const QWidget* panel) const override;
};

#endif

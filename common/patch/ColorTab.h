#ifndef COLORTAB_H
#define COLORTAB_H

#include "patch/PresetTab.h"

class CColorPicker;
class CHalfColorAutoCtrl;
class CMultiColorCtrl;
class QListWidgetItem;

// The Colors tab: a colour picker whose colours drag as Color presets, the multi-colour
// preset it colours, and the automatic half colour.
class CColorTab : public CPresetTab
{
    Q_OBJECT
public:
    explicit CColorTab(QWidget* parent = nullptr);

    CColorPicker* Picker() const { return m_pPicker; }
    CMultiColorCtrl* MultiColor() const { return m_pMultiColor; }
    CHalfColorAutoCtrl* HalfColorAuto() const { return m_pHalfColorAuto; }

public slots:
    void OnHalfColorSelChanged(QListWidgetItem* item);
    void OnHalfColorAutoSelChanged(QListWidgetItem* item);
    void OnColorChanged(unsigned char ucR, unsigned char ucG, unsigned char ucB, unsigned char ucW);

private:
    CColorPicker* m_pPicker;
    CMultiColorCtrl* m_pMultiColor;
    CHalfColorAutoCtrl* m_pHalfColorAuto;
};

#endif

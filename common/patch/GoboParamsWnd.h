#ifndef GOBOPARAMSWND_H
#define GOBOPARAMSWND_H

#include <QWidget>

class COBPreset;
class QCheckBox;
class QComboBox;
class QLabel;

// A gobo or prism preset's function for the 3D visualiser: rotating, indexing or shaking,
// its direction and its range. The preset row connects the controls and calls the
// operations below, which write the preset.
class CGoboParamsWnd : public QWidget
{
    Q_OBJECT
public:
    CGoboParamsWnd(COBPreset* preset, QWidget* parent = nullptr);

    // Shows the preset; never writes it (the controls change without signals).
    void UpdateParams(COBPreset* preset);

    // The row's slots on its preset; each shows the preset again where the Part asks.
    void OnGoboRotaryChanged(COBPreset* preset, int state);
    void OnGoboIndexChanged(COBPreset* preset, int state);
    void OnGoboShakeChanged(COBPreset* preset, int state);
    void OnCheckGoboCW(COBPreset* preset, int state);
    void OnCheckGoboCCW(COBPreset* preset, int state);
    static void OnGoboParamMinChanged(COBPreset* preset, int entry);
    static void OnGoboParamMaxChanged(COBPreset* preset, int entry);

    QCheckBox* Rotary() const { return m_pRotary; }
    QCheckBox* Index() const { return m_pIndex; }
    QCheckBox* Shake() const { return m_pShake; }
    QCheckBox* CW() const { return m_pCW; }
    QCheckBox* CCW() const { return m_pCCW; }
    QComboBox* MinCombo() const { return m_pMinCombo; }
    QComboBox* MaxCombo() const { return m_pMaxCombo; }
    QLabel* MinLabel() const { return m_pMinLabel; }

private:
    void SetFunction(COBPreset* preset, int function, int state);

    QLabel* m_pMinLabel;
    QLabel* m_pMaxLabel;
    QCheckBox* m_pRotary;
    QCheckBox* m_pIndex;
    QCheckBox* m_pShake;
    QCheckBox* m_pCW;
    QCheckBox* m_pCCW;
    QComboBox* m_pMinCombo;
    QComboBox* m_pMaxCombo;
};

#endif

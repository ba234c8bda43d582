#ifndef THREEDPARAMSWND_H
#define THREEDPARAMSWND_H

#include <QList>
#include <QTime>
#include <QWidget>

class CTimeEdit;
class COBPreset;
class QComboBox;
class QGridLayout;
class QLabel;

// A preset's parameters as the 3D visualiser uses them: its target channel and its range
// (frequencies, angles, levels or a speed's times). The preset row connects the controls
// and calls the operations below, which write the preset.
class C3DParamsWnd : public QWidget
{
    Q_OBJECT
public:
    C3DParamsWnd(COBPreset* preset, QWidget* parent = nullptr);

    // Shows the preset; never writes it (the lists are refilled without signals).
    void UpdateParams(COBPreset* preset);
    void UpdateCombosMinMax(COBPreset* preset);
    void UpdateSpeedMinMax(COBPreset* preset);

    // The row's slots on its preset.
    void On3DTargetChanged(COBPreset* preset, int entry) const;
    static void On3DParamMinChanged(COBPreset* preset, int entry);
    static void On3DParamMaxChanged(COBPreset* preset, int entry);
    static void On3DSpeedMinChanged(COBPreset* preset, const QTime& time);
    static void On3DSpeedMaxChanged(COBPreset* preset, const QTime& time);

    QComboBox* TargetCombo() const { return m_pTargetCombo; }
    QComboBox* MinCombo() const { return m_pMinCombo; }
    QComboBox* MaxCombo() const { return m_pMaxCombo; }
    CTimeEdit* MinTime() const { return m_pMinTime; }
    CTimeEdit* MaxTime() const { return m_pMaxTime; }
    QLabel* MinLabel() const { return m_pMinLabel; }
    QLabel* MaxLabel() const { return m_pMaxLabel; }
    bool TargetShown() const;
    QList<int> TargetIndexes() const { return m_lstIndexes; }

private:
    QLabel* m_pTargetLabel;
    QLabel* m_pMinLabel;
    QLabel* m_pMaxLabel;
    QWidget* m_pSpacer;
    QGridLayout* m_pGrid;
    QComboBox* m_pTargetCombo;
    QComboBox* m_pMinCombo;
    QComboBox* m_pMaxCombo;
    CTimeEdit* m_pMinTime;
    CTimeEdit* m_pMaxTime;
    QList<int> m_lstIndexes;
};

#endif

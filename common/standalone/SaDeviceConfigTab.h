#ifndef SADEVICECONFIGTAB_H
#define SADEVICECONFIGTAB_H

#include <QWidget>

class CSaConfig;
class QComboBox;
class QGridLayout;
class QLabel;
class QSpinBox;

// The "In / Out Config" page of the stand-alone window: which show universe leaves on each
// DMX line of the current interface (or of the default configuration without one), what
// the second line does, and how many channels of each universe the interface stores. Every
// change goes into the configuration at once; all but the input channel count put the
// interface memory out of step with the show.
class CSaDeviceConfigTab : public QWidget
{
    Q_OBJECT

public:
    explicit CSaDeviceConfigTab(QWidget* parent = nullptr);

    void UpdateLanguage();
    // Shows the current configuration; the window calls it locked.
    void UpdateCurrentDevice();
    // The universe-2 controls for the configuration's universe-2 mode; an input line
    // stores all 512 channels.
    void UpdateUniverse2Config(CSaConfig* config);

    QComboBox* ioCombo = nullptr;
    QComboBox* universe1Combo = nullptr;
    QComboBox* universe2Combo = nullptr;
    QComboBox* channels1Combo = nullptr;
    QComboBox* channels2Combo = nullptr;
    QSpinBox* inputChannelsSpin = nullptr;

signals:
    void updateMemory();
    void configChanged();
    void disableSaConfig();

public slots:
    void OnIOConfigChanged(int index);
    void OnUniverse1Changed(int index);
    void OnUniverse2Changed(int index);
    void OnNbChanU1Changed(int index);
    void OnNbChanU2Changed(int index);
    void OnNbChanInU2Changed(int value);

private:
    void FillUniverses();
    // A universe or channel count of line 1 or 2 chosen.
    void ChooseUniverse(int index, bool second);
    void ChooseCount(int index, bool second);
    // The channel count of a universe as the configuration's row gives it at `index`.
    static int RowValue(const CSaConfig* config, int index);
    static void SelectCount(QComboBox* combo, int channels);

    QLabel* m_ioLabel = nullptr;
    QLabel* m_universe1Label = nullptr;
    QLabel* m_universe2Label = nullptr;
    QLabel* m_channels1Label = nullptr;
    QLabel* m_channels2Label = nullptr;
};

#endif

#ifndef ARTNETINPUTTAB_H
#define ARTNETINPUTTAB_H

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Art-Net input: the program's own node (its subnet and port count, as its poll replies
// announce them) and the program universe each input port fills. Acts at once.
class CArtNetInputTab : public QWidget
{
    Q_OBJECT
public:
    explicit CArtNetInputTab(QWidget* parent = nullptr);

    void UpdateOnOffButton();
    void UpdateMatchingUniverse();
    void UpdateLanguage();
    int GetCurPort() const { return m_iCurPort; }

public slots:
    void OnArtNetOnOff();
    void OnSubNetChanged(int index);
    void OnNbPortsChanged(int index);
    void OnPortChanged(int index);
    void OnSoftwareUniverseChanged(int index);

private:
    // The DMX thread and the Art-Net manager take the changed input settings.
    void HandOn();

    int m_iCurPort = 0;

public:
    QGroupBox* m_pNodeGroup = nullptr;
    QPushButton* m_pOnOff = nullptr;
    QLabel* m_pLabels[8] = {};
    QLineEdit* m_pShortName = nullptr;
    QLineEdit* m_pLongName = nullptr;
    QComboBox* m_pSubNet = nullptr;
    QComboBox* m_pNbPorts = nullptr;
    QComboBox* m_pPort = nullptr;
    QLineEdit* m_pPortUniverse = nullptr;
    QLineEdit* m_pDmxUniverse = nullptr;
    QComboBox* m_pSoftwareUniverse = nullptr;
};

#endif

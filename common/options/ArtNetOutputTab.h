#ifndef ARTNETOUTPUTTAB_H
#define ARTNETOUTPUTTAB_H

#include <QWidget>

#include "widgets/OBItemDelegate.h"

class CArtNetManager;
class CArtNetNode;
class CArtNetPort;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QToolBar;

// Art-Net output: the nodes of the Art-Net manager and the program universe of each node
// port, where the output goes, and how often and how it is sent. Every control acts at
// once. Nodes belong to the manager, which the output thread reads while this tab edits
// them: every change takes the manager's lock, and the tab keeps indices, never pointers,
// into the node list.
class CArtNetOutputTab : public QWidget
{
    Q_OBJECT
public:
    explicit CArtNetOutputTab(QWidget* parent = nullptr);

    void CreateActions();
    void CreateToolBar();
    void UpdateNodeList();
    void UpdateCurrentNode();
    void UpdateCurrentPort(int node, int port);
    void UpdateLanguage();
    // Runs the virtual node dialog and adds its node (`bNew`) or changes the current one.
    void EditNode(bool bNew);

    int GetCurNode() const { return m_iCurNode; }
    // The port shown, or null; valid until the node list changes.
    const CArtNetPort* GetCurPort() const;

public slots:
    void OnNodeChanged();
    void OnNodeDetected();
    void Refresh();
    void AddVirtualNode();
    void EditCurrentNode();
    void RemoveCurrentNode();
    void OnPortChanged(int index);
    void OnSoftwareUniverseChanged(int index);
    void OnRadioDevice();
    void OnRadioArtNet();
    void OnRadioAll();
    void OnArtNetFrequencyChanged(int index);
    void OnCheckBroadcast(int state);
    void OnCheckManufacturer(int state);
    void OnCheckKeepConfig(int state);

signals:
    void updateNetworkInterface();

private:
    CArtNetManager* Manager() const;
    bool HasCurrentNode() const;
    void SetDmxMode(int mode);
    void HandToThread();

    int m_iCurNode = 0;
    int m_nAvailableUniverses = 0;
    bool m_bUpdating = false;
    // The port shown, by its index in the current node; -1 for none.
    int m_iCurPort = -1;

public:
    QAction* m_pActRefresh = nullptr;
    QAction* m_pActAdd = nullptr;
    QAction* m_pActRemove = nullptr;
    QAction* m_pActEdit = nullptr;
    QToolBar* m_pToolBar = nullptr;
    QListWidget* m_pList = nullptr;
    COBItemDelegate m_delegate;

    QGroupBox* m_pNodeGroup = nullptr;
    QLabel* m_pLabels[8] = {};
    QLineEdit* m_pShortName = nullptr;
    QLineEdit* m_pLongName = nullptr;
    QLineEdit* m_pIpAddress = nullptr;
    QLineEdit* m_pSubNet = nullptr;
    QComboBox* m_pPort = nullptr;
    QLineEdit* m_pPortUniverse = nullptr;
    QLineEdit* m_pDmxUniverse = nullptr;
    QComboBox* m_pSoftwareUniverse = nullptr;

    QGroupBox* m_pOutputGroup = nullptr;
    QRadioButton* m_pRadioDevice = nullptr;
    QRadioButton* m_pRadioArtNet = nullptr;
    QRadioButton* m_pRadioAll = nullptr;
    QLabel* m_pUniversesLabel = nullptr;

    QGroupBox* m_pOptionsGroup = nullptr;
    QLabel* m_pPeriodLabel = nullptr;
    QComboBox* m_pPeriod = nullptr;
    QCheckBox* m_pBroadcast = nullptr;
    QCheckBox* m_pManufacturer = nullptr;
    QCheckBox* m_pKeepConfig = nullptr;
};

#endif

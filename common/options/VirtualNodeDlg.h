#ifndef VIRTUALNODEDLG_H
#define VIRTUALNODEDLG_H

#include <QDialog>

class CArtNetNode;
class QComboBox;
class QLineEdit;

// The name, address, port count, subnet and first universe of a node entered by hand.
// The subnet and universe combos and the DMX universe combo stay in step:
// DMX universe = subnet x 16 + universe.
class CVirtualNodeDlg : public QDialog
{
    Q_OBJECT
public:
    // From `node`, or from the defaults when it is null; `node` is only read.
    explicit CVirtualNodeDlg(const CArtNetNode* node, QWidget* parent = nullptr);

    void UpdateMatchingUniverse();
    void UpdateSubNetUniverse();

public slots:
    void OnSubNetChanged(int index);
    void OnUniverseChanged(int index);
    void OnMatchingUniverseChanged(int index);

public:
    QLineEdit* m_pShortName = nullptr;
    QLineEdit* m_pIpAddress = nullptr;
    QComboBox* m_pPorts = nullptr;
    QComboBox* m_pSubNet = nullptr;
    QComboBox* m_pUniverse = nullptr;
    QComboBox* m_pMatchingUniverse = nullptr;
};

#endif

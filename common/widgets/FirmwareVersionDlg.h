#ifndef FIRMWAREVERSIONDLG_H
#define FIRMWAREVERSIONDLG_H

#include "devices/OBDevice.h"

#include <QDialog>

class CCustomButtonBox;
class QComboBox;
class QLabel;
class QLineEdit;

// Asks which product an interface found in its boot loader is, so that the right firmware
// image can be written to it. Some products need their serial number as well.
class CFirmwareVersionDlg : public QDialog
{
    Q_OBJECT
public:
    CFirmwareVersionDlg(eDeviceCom com, QWidget* parent);
    ~CFirmwareVersionDlg() override;

    // The model of the chosen entry (and serial number); 0 when it cannot tell.
    int GetTypeOfDevice() const;

    QLabel* m_pMessage = nullptr;
    QLabel* m_pRefLabel = nullptr;
    QComboBox* m_pRef = nullptr;
    QLabel* m_pSerialLabel = nullptr;
    QLineEdit* m_pSerial = nullptr;
    CCustomButtonBox* m_pButtons = nullptr;

public slots:
    // Shows the serial number for the entries whose model depends on it.
    void Update(int index);

private:
    // The letter that starts the current entry, or 0.
    char CurrentLetter() const;

    eDeviceCom m_com;
};

#endif

#ifndef ORBENA_IMPORTSASCENESDLG_H
#define ORBENA_IMPORTSASCENESDLG_H

#include <QDialog>
#include <QList>

class COBDevice;
class QComboBox;

namespace orbena {

// Picks the interface whose stand-alone memory is read back, and the show universes its
// first and second output are read into. Only open stand-alone interfaces are offered.
class CImportSaScenesDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CImportSaScenesDlg(QWidget* parent);

    // The interface of a device-list entry; null out of range.
    COBDevice* GetDevice(int index) const;
    COBDevice* GetCurrentDevice() const;
    // The chosen universes (the second -1 when none).
    int Universe1() const;
    int Universe2() const;

    QComboBox* DeviceList() const { return m_devices; }
    QComboBox* Universe1List() const { return m_universe1; }
    QComboBox* Universe2List() const { return m_universe2; }

public slots:
    void OnDeviceChanged(int index);

private:
    QComboBox* m_devices = nullptr;
    QComboBox* m_universe1 = nullptr;
    QComboBox* m_universe2 = nullptr;
    QList<COBDevice*> m_offered;
};

} // namespace orbena

#endif

#ifndef SADEVICETRIGGERSTAB_H
#define SADEVICETRIGGERSTAB_H

#include <QWidget>

class CStandAloneWnd;
class COBDevice;
class CSaContactCombo;
class QLabel;

// The contacts page of the stand-alone window: which dry-contact combination of the current
// interface drives each of its 17 playback functions. A contact given to a function no
// longer starts any scene, and no other function keeps it.
class CSaDeviceTriggersTab : public QWidget
{
    Q_OBJECT

public:
    static constexpr int NbFunctions = 17;

    CSaDeviceTriggersTab(CStandAloneWnd* wnd, QWidget* parent = nullptr);

    void UpdateLanguage();
    // The empty item, then the combinations 1 to n.
    void FillContacts(int n);
    // Shows the current interface's contacts; the window calls it locked.
    void UpdateCurrentDevice();
    // Every function holding contact byte `contactByte` gives it up.
    void ResetSaContact(int contactByte);
    // The combinations an interface offers, 0 without contact functions; 127 without one.
    static int ContactCount(const COBDevice* device);

    QLabel* labels[NbFunctions] = {};
    CSaContactCombo* combos[NbFunctions] = {};

public slots:
    void OnContactChanged(int index);

private:
    CStandAloneWnd* m_wnd;
};

#endif

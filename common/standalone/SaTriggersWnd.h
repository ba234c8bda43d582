#ifndef SATRIGGERSWND_H
#define SATRIGGERSWND_H

#include <QWidget>

class CStandAloneWnd;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The bindings of the current scene that are not buttons or times: remote key, contact
// combination and its type, DMX-input channel and level, restart and priority. Each choice
// keeps its binding unique within the scene's area (the window does that), and giving a
// scene a binding brings it into memory.
class CSaTriggersWnd : public QWidget
{
    Q_OBJECT

public:
    CSaTriggersWnd(CStandAloneWnd* wnd, QWidget* parent = nullptr);

    // An empty entry, then the combinations 1 to `count`; those of a single input carry
    // the input's letter and terminal.
    void FillContacts(int count);
    void UpdateCurrentDevice();
    void UpdateCurrentScene();
    void UpdateLanguage();

    QComboBox* remoteCombo = nullptr;
    QComboBox* contactCombo = nullptr;
    QComboBox* contactTypeCombo = nullptr;
    QComboBox* dmxInChanCombo = nullptr;
    QComboBox* dmxInLevelCombo = nullptr;
    QCheckBox* restartCheck = nullptr;
    QCheckBox* noReleaseCheck = nullptr;
    QPushButton* rs232Help = nullptr;
    QPushButton* noReleaseHelp = nullptr;

public slots:
    void OnRemoteChanged(int index);
    void OnContactsChanged(int index);
    void OnContactTypeChanged(int index);
    void OnDmxInChanChanged(int index);
    void OnDmxInLevelChanged(int index);
    void OnCheckRestart(int state);
    void OnCheckNoRelease(int state);
    void OnHelpNoRelease();
    void OnHelpRS232();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FitBoxTexts();
    void BuildFullLayout();
    void BuildReducedLayout();
    // The remote and contact choices by capability; the others by the full rules.
    void ShowRemoteAndContacts(bool remote, bool contacts, bool contactTypes);
    void UpdateContactType();

    CStandAloneWnd* m_wnd;
    QLabel* m_rs232Label = nullptr;
    QLabel* m_remoteLabel = nullptr;
    QLabel* m_contactsLabel = nullptr;
    QLabel* m_dmxInLabel = nullptr;
};

#endif

#ifndef WIZARDDLG_H
#define WIZARDDLG_H

#include "frame/OBOem.h"

#include <QDialog>
#include <QPoint>

class CWizardButton;
class CWizardDevicesWnd;
class CWizardStartWnd;
class CWizardWarningWnd;
class QCheckBox;
class QLabel;

// The start wizard: the first window of both programs. It decides which DMX interfaces
// are open before the main window initialises, then emits ok(); closing it emits cancel().
// The device manager is `pDeviceManager`, the settings `pIniFile`, the skin `pSkinManager`.
class CWizardDlg : public QDialog
{
    Q_OBJECT

public:
    enum { PAGE_START = 0, PAGE_DEVICES = 1, PAGE_WARNING = 2 };

    CWizardDlg(eSoftwareType softwareType, QWidget* parent);

    // Centres the dialog in the available area of its screen and shows it (not modal).
    void Show();
    // Opens the interfaces on the device page; Next, Previous and Close wait until it ends.
    void OpenInterfaces();
    void SetInitConfig();
    void SetDeviceConfig();
    void SetWarningConfig(int nType);
    void UpdateLanguage();

    // Whether the last opening opened (or found) at least one interface: the main window
    // initialises with it on ok().
    bool IsOpened() const;
    int GetPage() const { return m_iPage; }
    bool IsLocked() const { return m_bLocked; }

    CWizardStartWnd* StartPage() const { return m_pStartWnd; }
    CWizardDevicesWnd* DevicesPage() const { return m_pDevicesWnd; }
    CWizardWarningWnd* WarningPage() const { return m_pWarningWnd; }
    QCheckBox* DontShowBox() const { return m_pDontShow; }
    QLabel* TitleLabel() const { return m_pTitle; }
    CWizardButton* HelpButton() const { return m_pHelp; }
    CWizardButton* PreviousButton() const { return m_pPrevious; }
    CWizardButton* NextButton() const { return m_pNext; }
    CWizardButton* CloseButton() const { return m_pClose; }

signals:
    void ok();
    void cancel();

public slots:
    void OnLockWizard();
    void OnHelp();
    void OnWarning(int nType);
    void OnDevicesOpen(int);
    void OnOpenAgain();
    void OnUpdateLanguage();
    void OnPrevious();
    void OnNext();
    void OnClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The bottom row's widgets for a page state.
    void ShowButtons(bool bottomTexts, bool help, bool previous, bool nextAndClose);
    void Finish();

    int m_iPage = PAGE_START;
    bool m_bLocked = false;
    bool m_bDragging = false;
    QPoint m_dialogPos;
    QPoint m_pressPos;
    CWizardStartWnd* m_pStartWnd;
    CWizardDevicesWnd* m_pDevicesWnd;
    CWizardWarningWnd* m_pWarningWnd;
    QCheckBox* m_pDontShow;
    QLabel* m_pTitle;
    CWizardButton* m_pHelp;
    CWizardButton* m_pPrevious;
    CWizardButton* m_pNext;
    CWizardButton* m_pClose;
};

#endif

#ifndef STANDALONEDLG_H
#define STANDALONEDLG_H

#include <QDialog>
#include <QSize>

#include <functional>

#include "devices/SaShow.h"

class CDeviceManager;
class CScrollSaWnd;
class CStandAloneWnd;

// The stand-alone window as Dravik's tool window. Made once, hidden on close and opened
// again with Init.
class CStandAloneDlg : public QDialog, public IStandAloneWnd
{
    Q_OBJECT

public:
    CStandAloneDlg(CDeviceManager* manager, QWidget* parent = nullptr);

    CStandAloneWnd* Wnd() const;

    // IStandAloneWnd.
    void Close() override { close(); }
    bool SaMode() const override;
    void SwitchSaMode() override;

    // The screen area the dialog may take; the desktop's unless a test sets another.
    static void SetScreenAreaQuery(std::function<QSize()> query);

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The size the window's parts need at the font and in the language, where the screen has it.
    void FitContents();

    CScrollSaWnd* m_scroll;
    bool m_fitted = false;
};

#endif

#ifndef SCROLLSAWND_H
#define SCROLLSAWND_H

#include <QWidget>

class CDeviceManager;
class CStandAloneWnd;

// The stand-alone window in a scroll area, for the dialog and for Orbena's tab page.
class CScrollSaWnd : public QWidget
{
    Q_OBJECT

public:
    CScrollSaWnd(CDeviceManager* manager, QWidget* parent = nullptr);
    ~CScrollSaWnd() override;

    CStandAloneWnd* Wnd() const { return m_wnd; }
    // Whether the interfaces were switched into stand-alone mode.
    static bool SaMode();

private:
    CStandAloneWnd* m_wnd;
};

#endif

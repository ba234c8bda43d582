#ifndef TIMEEVENTDLG_H
#define TIMEEVENTDLG_H

#include <QDialog>

class CTimeEventWnd;

// The event list floating in a window of its own.
class CTimeEventDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CTimeEventDlg(QWidget* parent = nullptr);

    CTimeEventWnd* events() const { return m_pEvents; }

private:
    CTimeEventWnd* m_pEvents = nullptr;
};

#endif

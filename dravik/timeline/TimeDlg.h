#ifndef TIMEDLG_H
#define TIMEDLG_H

#include <QDialog>

class CHMSMsTimeEdit;

// Asks for one time within a range: a block's start or end, a new marker's time.
class CTimeDlg : public QDialog
{
    Q_OBJECT

public:
    CTimeDlg(int time, int min, int max, QWidget* parent);

    int GetTime() const;
    // Runs the dialog window-modal over `parent`; on OK `time` takes the edited time.
    static bool Ask(QWidget* parent, int& time, int min, int max);

    CHMSMsTimeEdit* m_pTimeEdit;
};

#endif

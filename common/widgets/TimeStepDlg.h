#ifndef TIMESTEPDLG_H
#define TIMESTEPDLG_H

#include <QDialog>

class CMSMsTimeEdit;

// Asks one fade and one hold time (ms), as the scene editors give them to the selected
// steps at once; they open it on the current step's times.
class CTimeStepDlg : public QDialog
{
    Q_OBJECT

public:
    CTimeStepDlg(int fadeTime, int holdTime, QWidget* parent);

    int FadeTime() const;
    int HoldTime() const;

    CMSMsTimeEdit* pFadeEdit;
    CMSMsTimeEdit* pHoldEdit;
    QWidget* pOkBtn;
    QWidget* pCancelBtn;
};

#endif

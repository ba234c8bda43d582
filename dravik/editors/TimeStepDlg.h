#ifndef TIMESTEPDLG_H
#define TIMESTEPDLG_H

#include <QDialog>

class CMSMsTimeEdit;
class CStep;

// Sets the fade and hold of the selected steps at once, preset from the current step.
class CTimeStepDlg : public QDialog
{
    Q_OBJECT

public:
    CTimeStepDlg(CStep* step, QWidget* parent);

    int FadeTime() const;
    int HoldTime() const;

    CMSMsTimeEdit* pFadeEdit;
    CMSMsTimeEdit* pHoldEdit;
    QWidget* pOkBtn;
    QWidget* pCancelBtn;
};

#endif

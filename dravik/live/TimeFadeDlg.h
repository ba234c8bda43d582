#ifndef TIMEFADEDLG_H
#define TIMEFADEDLG_H

#include <QDialog>

class CMSMsTimeEdit;

// The delay and fade time given at once to the scenes selected in a crossfade list.
class CTimeFadeDlg : public QDialog
{
    Q_OBJECT
public:
    CTimeFadeDlg(int delay, int fade, QWidget* parent);

    int Delay() const;
    int Fade() const;
    CMSMsTimeEdit* DelayEdit() const { return m_delay; }
    CMSMsTimeEdit* FadeEdit() const { return m_fade; }

private:
    CMSMsTimeEdit* m_delay;
    CMSMsTimeEdit* m_fade;
};

#endif

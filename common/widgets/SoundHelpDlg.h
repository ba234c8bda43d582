#ifndef SOUNDHELPDLG_H
#define SOUNDHELPDLG_H

#include "widgets/HelpDlg.h"

// How to take the computer's own sound as the sound input.
class CSoundHelpDlg : public CHelpDlg
{
    Q_OBJECT
public:
    explicit CSoundHelpDlg(QWidget* pParent = nullptr);
    void UpdatePage() override;
};

#endif

#ifndef SCROLLHELPDLG_H
#define SCROLLHELPDLG_H

#include "widgets/HelpDlg.h"

// How to keep scroll bars shown on desktops that hide them.
class CScrollHelpDlg : public CHelpDlg
{
    Q_OBJECT
public:
    explicit CScrollHelpDlg(QWidget* pParent = nullptr);
};

#endif

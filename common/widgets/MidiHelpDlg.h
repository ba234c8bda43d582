#ifndef MIDIHELPDLG_H
#define MIDIHELPDLG_H

#include "widgets/HelpDlg.h"

// How to receive MIDI from another program of this computer through a virtual port.
class CMidiHelpDlg : public CHelpDlg
{
    Q_OBJECT
public:
    explicit CMidiHelpDlg(QWidget* pParent = nullptr);
    void UpdatePage() override;
};

#endif

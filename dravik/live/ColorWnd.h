#ifndef COLORWND_H
#define COLORWND_H

#include "live/LiveCmdWnd.h"

class CLiveColorPicker;

// The live colour panel: the picker under the title bar.
class CColorWnd : public CLiveCmdWnd
{
    Q_OBJECT
public:
    explicit CColorWnd(QWidget* parent);

    CLiveColorPicker* GetPicker() const { return m_pPicker; }

private:
    CLiveColorPicker* m_pPicker;
};

#endif

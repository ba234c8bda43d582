#include "widgets/ColorPickerControl.h"

#include <QWidget>

#include "frame/IniFile.h"
#include "widgets/ColorCircleCtrl.h"

eWChanMode ApplyAutoWhite(int state, CColorCircleCtrl& wheel, QWidget* whiteFader)
{
    const bool automatic = state == Qt::Checked;
    // The ini file forgets the choice at the next start.
    if (pIniFile)
        pIniFile->m_ucWChanAuto = automatic ? 1 : 0;
    wheel.SetWMode(automatic ? WCHAN_LINEAR : WCHAN_MANUAL);
    if (whiteFader)
        whiteFader->setEnabled(!automatic);
    return wheel.GetWMode();
}

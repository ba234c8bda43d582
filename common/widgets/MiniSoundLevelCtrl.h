#ifndef MINISOUNDLEVELCTRL_H
#define MINISOUNDLEVELCTRL_H

#include "widgets/SoundLevelCtrl.h"

// The tool bar's narrow level meter: a thin level strip in the middle of the bar, the
// threshold over the whole height.
class CMiniSoundLevelCtrl : public CSoundLevelCtrl
{
    Q_OBJECT
public:
    explicit CMiniSoundLevelCtrl(QWidget* parent = nullptr);

protected:
    Geometry PaintGeometry() const override;
};

#endif

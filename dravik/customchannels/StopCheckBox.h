#ifndef STOPCHECKBOX_H
#define STOPCHECKBOX_H

#include "customchannels/SceneMarkBox.h"

// The stop mark of a scene row: the scene stops when the channel falls below its threshold.
class CStopCheckBox : public CSceneMarkBox
{
    Q_OBJECT
public:
    enum { ICON = 25 };
    CStopCheckBox(int nRow, bool bChecked, QWidget* parent) : CSceneMarkBox(nRow, bChecked, ICON, parent) {}
};

#endif

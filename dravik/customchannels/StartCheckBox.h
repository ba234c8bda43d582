#ifndef STARTCHECKBOX_H
#define STARTCHECKBOX_H

#include "customchannels/SceneMarkBox.h"

// The start mark of a scene row: the scene starts when the channel rises past its threshold.
class CStartCheckBox : public CSceneMarkBox
{
    Q_OBJECT
public:
    enum { ICON = 24 };
    CStartCheckBox(int nRow, bool bChecked, QWidget* parent) : CSceneMarkBox(nRow, bChecked, ICON, parent) {}
};

#endif

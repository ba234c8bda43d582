#ifndef HALFCOLORAUTOLIST_H
#define HALFCOLORAUTOLIST_H

#include "patch/PresetsList.h"

// The one-item list of the automatic half colour, which takes the colours of the presets
// around the place it is dropped.
class CHalfColorAutoList : public CPresetsList
{
    Q_OBJECT
public:
    // The effect type that marks the automatic half colour.
    enum { EFFECT_AUTO = -2 };

    explicit CHalfColorAutoList(QWidget* parent = nullptr);
};

#endif

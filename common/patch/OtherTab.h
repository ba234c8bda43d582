#ifndef OTHERTAB_H
#define OTHERTAB_H

#include "patch/PresetListsTab.h"

// The Other tab: beam, rotation, prism, colour and other presets.
class COtherTab : public CPresetListsTab
{
    Q_OBJECT
public:
    explicit COtherTab(QWidget* parent = nullptr);
};

#endif

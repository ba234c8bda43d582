#ifndef PRESETCATALOGUE_H
#define PRESETCATALOGUE_H

#include <QList>
#include <QString>

#include "fixtures/OBTypes.h"

// One fixed item of the preset catalogue: what a preset made from it takes.
struct SCatalogueItem {
    QString name;
    obPresetType type;
    int effect;
    QString picture;  // relative to the program folder, under "System/Presets/"
};

// The Other tab's sub-tabs, in tab order.
enum eOtherSubTab { OTHER_BEAM = 0, OTHER_ROTATION, OTHER_PRISM, OTHER_COLORS, OTHER_OTHER, NB_OTHER_SUBTABS };

QList<SCatalogueItem> OtherTabItems(eOtherSubTab subTab);
// The Laser tab's "Beam" sub-tab.
QList<SCatalogueItem> LaserBeamItems();

#endif

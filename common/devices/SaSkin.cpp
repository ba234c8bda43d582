#include "devices/SaSkin.h"

#include "frame/OBOem.h"

namespace {

struct SSkinEntry
{
    eSaSkinList list;
    int dravik;
    int orbena; // Orbena's skin holds the same picture at this place
};

// Where Orbena's skin has no number of its own for a role, its skin carries the picture at
// Dravik's place.
const SSkinEntry kSkin[SA_SKIN_ROLES] = {
    {SA_LIST_COLORS, 3, 3},
    {SA_LIST_COLORS, 4, 4},
    {SA_LIST_COLORS, 6, 6},
    {SA_LIST_COLORS, 7, 7},
    {SA_LIST_COLORS, 12, 9},
    {SA_LIST_COLORS, 25, 20},
    {SA_LIST_COLORS, 27, 22},
    {SA_LIST_COLORS, 63, 63},
    {SA_LIST_PICTURES, 2, 1},
    {SA_LIST_PICTURES, 3, 2},
    {SA_LIST_PICTURES, 4, 3},
    {SA_LIST_ICONS16, 9, 9},
    {SA_LIST_ICONS16, 21, 11},
    {SA_LIST_ICONS16, 40, 20},
    {SA_LIST_ICONS16, 41, 21},
    {SA_LIST_ICONS16, 44, 24},
    {SA_LIST_ICONS16, 45, 25},
    {SA_LIST_ICONS16, 57, 57},
    {SA_LIST_ICONS16, 58, 58},
    {SA_LIST_ICONS16, 139, 69},
    {SA_LIST_ICONS32, 10, 10},
    {SA_LIST_ICONS32, 12, 12},
    {SA_LIST_ICONS32, 20, 20},
    {SA_LIST_ICONS32, 21, 21},
    {SA_LIST_ICONS32, 29, 29},
    {SA_LIST_ICONS32, 39, 39},
    {SA_LIST_ICONS32, 60, 60},
    {SA_LIST_ICONS32, 138, 138},
    // Zoom in and out: Orbena's sheet holds them at its plan's zoom places.
    {SA_LIST_ICONS32, 144, 131},
    {SA_LIST_ICONS32, 145, 132},
    // The mode pictures: the skins order them Scenes, Zones, Pages, Colors, Speed, Dimmer.
    {SA_LIST_ICONS32, 150, 182},
    {SA_LIST_ICONS32, 152, 184},
    {SA_LIST_ICONS32, 153, 185},
    {SA_LIST_ICONS32, 154, 186},
    {SA_LIST_ICONS32, 155, 187},
    {SA_LIST_ICONS32, 151, 183},
    {SA_LIST_ICONS52, 2, 2},
    {SA_LIST_SLIDERS, 39, 39},
    {SA_LIST_SLIDERS, 40, 40},
    {SA_LIST_SLIDERS, 41, 41},
    {SA_LIST_SLIDERS, 42, 42},
    {SA_LIST_SLIDERS, 43, 43},
};

} // namespace

eSaSkinList GetSaSkinList(eSaSkinRole role) { return kSkin[role].list; }

int GetSaSkinIndex(eSaSkinRole role)
{
    return IsOrbena() ? kSkin[role].orbena : kSkin[role].dravik;
}

#ifndef SASKIN_H
#define SASKIN_H

// The pictures and colours the stand-alone windows show, by role. Dravik and Orbena number
// their skin lists differently; the windows ask here for the position in the program's
// list and never write a number themselves.
enum eSaSkinList {
    SA_LIST_COLORS,
    SA_LIST_ICONS16,
    SA_LIST_ICONS32,
    SA_LIST_ICONS52,
    SA_LIST_SLIDERS,
    SA_LIST_PICTURES, // the single pictures of the program's resources
};

enum eSaSkinRole {
    SA_CLR_SCALE_TOP,       // calendar scale gradient
    SA_CLR_SCALE_BOTTOM,    // calendar scale gradient, dimmer grid background
    SA_CLR_BUTTON_TOP,      // button gradient
    SA_CLR_BUTTON_BOTTOM,
    SA_CLR_FRAME,           // frames, dividers, areas bar background
    SA_CLR_LIST_HIGHLIGHT,  // highlighted button in the list display
    SA_CLR_MODE_DROP,       // mode place under a drag
    SA_CLR_TIMELINE_BACK,   // calendar time lines
    SA_PIC_BUTTON,
    SA_PIC_BUTTON_SEL,
    SA_PIC_BUTTON_DISABLE,
    SA_ICON16_REFRESH,
    SA_ICON16_REMOVE,
    SA_ICON16_UP,
    SA_ICON16_DOWN,
    SA_ICON16_AREA_LEFT,
    SA_ICON16_AREA_RIGHT,
    SA_ICON16_SENSOR_RISING,
    SA_ICON16_SENSOR_FALLING,
    SA_ICON16_WARNING,
    SA_ICON32_ADD,
    SA_ICON32_REFRESH,
    SA_ICON32_OK,
    SA_ICON32_CANCEL,
    SA_ICON32_WARNING,
    SA_ICON32_CALENDAR,
    SA_ICON32_EDIT,
    SA_ICON32_SUMMER_TIME,
    SA_ICON32_ZOOM_IN,
    SA_ICON32_ZOOM_OUT,
    SA_ICON32_MODE_SCENES, // the six modes follow in their numbering order (0 Scenes .. 5 Zones)
    SA_ICON32_MODE_PAGES,
    SA_ICON32_MODE_COLORS,
    SA_ICON32_MODE_SPEED,
    SA_ICON32_MODE_DIMMER,
    SA_ICON32_MODE_ZONES,
    SA_ICON52_HELP,
    SA_SLIDER_HANDLE_LEFT,
    SA_SLIDER_HANDLE_MIDDLE,
    SA_SLIDER_HANDLE_RIGHT,
    SA_SLIDER_SCALE_TOP,
    SA_SLIDER_CURSOR,
    SA_SKIN_ROLES
};

// Which list the role's picture or colour is in.
eSaSkinList GetSaSkinList(eSaSkinRole role);
// Its position in that list for the running program kind.
int GetSaSkinIndex(eSaSkinRole role);

#endif

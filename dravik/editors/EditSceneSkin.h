#ifndef EDITSCENESKIN_H
#define EDITSCENESKIN_H

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

class QComboBox;

#include "effects/EffectType.h"

// The pictures, colours and effect-kind names that the scene editors share.
namespace EditSceneSkin {

// Tool buttons: a 16-pixel picture, or a 24-pixel one in skin 2.
enum eTool { TOOL_ADD, TOOL_REMOVE, TOOL_TIME, TOOL_CUT, TOOL_COPY, TOOL_PASTE, TOOL_UNDO, TOOL_REDO, TOOL_PLAY,
             TOOL_STOP, TOOL_RECORD, TOOL_COPY_LIVE, TOOL_SHOW_STEPS };
enum { ICON32_PREVIOUS = 17, ICON32_NEXT = 18, ICON32_DMX_ON = 50, ICON32_DMX_OFF = 51 };
enum { ICON16_EDIT = 16 };
enum { STYLE_TOOLBAR = 3, STYLE_TOOLBAR_OFF = 4, STYLE_HEADER = 6, STYLE_HEADER_OFF = 7, STYLE_SPLITTER = 8 };
enum { COLOR_TIME = 9 };

struct SEffectKind {
    eEffect type;
    int word;   // its name; 0 for a kind the editors do not name
    int icon;   // its picture on the 49-pixel sheet
};

bool IsSkin2();
QIcon ToolIcon(int tool);
QIcon Icon32(int index);
QPixmap Icon16(int index);
// The picture of an effect kind (49 pixels), null for a type that is no effect.
QPixmap EffectIcon(eEffect type);
// The name of an effect kind as the effect strip shows it, empty for one it does not show.
QString EffectName(eEffect type);
// The kinds of the scene editor's effect strip, in its order.
const QList<SEffectKind>& StripKinds();
// The time display's pen while edits reach the output.
QColor TimeColor();
// The loop combo of both scene forms: "Always loop", then 1 to 255 loops; `loops` selected.
void FillLoopCombo(QComboBox* combo, int loops);
// The text of both forms' priority help box.
QString PriorityHelp();

}

#endif

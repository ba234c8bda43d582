#ifndef PICKERFACE_H
#define PICKERFACE_H

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// What the universe and channel-page pickers paint alike: the caption strip's picture and
// text, and the two page buttons under them.
void PaintPickerCaption(QPainter& p, const QRect& rectHeader, int iPicture, const QString& strCaption);
void PaintPickerPageButtons(QPainter& p, const QRect& rectPrev, bool bPrevDown, const QRect& rectNext, bool bNextDown);
QColor PickerColor(int n);

#endif

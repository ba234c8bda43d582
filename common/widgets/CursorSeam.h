#ifndef CURSORSEAM_H
#define CURSORSEAM_H

#include <QPoint>

class QWidget;

// Everything the faders do to the real mouse pointer (warping it, hiding it, grabbing it)
// goes through here, so tests can record it instead of moving the pointer of the machine
// they run on. The default moves the real pointer.
class ICursorSeam
{
public:
    virtual ~ICursorSeam() = default;
    // Where the pointer is, in screen coordinates.
    virtual QPoint Pos();
    virtual void MoveTo(const QPoint& global);
    // Blank cursor over `widget` while dragging, the normal arrow otherwise.
    virtual void SetBlank(QWidget* widget, bool blank);
    virtual void Grab(QWidget* widget);
    virtual void Release(QWidget* widget);
};

// The seam in use: the real pointer unless a test installed its own (null restores it).
ICursorSeam& CursorSeam();
void SetCursorSeam(ICursorSeam* seam);

#endif

#ifndef ORBENA_STANDINWND_H
#define ORBENA_STANDINWND_H

#include <QWidget>

namespace orbena {

// The base of the windows whose own issues have not landed yet: an empty widget named
// after the window it stands for, so the main window can build, place and find it. Each
// stand-in is deleted by the issue that brings its window.
class CStandInWnd : public QWidget
{
public:
    CStandInWnd(const char* name, QWidget* parent) : QWidget(parent) { setObjectName(QLatin1String(name)); }
};

} // namespace orbena

#endif

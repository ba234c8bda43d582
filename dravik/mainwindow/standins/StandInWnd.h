#ifndef STANDINWND_H
#define STANDINWND_H

#include <QWidget>

// What stands in for a window of a later issue until that issue lands: an empty widget
// with the window's title, whose operations do nothing (nothing plays, nothing is shown).
// Each issue deletes its own stand-in from this folder.
class CStandInWnd : public QWidget
{
    Q_OBJECT

public:
    CStandInWnd(const QString& title, QWidget* parent);
};

#endif

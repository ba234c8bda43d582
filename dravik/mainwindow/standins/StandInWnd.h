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

    // The real window sets its texts again in the current language; the stand-in counts
    // the calls and notes their order among all stand-ins.
    void UpdateLanguage();
    int languageUpdates = 0;
    int languageOrder = 0;
};

#endif

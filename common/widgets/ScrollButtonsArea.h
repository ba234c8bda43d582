#ifndef SCROLLBUTTONSAREA_H
#define SCROLLBUTTONSAREA_H

#include <QScrollArea>

// The horizontal scroll area of a tab bar; its own class so style sheets can address it.
class CScrollButtonsArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit CScrollButtonsArea(QWidget* pParent = nullptr);
};

#endif

#ifndef GIFEFFECTSTAB_H
#define GIFEFFECTSTAB_H

#include <QWidget>

class CGifEffectsWnd;

// One category page of the GIF effect pane: its folder's thumbnails in a scroll area.
class CGifEffectsTab : public QWidget
{
    Q_OBJECT

public:
    CGifEffectsTab(const QString& folder, QWidget* parent);

    CGifEffectsWnd* gifs;
};

#endif

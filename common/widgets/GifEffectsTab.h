#ifndef GIFEFFECTSTAB_H
#define GIFEFFECTSTAB_H

#include <QWidget>

class CGifEffectsWnd;

// The library's categories in tab order: each tab's word and its folder beside the program.
struct SGifCategory {
    int word;
    const char* folder;
};
extern const SGifCategory kGifCategories[5];

// One category page of the GIF effect pane: its folder's thumbnails in a scroll area.
class CGifEffectsTab : public QWidget
{
    Q_OBJECT

public:
    CGifEffectsTab(const QString& folder, QWidget* parent);

    CGifEffectsWnd* gifs;
};

#endif

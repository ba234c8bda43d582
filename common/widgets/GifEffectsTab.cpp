/*
 * Holds the fixed table of picture categories and builds the page for one folder, with the
 * thumbnail pane inside a scroll area that fills the page.
 */
#include "widgets/GifEffectsTab.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "widgets/GifEffectsWnd.h"

const SGifCategory kGifCategories[5] = {{229, "System/Effects/Particles"}, {230, "System/Effects/Spirals"},
                                        {353, "System/Effects/Anim"},      {354, "System/Effects/Neon"},
                                        {232, "System/Effects/Others"}};

CGifEffectsTab::CGifEffectsTab(const QString& folder, QWidget* parent) : QWidget(parent)
{
    auto* scroll = new QScrollArea(this);
    // Lets the pane grow with the scroll area instead of keeping its own size.
    scroll->setWidgetResizable(true);
    gifs = new CGifEffectsWnd(folder, scroll);
    scroll->setWidget(gifs);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

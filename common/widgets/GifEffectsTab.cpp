#include "widgets/GifEffectsTab.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "widgets/GifEffectsWnd.h"

CGifEffectsTab::CGifEffectsTab(const QString& folder, QWidget* parent) : QWidget(parent)
{
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    gifs = new CGifEffectsWnd(folder, scroll);
    scroll->setWidget(gifs);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

#include "presets/CaptionWnd.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "presets/FaderColors.h"

CCaptionWnd::CCaptionWnd(QWidget* parent) : QWidget(parent)
{
    setFixedWidth(108);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->addStretch();
    auto* grid = new QGridLayout();
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap(QStringLiteral(":/Dravik/Images/Common/ChannelsCaption.png")));
    grid->addWidget(picture, 0, 0, 6, 1);
    // Names of the monitor's own colours, the same in every language.
    const char* const texts[] = {"Active", "Mask", "Live", "Midi", "Dmx In", "Disabled"};
    for (int row = 0; row < 6; ++row)
        grid->addWidget(new QLabel(QString::fromLatin1(texts[row]), this), row, 1);
    outer->addLayout(grid);
    outer->addStretch();
}

void CCaptionWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), FaderSkinColor(3));
    painter.setPen(FaderSkinColor(12));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

/*
 * Lays out a fixed-width colour legend that takes all the height it is offered: one picture of
 * stacked swatches with six captions beside it. Equal stretches above and below keep the block
 * vertically centred, and the widget paints its own background and frame behind it.
 */
#include "presets/CaptionWnd.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "widgets/FaderColors.h"

CCaptionWnd::CCaptionWnd(QWidget* parent) : QWidget(parent)
{
    setFixedWidth(108);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->addStretch();
    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(6);
    auto* picture = new QLabel(this);
    const QPixmap swatches(QStringLiteral(":/Dravik/Images/Common/ChannelsCaption.png"));
    picture->setPixmap(swatches);
    grid->addWidget(picture, 0, 0, 6, 1);
    // Names of the monitor's own colours, the same in every language; each row beside its
    // swatch, a sixth of the picture high.
    const char* const texts[] = {"Active", "Mask", "Live", "Midi", "Dmx In", "Disabled"};
    QFont font = this->font();
    font.setPointSize(8);
    // The grid has no vertical spacing, so six of these rows match the picture's height: 96 pixels
    // would give 16 each. An image that fails to load has height 0, and qMax then keeps the rows
    // at 1.
    const int rowHeight = qMax(1, swatches.height() / 6);
    for (int row = 0; row < 6; ++row) {
        auto* label = new QLabel(QString::fromLatin1(texts[row]), this);
        label->setFont(font);
        label->setFixedHeight(rowHeight);
        grid->addWidget(label, row, 1);
    }
    outer->addLayout(grid);
    outer->addStretch();
}

void CCaptionWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), FaderSkinColor(3));
    painter.setPen(FaderSkinColor(12));
    // A one-pixel outline reaches one pixel past the given size, so the subtraction keeps the
    // right and bottom edges inside the widget.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

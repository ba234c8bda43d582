#include "widgets/CaptionWnd.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "frame/OBOem.h"
#include "widgets/FaderColors.h"

namespace {

// Each program's own legend picture; Orbena's legend has no scene marks: the lower half
// of its picture, the last three swatches.
QPixmap LegendPicture(bool orbena)
{
    // Six swatches: active, mask, live, MIDI, DMX in, disabled.
    const QPixmap swatches(orbena ? QStringLiteral(":/Orbena/Images/Common/ChannelsCaption.png")
                                  : QStringLiteral(":/Dravik/Images/Common/ChannelsCaption.png"));
    if (!orbena)
        return swatches;
    const int half = swatches.height() / 2;
    return swatches.copy(0, half, swatches.width(), swatches.height() - half);
}

} // namespace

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
    const bool orbena = IsOrbena();
    const QPixmap swatches = LegendPicture(orbena);
    picture->setPixmap(swatches);
    // Names of the monitor's own colours, the same in every language; each row beside its
    // swatch, a row's share of the picture high.
    const char* const texts[] = {"Active", "Mask", "Live", "Midi", "Dmx In", "Disabled"};
    const int firstRow = orbena ? 3 : 0;
    const int rows = 6 - firstRow;
    grid->addWidget(picture, 0, 0, rows, 1);
    QFont font = this->font();
    font.setPointSize(8);
    const int rowHeight = qMax(1, swatches.height() / rows);
    for (int row = 0; row < rows; ++row) {
        auto* label = new QLabel(QString::fromLatin1(texts[firstRow + row]), this);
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
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

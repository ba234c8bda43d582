/*
 * Runs one thumbnail's movie according to two conditions, the pointer being over it and its being
 * chosen. A press marks it chosen and reports its index; it stays chosen until the owner calls
 * ResetSelection, which pauses it without a signal.
 */
#include "widgets/GifViewerCtrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPainter>

CGifViewerCtrl::CGifViewerCtrl(int idx, const QString& file, QWidget* parent) : QWidget(parent), index(idx)
{
    setFixedSize(64, 84);
    label = new QLabel(this);
    label->setFixedSize(60, 80);
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(label);
    movie = new QMovie(file, QByteArray(), this);
    movie->setScaledSize(QSize(60, 80));
    label->setMovie(movie);
    // Started and paused: the first frame shows.
    movie->start();
    movie->setPaused(true);
}

void CGifViewerCtrl::ResetSelection()
{
    if (!selected)
        return;
    movie->setPaused(true);
    selected = false;
    update();
}

void CGifViewerCtrl::enterEvent(QEvent*)
{
    if (!selected)
        movie->setPaused(false);
}

void CGifViewerCtrl::leaveEvent(QEvent*)
{
    // A chosen thumbnail keeps playing when the pointer leaves.
    if (!selected)
        movie->setPaused(true);
}

void CGifViewerCtrl::mousePressEvent(QMouseEvent*)
{
    // A second press on the chosen thumbnail emits nothing, so the owner is not told of the same
    // choice twice.
    if (selected)
        return;
    selected = true;
    movie->setPaused(false);
    update();
    emit selChanged(index);
}

void CGifViewerCtrl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(selected ? QColor(255, 0, 0) : QColor(50, 50, 50), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(Qt::NoBrush);
    // The 2-pixel frame falls within the 2-pixel margin the layout leaves around the label.
    p.drawRect(QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2)));
}

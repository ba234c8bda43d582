/*
 * Plays an animated picture in a label and hands mouse, paint and resize events to the area
 * selection it inherits. The movie reads from a file object owned here, which is replaced with
 * each new picture.
 */
#include "widgets/GifViewer.h"

#include <QFile>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QResizeEvent>

#include "frame/NamedFile.h"

CGifViewer::CGifViewer(QWidget* pParent) : QLabel(pParent), m_pMovie(new QMovie(this))
{
    m_rectBounds = QRect(0, 0, width(), height());
    setAlignment(Qt::AlignCenter);
    setMovie(m_pMovie);
}

void CGifViewer::SetGif(const QString& strFileName)
{
    m_strFileName = strFileName;
    m_pMovie->stop();
    // The movie must let go of the old file before that file is deleted.
    m_pMovie->setDevice(nullptr);
    delete m_pFile;
    m_pFile = new QFile(this);
    QString why;
    // When opening fails, the new name is already stored and the movie is left stopped without a
    // device.
    if (!NamedFile::OpenPicture(strFileName, *m_pFile, why))
        return;
    m_pMovie->setDevice(m_pFile);
    m_pMovie->start();
    // Scaling follows the start, since it needs the size of a loaded frame.
    ScaleMovie(size());
}

void CGifViewer::Stop()
{
    m_pMovie->stop();
}

void CGifViewer::ScaleMovie(const QSize& size)
{
    if (!m_pMovie->isValid() || !m_pMovie->frameRect().isValid())
        return;
    const int fw = m_pMovie->frameRect().width();
    const int fh = m_pMovie->frameRect().height();
    const float sx = float(size.width()) / float(fw);
    const float sy = float(size.height()) / float(fh);
    // The smaller factor wins, so the whole picture fits: a 200x100 frame in a 100x100 label
    // becomes 100x50.
    if (sx >= sy)
        m_pMovie->setScaledSize(QSize(int(sy * float(fw)), size.height()));
    else
        m_pMovie->setScaledSize(QSize(size.width(), int(sx * float(fh))));
}

void CGifViewer::mousePressEvent(QMouseEvent* pEvent)
{
    OnMousePress(pEvent->localPos().toPoint());
}

void CGifViewer::mouseReleaseEvent(QMouseEvent*)
{
    OnMouseRelease();
}

void CGifViewer::mouseMoveEvent(QMouseEvent* pEvent)
{
    OnMouseMove(pEvent->localPos().toPoint(), true);
}

void CGifViewer::paintEvent(QPaintEvent* pEvent)
{
    // The label paints the movie frame first, so the area lies on top of it.
    QLabel::paintEvent(pEvent);
    QPainter p(this);
    PaintArea(p);
}

void CGifViewer::resizeEvent(QResizeEvent* pEvent)
{
    QLabel::resizeEvent(pEvent);
    ResizeArea(pEvent->size());
    ScaleMovie(pEvent->size());
}

/*
 * Shows a picture fitted into the widget and lets the base class handle and paint the selected
 * area on top. Mouse events are passed on in widget coordinates, not picture coordinates.
 */
#include "widgets/PictureViewer.h"

#include <QMouseEvent>
#include <QPainter>

#include "frame/NamedFile.h"

CPictureViewer::CPictureViewer(QWidget* pParent) : CSelectAreaCtrl(pParent) {}

void CPictureViewer::SetPicture(const QString& strFileName)
{
    m_strFileName = strFileName;
    // Through the shared opener: the file the effect names may be anything.
    QString why;
    if (!NamedFile::LoadPicture(strFileName, m_pixmap, why))
        m_pixmap = QPixmap();
    update();
}

QRect CPictureViewer::PictureRect() const
{
    const int w = width();
    const int h = height();
    const int pw = m_pixmap.width();
    const int ph = m_pixmap.height();
    // Also keeps the divisions below from meeting a zero.
    if (pw < 1 || ph < 1 || h < 1)
        return QRect();
    // A 1600 x 900 picture in a 400 x 400 viewer is the wider one: it takes the full width, 225 in
    // height and starts at y 87.
    if (float(pw) / float(ph) > float(w) / float(h)) {
        const int th = ph * w / pw;
        return QRect(0, (h - th) / 2, w, th);
    }
    const int tw = pw * h / ph;
    return QRect((w - tw) / 2, 0, tw, h);
}

void CPictureViewer::mousePressEvent(QMouseEvent* pEvent)
{
    OnMousePress(pEvent->localPos().toPoint());
}

void CPictureViewer::mouseReleaseEvent(QMouseEvent*)
{
    OnMouseRelease();
}

void CPictureViewer::mouseMoveEvent(QMouseEvent* pEvent)
{
    OnMouseMove(pEvent->localPos().toPoint(), true);
}

void CPictureViewer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor grey(100, 100, 100);
    p.fillRect(rect(), grey);
    if (!m_pixmap.isNull())
        p.drawPixmap(PictureRect(), m_pixmap);
    PaintArea(p);
    p.setPen(grey);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

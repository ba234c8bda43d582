#ifndef PICTUREVIEWER_H
#define PICTUREVIEWER_H

#include <QPixmap>
#include <QString>

#include "widgets/SelectAreaCtrl.h"

// A still picture, fitted and centred, with the area a media effect plays drawn over it.
class CPictureViewer : public CSelectAreaCtrl
{
    Q_OBJECT
public:
    explicit CPictureViewer(QWidget* pParent = nullptr);

    void SetPicture(const QString& strFileName);
    // Where the picture is drawn: fitted into the viewer, keeping its aspect, centred.
    QRect PictureRect() const;

    QPixmap m_pixmap;
    QString m_strFileName;

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
};

#endif

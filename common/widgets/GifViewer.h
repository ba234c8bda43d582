#ifndef GIFVIEWER_H
#define GIFVIEWER_H

#include <QLabel>
#include <QString>

#include "widgets/AreaSelection.h"

class QFile;
class QMovie;

// An animated picture playing, scaled by its frame and centred, with the area a media
// effect plays drawn over it.
class CGifViewer : public QLabel, public CAreaSelection
{
    Q_OBJECT
public:
    explicit CGifViewer(QWidget* pParent = nullptr);

    void SetGif(const QString& strFileName);
    void Stop();

    QMovie* m_pMovie;
    QString m_strFileName;
    // The movie plays from this file, opened through the shared opener (frame/NamedFile.h).
    QFile* m_pFile = nullptr;

signals:
    void areaChanged();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    QWidget* AreaWidget() override { return this; }
    void EmitAreaChanged() override { emit areaChanged(); }

private:
    void ScaleMovie(const QSize& size);
};

#endif

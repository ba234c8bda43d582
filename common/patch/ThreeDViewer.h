#ifndef THREEDVIEWER_H
#define THREEDVIEWER_H

#include <QPixmap>
#include <QString>
#include <QWidget>

class QTimer;

// A 3D object picture: a strip of 15 frames of 128 × 128 shown one after the other every
// 100 ms, black when the file is missing. A press asks for another picture.
class C3DViewer : public QWidget
{
    Q_OBJECT
public:
    enum { SIZE = 128, FRAMES = 15, PERIOD_MS = 100 };

    explicit C3DViewer(QWidget* parent = nullptr);

    void SetPicture(const QString& path);
    QString GetPicture() const { return m_sPath; }
    int Frame() const { return m_nFrame; }
    bool HasPicture() const { return !m_picture.isNull(); }
    bool IsAnimating() const;

public slots:
    void OnTimer();

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_sPath;
    QPixmap m_picture;
    int m_nFrame = 0;
    QTimer* m_pTimer;
};

#endif

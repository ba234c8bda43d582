#ifndef SOUNDLEVELCTRL_H
#define SOUNDLEVELCTRL_H

#include <QColor>
#include <QPixmap>
#include <QWidget>

// A level meter of the captured sound: the level picture up to the level, black beyond,
// and, when shown, a red threshold bar the user drags with the mouse.
class CSoundLevelCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CSoundLevelCtrl(QWidget* parent = nullptr);

    // The skin's frame colour of the level controls and the beat lamp; grey without a skin.
    static QColor SkinFrameColor();
    // Picture `dravikIndex` of the skin (`orbenaIndex` in Orbena); a gradient without one.
    static QPixmap SkinPicture(int dravikIndex, int orbenaIndex, const QSize& size);

    // In place of the skin's.
    void SetPicture(const QPixmap& picture) { m_picture = picture; update(); }
    void SetFrameColor(const QColor& color) { m_frameColor = color; update(); }

    void SetLevel(double level) { m_level = level; update(); }
    double GetLevel() const { return m_level; }
    void SetThreshold(double threshold) { m_threshold = threshold; update(); }
    double GetThreshold() const { return m_threshold; }
    void SetThresholdShown(bool shown) { m_bThresholdShown = shown; update(); }
    bool IsThresholdShown() const { return m_bThresholdShown; }

    // Threshold from a horizontal position: 0 left of x = 1, 1 from w - 1, else x / w.
    void UpdateThreshold(const QPoint& position);

signals:
    void thresholdChanged(double level);

protected:
    // The picture's rectangle (picture top), the rows the black part covers and the frame.
    struct Geometry
    {
        int pictureTop;
        int blackTop;
        int blackHeight;
        QRect frame;
    };
    CSoundLevelCtrl(const QSize& size, const QPixmap& picture, QWidget* parent);
    virtual Geometry PaintGeometry() const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;


    QPixmap m_picture;
    QColor m_frameColor = SkinFrameColor();
    double m_level = 0.0;
    double m_threshold = 0.5;
    bool m_bThresholdShown = false;
    bool m_bDragging = false;
};

#endif

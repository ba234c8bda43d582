/*
 * Declares the colour squares, with the selection and shown count that their owner keeps
 * consistent.
 */
#ifndef MULTICOLORSELECT_H
#define MULTICOLORSELECT_H

#include <QColor>
#include <QRect>
#include <QWidget>

// The colour squares of the multi-colour preset: the selected one takes the picked colour.
class CMultiColorSelect : public QWidget
{
    Q_OBJECT
public:
    explicit CMultiColorSelect(QWidget* parent = nullptr);

    void UpdateRects();
    int Selected() const { return m_nSelected; }
    // Neither this nor SetNbShown checks its range or repaints: the caller keeps the selection
    // from 0 to 3 and below the count, then calls update().
    void SetSelected(int square) { m_nSelected = square; }
    int NbShown() const { return m_nShown; }
    void SetNbShown(int count) { m_nShown = count; }
    QRect Square(int i) const { return m_rects[i]; }
    QColor Color(int i) const { return m_colors[i]; }

signals:
    void colorChanged(int iColor, const QColor& color);

public slots:
    void OnCurrentColorChanged(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nSelected = 0;
    int m_nShown = 2;
    QRect m_rects[4];
    // Same starting colours as CMultiColorList, since the two exchange only changes.
    QColor m_colors[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
};

#endif

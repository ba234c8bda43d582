#ifndef COLORVIEWER_H
#define COLORVIEWER_H

#include <QColor>
#include <QList>
#include <QWidget>

// The seven beam colours the 3D visualiser knows, as swatches to choose from.
class CColorViewer : public QWidget
{
    Q_OBJECT
public:
    enum { SWATCH = 20, COUNT = 7 };

    explicit CColorViewer(QWidget* parent = nullptr);

    QColor GetColor() const;
    // The first swatch of that colour, else the first swatch.
    void SetColor(const QColor& color);
    int Selected() const { return m_nSelected; }
    QRect SwatchRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_nSelected = 0;
};

#endif

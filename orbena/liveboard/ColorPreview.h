#ifndef ORBENA_COLORPREVIEW_H
#define ORBENA_COLORPREVIEW_H

#include <QColor>
#include <QWidget>

namespace orbena {

// The swatch of the colour a colour-dimmer channel gives at its level.
class CColorPreview : public QWidget
{
    Q_OBJECT
public:
    explicit CColorPreview(QWidget* pParent = nullptr);

    void SetColor(const QColor& color);
    const QColor& GetColor() const { return m_color; }
    // The colour between `zero` (level 0) and `full` (255) at `level`; a component the two
    // share keeps its value.
    static QColor Interpolate(const QColor& zero, const QColor& full, unsigned char level);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color = Qt::black;
};

} // namespace orbena

#endif

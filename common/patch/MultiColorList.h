#ifndef MULTICOLORLIST_H
#define MULTICOLORLIST_H

#include <QColor>

#include "patch/PresetsList.h"

// The one-item list of the multi-colour ("Half color") preset: two to four colours.
class CMultiColorList : public CPresetsList
{
    Q_OBJECT
public:
    explicit CMultiColorList(QWidget* parent = nullptr);

    void SetNbColors(int count);
    // Hands the colour to the selector, which gives it to its selected square.
    void SetCurrentColor(const QColor& color);
    void DrawPixmap(QPixmap& picture) const;
    int NbColors() const { return m_nColors; }
    QColor Color(int i) const { return m_colors[i]; }

signals:
    void currentColorChanged(const QColor& color);

public slots:
    void OnColorChanged(int iColor, const QColor& color);

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void Redraw();

    int m_nColors = 2;
    QColor m_colors[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
};

#endif

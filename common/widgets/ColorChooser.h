#ifndef COLORCHOOSER_H
#define COLORCHOOSER_H

#include <QList>
#include <QRect>
#include <QWidget>

#include "fixtures/OBTypes.h"
#include "frame/OBColor.h"

// The colour swatches of an effect in one or two rows, with a single selection or, with
// Ctrl, several. The editor reads and writes the colours and the selection directly when
// it loads or stores its effect, and repaints.
class CColorChooser : public QWidget
{
    Q_OBJECT
public:
    // `nVisible` swatches from the first are shown and selectable (at most `nColors`).
    CColorChooser(bool bWhite, int nColors, int nVisible, QWidget* pParent = nullptr);

    void SetVisibleColors(int nVisible);
    // Gives every selected (visible) swatch the colour. No signal.
    void SetSelectedColor(const COBColor& clr);
    void UpdateRects();

    // A swatch is 16 x 21 pixels, 5 apart.
    enum { SWATCH_WIDTH = 16, SWATCH_HEIGHT = 21, GAP = 5, ONE_ROW_MAX = 10 };

    bool m_bWhite;
    int m_nColors;
    int m_nVisible;
    QList<QRect> m_listSwatchRects;
    QList<COBColor> m_listSwatchColors;
    QList<int> m_listSelected;

signals:
    void selChanged(int iSel);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The selection list comes straight from effect files: only shown swatches count.
    bool IsShown(int iSwatch) const;
};

// The selected swatches that are shown (a selection read from a file may name others), in
// selection order; each of them and the effect's colour of the same index take a picked
// colour.
QList<int> SelectedSwatches(const CColorChooser* chooser);
// Gives those swatches the colour and repaints the row; their indexes.
QList<int> ColorSelectedSwatches(CColorChooser* chooser, const COBColor& color);
// A colour picker's report in RGB by its colour model (CMY and HSV converted), white as
// it comes.
COBColor PickerColor(obColorType model, unsigned char r, unsigned char g, unsigned char b, unsigned char w);

#endif

#ifndef TRICHROPREVIEWWND_H
#define TRICHROPREVIEWWND_H

#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

#include "effects/TrichroEffectManager.h"

class QPixmap;

// The preview of an edited colour effect: one square per fixture in a row, drawn from the
// frame played at each tick, which it also hands to its writer.
class CTrichroPreviewWnd : public QWidget, public CTrichroEffectManager
{
public:
    // `matrix`: the preview of a matrix's grid (CMatrixPreviewWnd).
    CTrichroPreviewWnd(CEffectGenerator* generator, bool matrix, QWidget* parent);
    ~CTrichroPreviewWnd() override;

    // After the fixture selection changed (no matrix selected): hidden without fixtures.
    void UpdateFixtures();
    // The cell size, the drawing area and a new frame picture, after a resize or a new
    // selection.
    virtual void UpdateBackground();
    void OnTimer(bool write, int elapsed) override;
    // The last frame stays drawn; the widget repaints.
    void StopPlaying() override;

    int cellSize = 4;
    QRect drawArea;
    std::unique_ptr<QPixmap> frame;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The cells centred in the widget, `cols` x `rows` of the largest size that fits (4 px
    // at least, clipped when the widget is smaller); the whole widget without cells.
    void PlaceCells(int cols, int rows);
    // Draws the frame of this instant, cell `i` of the records at `cellAt(i)`, and writes
    // the records (with `selectedOnly`, only selected beams), also without a picture.
    void DrawFrame(bool write, bool selectedOnly, int count, const std::function<QPoint(int)>& cellAt);
};

#endif

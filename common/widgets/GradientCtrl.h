#ifndef GRADIENTCTRL_H
#define GRADIENTCTRL_H

#include <QList>
#include <QPair>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include "frame/OBColor.h"

class CGradientEffect;

// Edits the colour pegs of a gradient effect: a time ruler labelled with the effect's
// length, a row of round peg markers and the colour bar they make. A click selects a peg,
// the inner pegs can be dragged (never closer than 11 pixels to a neighbour), and a
// double-click adds a white peg. The gradient effect window sets the selected peg's
// colour, deletes inner pegs and sets the length by writing the public members.
class CGradientCtrl : public QWidget
{
    Q_OBJECT
public:
    CGradientCtrl(bool withWhite, QWidget* parent = nullptr);

    // Inserts a peg in position order and selects it; a position at or past the last
    // peg's (or before the first) adds nothing.
    void AddPeg(double position, const COBColor& color);
    void UpdateFromEffect(const CGradientEffect* effect);
    // A peg between the two ends: only those move and can be deleted.
    bool IsInnerPeg(int peg) const;
    // The selected peg's colour, black without a selection.
    COBColor SelectedColor() const;
    // Recolours the selected peg, if any.
    void SetSelectedColor(const COBColor& color);
    // Removes the selected peg when it is an inner one, leaving no selection; false when
    // nothing was removed.
    bool DeleteSelectedPeg();
    // The pegs only: the owner keeps the effect's length itself.
    void UpdateEffect(CGradientEffect* effect) const;
    // Chooses the ruler step for the length and redraws the ruler.
    void UpdateTimeRange();
    void RefreshTime();
    static void FormatTime(QString& text, int seconds);
    static void FormatTime(QString& text, float seconds);
    // The ruler step (ms) and its subdivisions for a length.
    static void StepFor(int length, int& step, int& subdivisions);
    // Draws the ruler into the cached picture.
    void DrawTime();
    // The labels the ruler shows, with their boxes in ruler coordinates.
    QList<QPair<QRect, QString>> RulerLabels() const;
    // A peg's colour on screen.
    QColor DisplayColor(const COBColor& color) const;

    const QRect& RulerRect() const { return m_rectTime; }
    const QRect& PegRowRect() const { return m_rectPegs; }
    const QRect& BarRect() const { return m_rectGradient; }

    int m_iSelPeg = 0;                 // -1 for none
    bool m_bWhite;
    int m_iLength = 60000;             // ms
    int m_iStep = 200;                 // ms between labels
    int m_iSubdivisions = 5;
    float m_fStepPixels = 5.0f;
    float m_fSubPixels = 1.0f;
    bool m_bDragging = false;
    int m_iDragLeft = 0;
    int m_iDragRight = 0;
    QRect m_rectTime;
    QRect m_rectPegs;
    QRect m_rectGradient;
    QPixmap m_pixTime;                 // null until drawn, dropped when the scale changes
    QList<QRect> m_listPegRects;
    QList<COBColor> m_listColors;
    QList<double> m_listPositions;     // 0 to 1, ascending, parallel to the colours

signals:
    void pegChanged(int iPeg);
    void pegMoved(int iPeg);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QRect PegRect(int x) const;
    int PegX(double position) const;
    void UpdateScale();
};

#endif

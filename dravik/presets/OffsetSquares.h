#ifndef OFFSETSQUARES_H
#define OFFSETSQUARES_H

#include <QRect>
#include <QSize>
#include <QWidget>

#include "widgets/PresetMenus.h"

// Stored offset presets drawn as two columns of squares: a click picks one, a right click
// offers to save the owner's current offsets into it. The owners differ in how many squares
// they show, how much of their size the gaps leave out and whose sliders a save reads.
class COffsetSquares : public QWidget
{
    Q_OBJECT
public:
    enum { SIDE = 24, MAX_SQUARES = 10 };

    // Places the squares in the widget's current size.
    void UpdateRects();

    MenuRunner menuRunner = ExecMenuRunner();

signals:
    void offsetSelected(int nDx, int nDy, int iRef);

protected:
    // `count` squares, half of them down each column, copied from the settings' first
    // `count` offset presets. The three gaps across share the width less `reserved`'s
    // width, the gaps down (one more than the rows) the height less its height.
    COffsetSquares(QWidget* parent, int count, QSize reserved);

    // The Save menu's slot: the owner's offsets into the square the action names.
    virtual void OnSaveOffset() = 0;
    // The square the sending Save action names; -1 when it names none of the shown ones.
    int SavedIndex() const;
    // Square i, and the settings' preset of the same index, take the three values.
    void Save(int i, int dx, int dy, int ref);

    QRect Square(int i) const { return m_rects[i]; }
    int Dx(int i) const { return m_dx[i]; }
    int Dy(int i) const { return m_dy[i]; }
    int Ref(int i) const { return m_ref[i]; }

    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const int m_count;
    const QSize m_reserved;
    int m_dx[MAX_SQUARES];
    int m_dy[MAX_SQUARES];
    int m_ref[MAX_SQUARES];
    QRect m_rects[MAX_SQUARES];
};

#endif

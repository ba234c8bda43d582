#ifndef ASSIGNBEAMWND_H
#define ASSIGNBEAMWND_H

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class COBMode;
class COBProfile;

// The grid of the beam assignment dialog: one row per channel of the profile's current
// mode, an "All" column and one column per beam. A click changes the channel's beam list
// in the profile itself; the profile editor restores the lists on Cancel.
class CAssignBeamWnd : public QWidget
{
    Q_OBJECT
public:
    enum { CELL = 20, NAME_LEFT = 20, ALL_LEFT = 320 };

    CAssignBeamWnd(COBProfile* profile, QWidget* parent = nullptr);

    void UpdateBackground();
    int BeamCount() const { return m_nBeams; }
    int ChannelCount() const { return m_nChannels; }
    // The cell of channel row `row` and column `column` (0 "All", 1.. the beams).
    QRect CellRect(int row, int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_nBeams;
    int m_nChannels;
    int m_nWidth;
    int m_nHeight;
    COBMode* m_pMode;       // not owned
    QPixmap m_background;
};

#endif

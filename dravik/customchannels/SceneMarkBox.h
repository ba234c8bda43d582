#ifndef SCENEMARKBOX_H
#define SCENEMARKBOX_H

#include <QWidget>

// A table cell that toggles an on/off mark at each press and shows the mark as a small
// skin picture centred at the top (nothing when off). It keeps its scene's row in the
// "sceneindex" property, so one slot serves every row.
class CSceneMarkBox : public QWidget
{
    Q_OBJECT
public:
    CSceneMarkBox(int nRow, bool bChecked, int nIcon, QWidget* parent);

    bool IsChecked() const { return bChecked; }

signals:
    void checked(bool bCheched);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool bChecked;
    int nIcon;      // in the skin's 16-pixel pictures
};

#endif

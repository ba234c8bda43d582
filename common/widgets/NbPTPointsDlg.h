#ifndef NBPTPOINTSDLG_H
#define NBPTPOINTSDLG_H

#include <QDialog>
#include <QList>

class CGetNumberCtrl;
class CPanTiltEffect;
class QPushButton;

// The number of control points of a new pan/tilt figure: typed, stepped, or one press on
// a number button, which also closes the dialog.
class CNbPTPointsDlg : public QDialog
{
    Q_OBJECT
public:
    CNbPTPointsDlg(const QString& title, int points, QWidget* parent);

    // Asks for the control points of `effect`'s shape, the shape's own number proposed; on
    // OK the effect takes the number as the shape accepts it. True on OK.
    static bool AskPoints(CPanTiltEffect& effect, QWidget* parent);

    int points;
    CGetNumberCtrl* numberCtrl;
    QList<QPushButton*> buttons;   // "2" to "19"

public slots:
    void OnNumPtsChanged(int value);
    void OnButtonPressed();
};

#endif

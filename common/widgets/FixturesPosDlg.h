#ifndef FIXTURESPOSDLG_H
#define FIXTURESPOSDLG_H

#include <QDialog>
#include <QPoint>
#include <QRect>

class COBSlider;
class IFixturesPlanView;
class QCheckBox;
class QComboBox;
class QRadioButton;

// The modeless "Positions" dialog of the fixture plan: places the selected plan items in a
// horizontal or vertical line, a circle or a matrix. Every control change moves the items
// at once through the plan view; closing keeps them where they are.
class CFixturesPosDlg : public QDialog
{
    Q_OBJECT
public:
    enum eShape { SHAPE_NONE = -1, SHAPE_HLINE = 0, SHAPE_VLINE = 1, SHAPE_CIRCLE = 2, SHAPE_MATRIX = 3 };

    CFixturesPosDlg(IFixturesPlanView* view, QWidget* parent = nullptr);

    // Reloads the selection's figures from the view; moves nothing.
    void UpdateSelection();
    // Places the selected items with the present parameters.
    void Update();
    void FillMatrixPossibilities();
    void UpdateNbRows(int index);
    void UpdateNbCols(int index);

    int m_nShape = SHAPE_NONE;
    int m_nSpacing = 0;
    int m_nOrder = 0;
    int m_nBaseRadius = 0;
    int m_nRows = 0;
    int m_nColumns = 0;
    int m_nCount = 0;
    bool m_bFilling = false;
    bool m_bReverse = false;
    QRect m_rcPlan;
    QPoint m_ptOrigin;
    QPoint m_ptCentre;
    COBSlider* m_pSpacing;
    COBSlider* m_pOrder;
    QComboBox* m_pRows;
    QComboBox* m_pColumns;
    QCheckBox* m_pReverse;
    QRadioButton* m_pRadios[4];

public slots:
    void OnRadioHLine();
    void OnRadioVLine();
    void OnRadioCircle();
    void OnRadioMatrix();
    void OnSliderSpaceMoved(int value);
    void OnSliderOrderMoved(int value);
    void OnCheckReverse(int state);
    void OnNbRowsChanged(int nIndex);
    void OnNbColumnsChanged(int nIndex);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ChooseShape(int shape);

    IFixturesPlanView* m_pView;
};

#endif

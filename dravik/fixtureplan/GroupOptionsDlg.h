#ifndef GROUPOPTIONSDLG_H
#define GROUPOPTIONSDLG_H

#include <QColor>
#include <QDialog>
#include <QRect>

class CColorLabel;
class CGroup;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// A fixture group's name, trigger, linked page, plan size, grid and background. Written
// into the group at OK; a trigger accepted in its own dialog is changed at once. The plan
// size is offered only for a valid scene rectangle, never below `minRect`.
class CGroupOptionsDlg : public QDialog
{
    Q_OBJECT

public:
    CGroupOptionsDlg(CGroup* pGroup, const QRect& sceneRect, const QRect& minRect, QWidget* parent);

    CGroup* m_pGroup;
    QLineEdit* m_pName = nullptr;
    QPushButton* m_pTrigger = nullptr;
    QComboBox* m_pPage = nullptr;
    QSpinBox* m_pWidth = nullptr;
    QSpinBox* m_pHeight = nullptr;
    QCheckBox* m_pGrid = nullptr;
    QCheckBox* m_pMagnetic = nullptr;
    CColorLabel* m_pColor = nullptr;
    QCheckBox* m_pImage = nullptr;
    QComboBox* m_pPictureMode = nullptr;
    QAbstractButton* m_pBrowse = nullptr;
    QLineEdit* m_pPath = nullptr;
    QColor m_Color;
    bool m_bSizeShown = false;

public slots:
    void OnTriggers();
    void OnCheckGrid(int state);
    void OnCheckPicture(int state);
    void OnColor();
    void OnBrowsePicture();
    void OnOk();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* SizeBox(const QRect& sceneRect, const QRect& minRect);
    QWidget* BackgroundBox();
};

#endif

#ifndef GROUPOPTIONSDLG_H
#define GROUPOPTIONSDLG_H

#include <QRect>

#include "plan/PlanOptionsDlg.h"

class CGroup;
class QComboBox;
class QLineEdit;
class QPushButton;

// A fixture group's name, trigger, linked page, plan size, grid and background. Written
// into the group at OK; a trigger accepted in its own dialog is changed at once. The plan
// size is offered only for a valid scene rectangle, never below `minRect`.
class CGroupOptionsDlg : public CPlanOptionsDlg
{
    Q_OBJECT

public:
    CGroupOptionsDlg(CGroup* pGroup, const QRect& sceneRect, const QRect& minRect, QWidget* parent);

    CGroup* m_pGroup;
    QLineEdit* m_pName = nullptr;
    QPushButton* m_pTrigger = nullptr;
    QComboBox* m_pPage = nullptr;
    bool m_bSizeShown = false;

public slots:
    void OnTriggers();
    void OnCheckPicture(int state);
    void OnBrowsePicture();
    void OnOk();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* SizeBox(const QRect& sceneRect, const QRect& minRect);
};

#endif

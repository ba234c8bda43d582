/*
 * Declares the control that keeps the list, the count box and the squares in step.
 */
#ifndef MULTICOLORCTRL_H
#define MULTICOLORCTRL_H

#include <QWidget>

class CMultiColorList;
class CMultiColorSelect;
class QComboBox;

// The multi-colour preset with its count of colours and its colour squares.
class CMultiColorCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CMultiColorCtrl(QWidget* parent = nullptr);

    CMultiColorList* List() const { return m_pList; }
    CMultiColorSelect* Select() const { return m_pSelect; }
    QComboBox* Count() const { return m_pCount; }

public slots:
    void OnNbColorsChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // All three are created with this control as parent, so Qt deletes them with it.
    CMultiColorList* m_pList;
    QComboBox* m_pCount;
    CMultiColorSelect* m_pSelect;
};

#endif

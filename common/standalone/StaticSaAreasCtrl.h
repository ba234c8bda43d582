#ifndef STATICSAAREASCTRL_H
#define STATICSAAREASCTRL_H

#include <QRect>
#include <QWidget>

// The read-only bar of the areas; its menu and a double click ask its owner for editing.
class CStaticSaAreasCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CStaticSaAreasCtrl(QWidget* parent = nullptr);

    void Refresh();
    int GetPosFromValue(int value) const;
    QRect AreaRect(int area) const { return m_rects[area]; }

signals:
    void edit();

public slots:
    void Edit() { emit edit(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect m_rects[5];
};

#endif

#ifndef SAAREASWND_H
#define SAAREASWND_H

#include <QWidget>

class CDynamicSaAreasCtrl;
class CSaAreaWnd;

// The areas editor: the dragged bar above one row of address fields per area. Every change
// is clamped between the neighbouring boundaries and written into the show at once.
class CSaAreasWnd : public QWidget
{
    Q_OBJECT
public:
    explicit CSaAreasWnd(QWidget* parent = nullptr);

    void Init();
    void UpdateArea(int area, int value);
    QSize sizeHint() const override;

    CDynamicSaAreasCtrl* Bar() const { return m_bar; }
    CSaAreaWnd* Row(int area) const { return m_rows[area]; }

public slots:
    void OnAreaChanged(int iArea, int iAddr);
    void OnUMinChanged(int iUniverse);
    void OnCMinChanged(int iChannel);
    void OnUMaxChanged(int iUniverse);
    void OnCMaxChanged(int iChannel);

private:
    // The boundary a first or last field of the sending row changes, -1 none.
    int Boundary(bool first) const;

    bool m_busy = true;
    int m_hintWidth = -1;
    int m_hintHeight = -1;
    CDynamicSaAreasCtrl* m_bar;
    CSaAreaWnd* m_rows[5];
};

#endif

#ifndef SAAREAWND_H
#define SAAREAWND_H

#include <QWidget>

class CSaChannelEdit;

// One row of the areas editor: the first and last address of one area.
class CSaAreaWnd : public QWidget
{
    Q_OBJECT
public:
    CSaAreaWnd(int area, QWidget* parent = nullptr);

    int Area() const { return m_area; }
    // Writes a channel index 0..1023 into the first or last pair of fields, silently.
    void SetFirst(int index);
    void SetLast(int index);
    void EnableFirst(bool enable);
    void EnableLast(bool enable);

    CSaChannelEdit* m_uMin;
    CSaChannelEdit* m_cMin;
    CSaChannelEdit* m_uMax;
    CSaChannelEdit* m_cMax;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_area;
};

#endif

#ifndef SACHANNELEDIT_H
#define SACHANNELEDIT_H

#include <QWidget>

class QPushButton;
class QSpinBox;

// A compact number field between its own down and up buttons. Writing a value from the
// program is silent; the buttons always report, also at a limit, so the owner can clamp.
class CSaChannelEdit : public QWidget
{
    Q_OBJECT
public:
    CSaChannelEdit(int min, int max, QWidget* parent = nullptr);

    int value() const { return m_value; }
    void setValue(int value);
    void setRange(int min, int max);
    QSpinBox* SpinBox() const { return m_spin; }
    QPushButton* UpButton() const { return m_up; }
    QPushButton* DownButton() const { return m_down; }

signals:
    void valueChanged(int value);

public slots:
    void OnEditValueFinished();
    void OnLevelUp();
    void OnLevelDown();

private:
    QSpinBox* m_spin;
    QPushButton* m_up;
    QPushButton* m_down;
    int m_value = -1;
    bool m_setting = false;
};

#endif

#ifndef WIZARDCHECKBOX_H
#define WIZARDCHECKBOX_H

#include <QWidget>

// The start page's large check box, painted from the skin (icon 88 checked, 89 not).
class CWizardCheckBox : public QWidget
{
    Q_OBJECT

public:
    explicit CWizardCheckBox(QWidget* parent);

    bool IsChecked() const { return m_bChecked; }
    // Sets the state without telling anyone.
    void SetChecked(bool checked);

signals:
    // The user toggled the box.
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_bChecked = false;
};

#endif

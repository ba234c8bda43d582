#ifndef FOCUSSPINBOX_H
#define FOCUSSPINBOX_H

#include <QSpinBox>

// The number box of the compact time editors: it tells when it gains the focus, so the
// editor can make it the field its step buttons act on, and shows whether it is that field.
class CFocusSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit CFocusSpinBox(QWidget* parent = nullptr);

    void Deselect();
    // Skin style 10 for the stepped field, 9 for the others.
    void SetFocusColor(bool focused);
    bool HasFocusColor() const { return m_bFocusColor; }

signals:
    void focusChanged();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_bFocusColor = false;
};

#endif

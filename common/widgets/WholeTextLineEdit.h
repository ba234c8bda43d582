#ifndef WHOLETEXTLINEEDIT_H
#define WHOLETEXTLINEEDIT_H

#include <QLineEdit>

// A field whose text is meant to be typed over as a whole (an address): it selects all its
// text when it gains the focus, by a click as by Tab, so the first key replaces the old
// text instead of inserting beside it. A drag that selects part of the text keeps it.
class CWholeTextLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CWholeTextLineEdit(const QString& text, QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The click that brought the focus places the cursor on its release: select after it.
    bool m_bSelectOnRelease = false;
};

#endif

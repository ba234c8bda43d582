#ifndef OBTOOLBAR_H
#define OBTOOLBAR_H

#include <QList>
#include <QWidget>

class QGridLayout;
class QResizeEvent;
class QToolButton;

namespace orbena {

// The strip of 40 x 40 tool buttons at the right of the scenes, steps and programs
// windows. It takes the height its row gives it and wraps the buttons into as many
// columns as that height needs; its width follows. The owning window keeps its own
// pointers to the buttons and connects, enables and re-icons them itself.
class COBToolBar : public QWidget
{
public:
    explicit COBToolBar(QWidget* parent = nullptr);
    ~COBToolBar() override;
    COBToolBar(const COBToolBar&) = delete;
    COBToolBar& operator=(const COBToolBar&) = delete;

    // Appends a button in display order; it shows from the next resize on. The strip owns
    // it from now on, placed or not.
    void AddButton(QToolButton* button);
    // Places every button again, row by row, with the current column count, and fixes
    // the strip's width to the columns.
    void UpdateButtonsLayout();

    int ColumnCount() const { return m_nColumns; }

    enum { CELL_SIZE = 40 };

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_nColumns;
    QGridLayout* m_pGrid;
    QList<QToolButton*> m_listButtons;  // not owned: a placed button is the strip's child
};

} // namespace orbena

#endif

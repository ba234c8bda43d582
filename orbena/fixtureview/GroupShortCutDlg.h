#ifndef ORBENA_GROUPSHORTCUTDLG_H
#define ORBENA_GROUPSHORTCUTDLG_H

#include <QDialog>
#include <QList>

class QComboBox;
class QPushButton;

namespace orbena {

class CShow;

// Binds the current selection of fixtures and beams to one of the keys F1 to F12, and
// removes existing short-cuts: a clicked button of the used keys is hidden, and OK removes
// it before it makes the new one.
class CGroupShortCutDlg : public QDialog
{
    Q_OBJECT

public:
    CGroupShortCutDlg(CShow& show, QWidget* parent = nullptr);

    QComboBox* m_pKeys = nullptr;
    QList<QPushButton*> m_Buttons;  // one per short-cut of the show, in its order

public slots:
    void OnFxButton();
    void OnOk();

protected:
    // Picks the pressed key; nothing is passed on, so Escape and Enter do not close.
    void keyPressEvent(QKeyEvent* event) override;
    // The key list would open on F4 and search on letters: those keys come here instead.
    // Moving through the list and between the fields stays the list's.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CShow& m_show;
};

} // namespace orbena

#endif

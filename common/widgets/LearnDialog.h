#ifndef LEARNDIALOG_H
#define LEARNDIALOG_H

#include <QDialog>

// What the dialogs that learn a trigger from the input while they run share (Dravik's
// trigger dialog, Orbena's trigger and scene properties dialogs): Return is OK and Escape
// is Cancel, any other key is handed on, and closing in any way stores where the dialog
// was, so the next one opens there.
class CLearnDialog : public QDialog
{
    Q_OBJECT

public:
    // `enterIsOk`: the keypad's Enter is OK too (else it is handed on as any other key).
    CLearnDialog(QWidget* parent, bool enterIsOk);

public slots:
    // Apply(), then the place stored and the dialog accepted.
    void OnOk();
    // The place stored and the dialog rejected; nothing is written.
    void OnCancel();

protected:
    // Writes the edits into what the dialog edits.
    virtual void Apply() = 0;
    // A key other than OK and Cancel, with its text (empty for a key without one).
    virtual void OtherKey(const QString& text) = 0;
    // Stores where the dialog is; a dialog with more to keep adds it.
    virtual void Remember();
    // Fixes the size (`width` pixels wide unless a language's words need more: they are
    // never cut) and moves the dialog where the last learning dialog closed.
    void Place(int width, int height);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const bool m_bEnterIsOk;
};

#endif

#ifndef ORBENA_TRIGGERLEARNDLG_H
#define ORBENA_TRIGGERLEARNDLG_H

#include <QDialog>

namespace orbena {

// What Orbena's two learning dialogs, the trigger dialog and the scene properties dialog,
// share: they open where the last of them closed, Return is OK and Escape is Cancel, any
// other key is handed on, and closing in any way stores where the dialog was.
class CTriggerLearnDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CTriggerLearnDlg(QWidget* parent);

public slots:
    // Apply(), then the position stored and the dialog accepted.
    void OnOk();
    // The position stored and the dialog rejected; nothing is written.
    void OnCancel();

protected:
    // Writes the edits into what the dialog edits.
    virtual void Apply() = 0;
    // A key other than Return and Escape, with its text (empty for a key without one).
    virtual void OtherKey(const QString& text) = 0;
    // Fixes the size (520 pixels wide unless a language's words need more: they are never
    // cut) and moves the dialog where the last trigger dialog closed.
    void Place(int height);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Remember();
};

} // namespace orbena

#endif

#ifndef OBMESSAGEBOX_H
#define OBMESSAGEBOX_H

#include <functional>

#include <QLineEdit>
#include <QString>

class QDialog;
class QWidget;

// The four modal boxes through which the programs report and ask. Each runs its own event
// loop, so timers and the main tick keep running behind it.

// Information box with OK (both names show the same box).
void OBWarning(QWidget* pParent, const QString& strTitle, const QString& strText);
void OBInformation(QWidget* pParent, const QString& strTitle, const QString& strText);
// Yes/No question: the standard button pressed (QMessageBox::Yes 0x4000 or
// QMessageBox::No 0x10000); closing the box counts as No.
int OBQuestion(QWidget* pParent, const QString& strTitle, const QString& strText);
// One-line prompt preset with `strText`: the text on OK (may be empty), "" on Cancel.
// Password prompts pass QLineEdit::Password so the typed text is not shown.
QString OBGetText(QWidget* pParent, const QString& strTitle, const QString& strLabel, const QString& strText,
                  QLineEdit::EchoMode echo = QLineEdit::Normal);

// Around every box: where the platform keeps tool windows on top, they would hide the
// box. Nothing needs doing here.
void LockOnTopWnds();
void RestoreOnTopWnds();

// What a box is, for the hook.
enum eOBBoxKind { OB_BOX_WARNING, OB_BOX_INFORMATION, OB_BOX_QUESTION, OB_BOX_TEXT };
struct COBBoxInfo {
    eOBBoxKind kind;
    QString title;
    QString text;     // the message, or the prompt's label
};

// When set, the hook is called with each box once it is shown and its event loop runs;
// it answers the box as a user would (keys, clicks, close). A box the hook leaves open is
// closed after it returns, so an unexpected box never stalls a run without a user (tests).
using OBBoxHook = std::function<void(QDialog* box, const COBBoxInfo& info)>;
void SetOBBoxHook(OBBoxHook hook);

#endif

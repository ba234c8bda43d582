#ifndef OBMESSAGEBOX_H
#define OBMESSAGEBOX_H

#include <QLineEdit>
#include <QString>

#include "widgets/OBBoxHook.h"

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

#endif

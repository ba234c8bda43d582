#ifndef SCRIPTEDANSWERS_H
#define SCRIPTEDANSWERS_H

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QString>

#include <deque>

// What the project tests' hooks answer in place of the user: the file dialogs take the
// scripted paths in order (none left: the dialog is cancelled), a question box the scripted
// button, any other box is closed.

inline QString NextScriptedAnswer(std::deque<QString>& answers)
{
    if (answers.empty())
        return QString();
    const QString answer = answers.front();
    answers.pop_front();
    return answer;
}

// A question box closed after a click would answer its escape button: the click ends it.
inline void AnswerScriptedBox(QDialog* box, QMessageBox::StandardButton answer)
{
    if (auto* question = qobject_cast<QMessageBox*>(box)) {
        if (QAbstractButton* button = question->button(answer)) {
            button->click();
            return;
        }
    }
    box->close();
}

#endif

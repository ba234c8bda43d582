#ifndef ACTIONWORDS_H
#define ACTIONWORDS_H

#include <initializer_list>

class QAction;
class QMenu;
class QString;

// The main windows' texts in the current language: each action's text, also its tool
// tip, and the titles of the File, Tools and Help menus. A missing action or menu is
// skipped (a branding without it, a window built in part).

// An action and the word that names it; with `second`, the two words joined by a blank.
struct SActionWord {
    QAction* action;
    int word;
    int second = -1;
};

void SetActionText(QAction* action, const QString& text);
void SetActionWords(std::initializer_list<SActionWord> words);
// Words 20 "File", 158 "Tools" and 22 "Help".
void SetMenuTitles(QMenu* file, QMenu* tools, QMenu* help);
// Each window that exists takes the current language, in the order given.
template <class... Windows>
void UpdateLanguageOf(Windows*... windows)
{
    ((windows ? windows->UpdateLanguage() : void()), ...);
}

#endif

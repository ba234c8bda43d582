/*
 * Looks up translated words by number and puts them on actions and menus, passing over null
 * pointers, so the same calls can be repeated after a change of language.
 */
#include "widgets/ActionWords.h"

#include <QAction>
#include <QMenu>

#include "frame/OBTranslate.h"

void SetActionText(QAction* action, const QString& text)
{
    if (!action)
        return;
    action->setText(text);
    action->setToolTip(text);
}

void SetActionWords(std::initializer_list<SActionWord> words)
{
    // A negative `second`, the default, means the action is named by one word alone.
    for (const SActionWord& w : words)
        SetActionText(w.action, w.second < 0 ? GetOBWord(w.word)
                                             : GetOBWord(w.word) + QLatin1Char(' ') + GetOBWord(w.second));
}

void SetMenuTitles(QMenu* file, QMenu* tools, QMenu* help)
{
    const struct {
        QMenu* menu;
        int word;
    } titles[] = {{file, 20}, {tools, 158}, {help, 22}};
    for (const auto& t : titles)
        if (t.menu)
            t.menu->setTitle(GetOBWord(t.word));
}

#ifndef OPTIONPAGE_H
#define OPTIONPAGE_H

#include <QWidget>

// One page of an options dialog. A page shows a copy of its settings from construction on
// and writes it back only in Apply(); pages that act at once when a control changes keep
// the empty Apply(). Besides these two, the dialog calls a few page-specific slots by name
// when a page is shown or the beat settings change (see COptionsDlg), so the pages that
// have them declare them as slots.
class COptionPage : public QWidget
{
    Q_OBJECT
public:
    explicit COptionPage(QWidget* parent = nullptr) : QWidget(parent) {}

    // Writes the page's controls to the settings and the objects they configure.
    virtual void Apply() {}
    // Fetches every text of the page again in the current language.
    virtual void UpdateLanguage() {}
};

#endif

#ifndef ORBENA_SELPRESETSLIST_H
#define ORBENA_SELPRESETSLIST_H

#include <QListWidget>

namespace orbena {

// The icon list of a channel panel's presets: one 24-pixel picture per preset, the picked
// one framed.
class CSelPresetsList : public QListWidget
{
    Q_OBJECT
public:
    explicit CSelPresetsList(QWidget* pParent = nullptr);
};

} // namespace orbena

#endif

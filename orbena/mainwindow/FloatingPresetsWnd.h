#ifndef ORBENA_FLOATINGPRESETSWND_H
#define ORBENA_FLOATINGPRESETSWND_H

#include <QDialog>

class QHBoxLayout;

namespace orbena {

class COrbenaIniFile;

// The presets in a window of their own ("Dynamic presets"): it opens where the user left
// it, when that place is still on a screen, and remembers the place whenever it goes.
class CFloatingPresetsWnd : public QDialog
{
    Q_OBJECT

public:
    CFloatingPresetsWnd(COrbenaIniFile& iniFile, QWidget* presets, QWidget* parent);

    void AddPresets();
    void RemovePresets();
    void UpdateLanguage();
    // Closes the window; its place is kept.
    void Close();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    COrbenaIniFile& m_iniFile;
    QWidget* m_presets;
    QHBoxLayout* m_layout;
};

} // namespace orbena

#endif

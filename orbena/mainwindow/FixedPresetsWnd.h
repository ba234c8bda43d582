#ifndef ORBENA_FIXEDPRESETSWND_H
#define ORBENA_FIXEDPRESETSWND_H

#include <QWidget>

class COBSplitBar;
class QHBoxLayout;

namespace orbena {

// The presets docked below the tabs: the effects window, the split bar that hides and
// shows it, and the presets tabs, left to right. It holds them only between AddPresets and
// RemovePresets; the main window moves them elsewhere in between.
class CFixedPresetsWnd : public QWidget
{
    Q_OBJECT

public:
    CFixedPresetsWnd(QWidget* effects, QWidget* presets, QWidget* parent = nullptr);

    void AddPresets();
    void RemovePresets();

    COBSplitBar* pSplitBar;

private:
    QWidget* m_effects;
    QWidget* m_presets;
    QHBoxLayout* m_layout;
};

} // namespace orbena

#endif

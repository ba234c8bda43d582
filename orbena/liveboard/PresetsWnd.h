#ifndef ORBENA_PRESETSWND_H
#define ORBENA_PRESETSWND_H

#include <QWidget>

class CFixtureProfile;
class COBScrollArea;

namespace orbena {

class CDmxPresetsWnd;

// The main window's presets tab: the level panel of the selection in a horizontally
// scrolling area. The main window hands it the selection, level, activ, language,
// display-mode and project changes.
class CPresetsWnd : public QWidget
{
    Q_OBJECT
public:
    explicit CPresetsWnd(QWidget* parent);

    // Rebuilt only when the first selected fixture's profile changes; refreshed always.
    virtual void UpdateSelection();
    // New or opened project, patch changed: every row released.
    virtual void UpdateShow();
    virtual void UpdateLanguage();
    virtual void UpdateDisplayMode();
    virtual void UpdateDmxLevels();
    virtual void UpdateActivChannels();
    virtual void ShowActivMode();
    virtual void HideActivMode();
    // A key press the main window hands on while the presets tab is shown; never taken.
    virtual bool OnKeyPressed(int key, bool ctrl);
    void SetScrollPos(int pos);
    int GetScrollPos() const;

    CDmxPresetsWnd* GetDmxPresetsWnd() const { return m_pDmxPresetsWnd; }

private:
    CFixtureProfile* m_pProfile = nullptr;  // not owned
    COBScrollArea* m_pScrollArea;
    CDmxPresetsWnd* m_pDmxPresetsWnd;
};

} // namespace orbena

#endif

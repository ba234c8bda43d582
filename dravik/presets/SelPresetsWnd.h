#ifndef SELPRESETSWND_H
#define SELPRESETSWND_H

#include <QWidget>

class CPresetCtrl;

// The presets panel of the current fixture selection: the controls of the selected
// channels laid out in columns of two. What the controls ask of it lives here; the panel's
// own building and layout come with the panel.
class CSelPresetsWnd : public QWidget
{
    Q_OBJECT
public:
    explicit CSelPresetsWnd(QWidget* pParent = nullptr);

    // The other control of `pCtrl`'s column, null when it stands alone.
    virtual CPresetCtrl* GetNeighbour(CPresetCtrl* pCtrl);

    // A control takes a dropped control only while this panel runs that control's drag:
    // an id arriving from another program could otherwise move any control, a minimised
    // one included.
    enum { NO_DRAG = -100000 };
    int GetDraggedCtrl() const { return m_iDraggedCtrl; }
    void SetDraggedCtrl(int nId) { m_iDraggedCtrl = nId; }

private:
    int m_iDraggedCtrl = NO_DRAG;
};

#endif

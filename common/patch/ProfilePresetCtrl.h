#ifndef PROFILEPRESETCTRL_H
#define PROFILEPRESETCTRL_H

#include <QPixmap>
#include <QWidget>

class COBChannel;
class COBPreset;
class C3DParamsWnd;
class CGoboParamsWnd;
class CProfilePresetsWnd;
class QCheckBox;
class QTime;
class QHBoxLayout;
class QLineEdit;
class QToolButton;

// One preset row of a channel's preset list: picture, name, DMX range and default.
class CProfilePresetCtrl : public QWidget
{
    Q_OBJECT
public:
    // A delete press this soon after the row was made is taken for the end of the gesture
    // that made it and ignored.
    enum { PRESS_GUARD_MS = 500 };

    CProfilePresetCtrl(COBPreset* preset, COBChannel* channel, const QPixmap& picture, bool display3D,
                       QWidget* parent);

    void Update(COBPreset* preset, const QPixmap& picture);
    void UpdateDmxLevels();
    void SetDefaultPreset(bool on);
    void Display3D(bool on);
    // Push the neighbours below (above) preset k aside after its start (end) was edited.
    void UpdatePreviousPresets(int k);
    void UpdateNextPresets(int k);

    COBPreset* Preset() const { return m_pPreset; }
    const QPixmap& Picture() const { return m_pixmap; }
    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool on);
    QLineEdit* NameEdit() const { return m_pName; }
    QLineEdit* StartEdit() const { return m_pStart; }
    QLineEdit* DefaultEdit() const { return m_pDefault; }
    QLineEdit* EndEdit() const { return m_pEnd; }
    QCheckBox* DefaultBox() const { return m_pDefaultBox; }
    QToolButton* DeleteButton() const { return m_pDelete; }
    // The 3D display's panels, null until first needed.
    C3DParamsWnd* ParamsPanel() const { return m_p3DParams; }
    CGoboParamsWnd* GoboPanel() const { return m_pGoboParams; }
    // Cuts the row from its controls before it goes (a focused field would finish editing).
    void Detach();

public slots:
    void OnPresetDelete();
    void OnNameChanged();
    void OnStartChanged();
    void OnDefaultChanged();
    void OnEndChanged();
    void OnDefaultPresetChanged(int state);
    // A box of the gobo panel: its write, under the busy flag.
    void OnGoboBoxChanged(int state);
    // The combo boxes of the gobo panel and the boxes and times of the 3D panel.
    void OnGoboComboChanged(int entry);
    void On3DComboChanged(int entry);
    void On3DTimeChanged(const QTime& time);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CProfilePresetsWnd* List() const;
    int IndexInChannel() const;
    void AfterRangeEdit();

    QPixmap m_pixmap;
    COBPreset* m_pPreset;
    COBChannel* m_pChannel;
    QLineEdit* m_pName;
    bool m_bSelected = false;
    qint64 m_createdMs = 0;
    QLineEdit* m_pStart;
    QLineEdit* m_pDefault;
    QLineEdit* m_pEnd;
    QCheckBox* m_pDefaultBox;
    QToolButton* m_pDelete;
    QHBoxLayout* m_pLayout;
    C3DParamsWnd* m_p3DParams = nullptr;
    CGoboParamsWnd* m_pGoboParams = nullptr;
    bool m_bBusy = false;
    bool m_bDisplay3D = false;
};

#endif

#ifndef PROFILEPRESETSWND_H
#define PROFILEPRESETSWND_H

#include <functional>

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include "fixtures/OBTypes.h"

class COBChannel;
class COBPreset;
class CProfilePresetCtrl;
class QDrag;
class QVBoxLayout;

// What the preset list asks of the dialog around it.
class IProfilePresetsOwner
{
public:
    virtual ~IProfilePresetsOwner() = default;
    // A preset landed at the end of the channel: show it once the scroll range changed.
    virtual void RequestScroll() = 0;
};

// The presets of one channel, the highest DMX values at the top, kept in ascending order
// without overlaps.
class CProfilePresetsWnd : public QWidget
{
    Q_OBJECT
public:
    CProfilePresetsWnd(COBChannel* channel, QWidget* owner);
    ~CProfilePresetsWnd() override;

    // 1 when inserted (the channel takes the preset, the list the row), 0 when refused
    // (both stay the caller's); `position` -1 appends and becomes the index used.
    int InsertPreset(int& position, COBPreset* preset, CProfilePresetCtrl* row);
    void InsertDropPreset(int position, obPresetType type, const QString& name, const QString& path, int param,
                          int c1, int c2, int c3, int c4, const QPixmap& picture);
    void UpdateCurrentPreset(int index, obPresetType type, const QString& name, const QString& path, int param,
                             int c1, int c2, int c3, int c4, const QPixmap& picture);
    void InsertExistingPreset(int position);
    void DeletePreset(CProfilePresetCtrl* row);
    void DeleteSelectedPresets();
    void ClearSelection();
    void Display3D(bool on);
    void UpdateDmxLevels(COBPreset* edited, bool storeWidth);
    void SetDefaultTarget(COBPreset* preset);
    void OnDefaultPresetChanged(CProfilePresetCtrl* row, bool on);
    int FindPreset(const QPoint& pos) const;
    QRect TargetSquare(const QPoint& pos) const;
    void StartDragging(int index, bool copy);

    const QList<int>& Selection() const { return m_lstSelection; }
    int RowCount() const { return m_lstRows.size(); }
    CProfilePresetCtrl* Row(int i) const { return m_lstRows.at(i); }
    COBChannel* Channel() const { return m_pChannel; }
    int LastWidth() const { return m_nLastWidth; }
    QRect DropBand() const { return m_rcDrop; }

    // Runs a drag the list started; tests replace it to send the drag's events themselves.
    std::function<Qt::DropAction(QDrag*)> dragRunner;

signals:
    void selChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Relayout();
    void DeleteRow(int k);
    void ShowRefusal();

    QVBoxLayout* m_pLayout;
    QList<int> m_lstSelection;
    QList<CProfilePresetCtrl*> m_lstRows;
    int m_nLastWidth = -1;
    bool m_bDragStarted = false;
    bool m_bCopy = false;
    bool m_bDisplay3D = false;
    QWidget* m_pOwner;
    COBChannel* m_pChannel;
    QRect m_rcDrop;
    COBPreset* m_pHeldPreset = nullptr;
    CProfilePresetCtrl* m_pHeldRow = nullptr;
};

#endif

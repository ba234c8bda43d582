#ifndef MINIPRESETLIST_H
#define MINIPRESETLIST_H

#include <QList>
#include <QPixmap>
#include <QWidget>

class CPresetCtrl;

// The strip of minimised controls of the presets panel: one 20-pixel row per control with
// its channel picture and title; a click on a row gives the control back.
class CMiniPresetList : public QWidget
{
    Q_OBJECT
public:
    enum { ROW_HEIGHT = 20, WIDTH = 100 };

    explicit CMiniPresetList(QWidget* pParent = nullptr);

    void AddPreset(CPresetCtrl* pCtrl);
    void Clear();
    int GetCount() const { return m_listPresets.size(); }
    CPresetCtrl* GetPreset(int i) const { return m_listPresets.value(i); }

signals:
    void maximize(int nType);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QList<CPresetCtrl*> m_listPresets;
    QList<QPixmap> m_listPixmaps;
};

#endif

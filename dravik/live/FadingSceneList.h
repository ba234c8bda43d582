#ifndef FADINGSCENELIST_H
#define FADINGSCENELIST_H

#include <QList>
#include <QTableWidget>

#include "live/FadeSide.h"

class CComboFadeDelegate;
class CPage;
class CScene;
class CShow;
class CTimeBoxDelegate;
class QCheckBox;

// One list of the crossfade window, fade-out or fade-in: a view of the scenes that carry
// this side's list mark, in their stored row order, rebuilt from the show. Row i shows
// page i and scene i; an entry may be empty (a gap left by stored rows until the next
// renumbering).
class CFadingSceneList : public QTableWidget
{
    Q_OBJECT
public:
    enum { COL_CHECK, COL_NAME, COL_DELAY, COL_FADE, COL_TYPE, NB_COLUMNS };

    CFadingSceneList(CShow& show, bool bIn, QWidget* parent);

    // Nothing for a null page or scene, an effect scene or a scene already held. A
    // negative row appends; a row of 0 or more sets that entry (the rebuild, which fills
    // the gap before it with empty entries) or, during an internal drop, inserts there.
    void AddScene(CPage* page, CScene* scene, int row);
    // A scene dropped or sent from a page grid: appended last and checked.
    void DropScene(CPage* page, CScene* scene);
    // Rebuilt from the show; `renumber` first gives the listed scenes rows 0, 1, 2 ...
    void UpdateShow(bool renumber);

    void UpdateSceneName(CScene* scene);
    void UpdateScenePage(CScene* scene, CPage* page);
    void UpdateScene(CScene* old, CScene* replacement);
    void UpdatePlayingScene(CScene* scene, bool playing);
    // The show deletes the scene: it leaves the list, the rows renumbered.
    void RemoveScene(CScene* scene);
    // The column headers in the current language.
    void UpdateLanguage();

    const SFadeSide& Side() const { return m_side; }
    bool Holds(const CScene* scene) const { return scene && m_scenes.contains(const_cast<CScene*>(scene)); }
    int EntryCount() const { return m_scenes.size(); }
    CScene* SceneAt(int row) const { return m_scenes.value(row); }
    CPage* PageAt(int row) const { return m_pages.value(row); }
    QCheckBox* CheckBoxAt(int row) const;
    CTimeBoxDelegate* DelayDelegate() const { return m_delayDelegate; }
    CTimeBoxDelegate* FadeDelegate() const { return m_fadeDelegate; }
    CComboFadeDelegate* TypeDelegate() const { return m_typeDelegate; }

    // An internal move: the entry at `from` goes to `target` (counted after its removal,
    // -1 last) and every row is renumbered. False when nothing moved.
    bool MoveEntry(int from, int target);

public slots:
    void OnCheckFade(int state);

signals:
    void sceneChecked(int iScene, bool bChecked);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool Accepts(const QMimeData* data) const;
    void SetNameCell(int row);
    QColor NameColor(int row) const;

    CShow& m_show;
    const SFadeSide m_side;
    QList<CPage*> m_pages;
    QList<CScene*> m_scenes;
    // The row an internal drag took, -1 while none runs.
    int m_dragRow = -1;
    CTimeBoxDelegate* m_delayDelegate;
    CTimeBoxDelegate* m_fadeDelegate;
    CComboFadeDelegate* m_typeDelegate;
};

#endif

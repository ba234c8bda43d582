#ifndef TASMO_SCENELIST_H
#define TASMO_SCENELIST_H

#include <QColor>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "TasmoPages.h"
#include "TasmoRecords.h"

class QAction;
class QMenu;

namespace tasmo {

class CIniFile;

// One button of a list page.
struct SceneItem {
    QString sName;
    QString sIcon;
    QRect rect;
    QColor color;     // of the name while the button is off
    QPixmap pixmap;
    int nId = 0;
    int iArea = -1;   // negative: no area
    int l = 0;
    bool bState = false;
};

// The built-in pictures a button can take. Their paths are stored in Tasmo.ini, so they
// never change.
const QStringList& DefaultIconList();
// Sets 1 to 5: lighting, outdoors, indoors, music, time of day.
const QStringList& IconList(int set);

// Runs a list's context menu at a screen position and returns the chosen action (tests
// answer it; null restores the menu's own loop).
using SceneMenuHook = std::function<QAction*(QMenu& menu, const QPoint& at)>;
void SetSceneMenuHook(SceneMenuHook hook);

// The buttons of the scenes page or of the programs page, two per row. A click switches a
// scene or program; a right-click renames, recolours or gives a picture to a button.
class CSceneList : public QWidget, public ISceneListPage
{
    Q_OBJECT
public:
    CSceneList(bool bScene, QWidget* parent = nullptr);

    void Update(const QList<Scene>& list, CIniFile& ini);
    void Update(const Scene& scene, bool bRefresh) override;
    void ResetState() override;
    void Repaint() override { update(); }
    void UpdateRects();
    void SetSceneIcon(const QString& path);

    // "#id", or "#area.id" with the area counted from 1.
    static QString NumberText(const SceneItem& item);

    const QList<SceneItem>& Items() const { return items; }
    int MenuItem() const { return nMenuItem; }

signals:
    void mousePressed();
    void stateChanged(int iArea, int nId, bool bState);
    void nameChanged(int nId, QString sName);
    void iconChanged(int nId, QString sName);
    void colorChanged(int nId, QColor color);

public slots:
    void OnRename();
    void OnColor();
    void OnDefaultIcon();
    void OnIcon1();
    void OnIcon2();
    void OnIcon3();
    void OnIcon4();
    void OnIcon5();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The button the open menu was opened on, found again by its id: the list may have
    // been rebuilt under the menu by a server message.
    int MenuIndex() const;
    void OnIconOf(const QStringList& table);
    void SwitchOthersOff(int index);

    bool bScene;
    int nMenuItem = -1;
    int m_nMenuId = -1;
    QList<SceneItem> items;
    // The first button of each id: a server's state list of thousands of scenes sets each
    // one without a search through the list.
    QHash<int, int> m_firstOfId;
};

} // namespace tasmo

#endif

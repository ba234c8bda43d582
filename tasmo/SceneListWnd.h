#ifndef TASMO_SCENELISTWND_H
#define TASMO_SCENELISTWND_H

#include <QWidget>

class QScrollArea;

namespace tasmo {

class CSceneList;

// The scenes page or the programs page: the button list in a scroll area.
class CSceneListWnd : public QWidget
{
    Q_OBJECT
public:
    CSceneListWnd(bool bScene, QWidget* parent = nullptr);

    CSceneList* List() const { return m_pList; }

private:
    QScrollArea* m_pScroll = nullptr;
    CSceneList* m_pList = nullptr;
};

} // namespace tasmo

#endif

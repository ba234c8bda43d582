#ifndef SCENE_H
#define SCENE_H

#include <QList>
#include <QString>

// A named list of steps played on a page.
class CScene
{
public:
    explicit CScene(const QString& sceneName) : name(sceneName) {}
    virtual ~CScene() = default;
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;

    virtual bool IsEffect() const { return false; }
    QString GetName() const { return name; }

    QString name;
    int column = -1;                // grid cell on its page, -1 when not placed
    int row = -1;
    CScene* jumpScene = nullptr;    // the scene of the page it jumps to at its end; not owned
    QList<CScene*> releaseList;     // scenes of the page this one releases; not owned
};

#endif

#ifndef PLAYSCENE_H
#define PLAYSCENE_H

class CPage;
class CScene;

// A scene playing on a page.
class CPlayScene
{
public:
    CPlayScene(CPage* playPage, CScene* playScene) : page(playPage), scene(playScene) {}

    CPage* page;
    CScene* scene;
};

#endif

#ifndef OFFSETSCENEDLG_H
#define OFFSETSCENEDLG_H

#include "widgets/OffsetLevelsDlg.h"

class CScene;

// Copies a scene with the levels of one DMX range moved onto another: by default from the
// scene's fixtures to the fixtures selected now. Modeless: while it is open the target
// range follows the fixture selection. OK needs the target range; the source may be left
// without a value.
class COffsetSceneDlg : public COffsetLevelsDlg
{
    Q_OBJECT

public:
    COffsetSceneDlg(CScene* scene, QWidget* parent);

    // The source range from the fixtures of the scene's first step.
    void UpdateSceneSelection();
    // The target range from the current group's selected fixtures.
    void UpdateFixturesSelection();

    CScene* pScene;     // not owned; the grid clears it when the show removes the scene
};

#endif

#ifndef OFFSETSCENEDLG_H
#define OFFSETSCENEDLG_H

#include <QDialog>

class CScene;
class QComboBox;

// Copies a scene with the levels of one DMX range moved onto another: by default from the
// scene's fixtures to the fixtures selected now. Modeless: while it is open the target
// range follows the fixture selection. Each box's current index is the 0-based universe or
// address; -1 (no entry) means no value.
class COffsetSceneDlg : public QDialog
{
    Q_OBJECT

public:
    COffsetSceneDlg(CScene* scene, QWidget* parent);

    // The source range from the fixtures of the scene's first step.
    void UpdateSceneSelection();
    // The target range from the current group's selected fixtures.
    void UpdateFixturesSelection();

    CScene* pScene;     // not owned; the grid clears it when the show removes the scene
    QComboBox* pFromUnivStart;
    QComboBox* pFromAddrStart;
    QComboBox* pFromUnivEnd;
    QComboBox* pFromAddrEnd;
    QComboBox* pToUnivStart;
    QComboBox* pToAddrStart;
    QComboBox* pToUnivEnd;
    QComboBox* pToAddrEnd;

public slots:
    // Accepts when the target is complete, both ranges are in order and they do not
    // overlap; otherwise warns "Invalid parameters" and stays open.
    void OnOk();

protected:
    // Closing by the frame counts as Cancel.
    void closeEvent(QCloseEvent* event) override;
    // Return checks and accepts as OK does; Escape cancels.
    void keyPressEvent(QKeyEvent* event) override;
};

#endif

#ifndef ADDSCENEDLG_H
#define ADDSCENEDLG_H

#include <QDialog>

class CScene;
class QCheckBox;
class QLineEdit;

// Names a new scene, or the copy of a given scene. A new scene is proposed as the next
// "Scene n" of the current page and may take the live levels; a copy only takes a name.
// The caller reads the two controls after the dialog was accepted.
class CAddSceneDlg : public QDialog
{
    Q_OBJECT

public:
    CAddSceneDlg(CScene* scene, QWidget* parent);

    QLineEdit* pEditName;
    QCheckBox* pCheckLiveLevels;

protected:
    // Return accepts and Escape rejects; other keys reach no one (typing goes to the name).
    void keyPressEvent(QKeyEvent* event) override;
};

#endif

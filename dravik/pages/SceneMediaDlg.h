#ifndef SCENEMEDIADLG_H
#define SCENEMEDIADLG_H

#include <QDialog>

class CScene;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The media of one scene: the sound file it plays when it starts, and how its button looks
// on the page grid (information shown, default picture or a picture file, size). The scene
// is written only by OK. The last folders a sound and a picture came from are offered to
// every media dialog of the run.
class CSceneMediaDlg : public QDialog
{
    Q_OBJECT

public:
    CSceneMediaDlg(CScene* pScene, QWidget* pParent);

    CScene* pScene;
    QGroupBox* pSoundGroup = nullptr;
    QCheckBox* pCheckPlaySound = nullptr;
    QPushButton* pBrowseSoundBtn = nullptr;
    QLineEdit* pSoundFileEdit = nullptr;
    QGroupBox* pDisplayGroup = nullptr;
    QCheckBox* pCheckDisplayInfos = nullptr;
    QCheckBox* pCheckDefaultPic = nullptr;
    QPushButton* pBrowsePicBtn = nullptr;
    QLineEdit* pPictureEdit = nullptr;
    QComboBox* pSizeCombo = nullptr;

public slots:
    void OnCheckPlaySound(int state);
    void OnBrowseSound();
    void OnCheckDefaultButPic(int state);
    void OnBrowseButtonPic();
    void OnOk();
    void OnCancel();

protected:
    // Return is OK, Escape is Cancel; every other key stops here (the keypad's Enter too).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildSoundGroup();
    void BuildDisplayGroup();
};

#endif

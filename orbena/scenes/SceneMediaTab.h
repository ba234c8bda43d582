#ifndef ORBENA_SCENEMEDIATAB_H
#define ORBENA_SCENEMEDIATAB_H

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace orbena {

class CScene;

// The "Media" tab of the scene properties dialog: the beat mode, the live-board button's
// picture and information, and for a scene (not a program) the sound it plays. The scene
// changes only in Apply.
class CSceneMediaTab : public QWidget
{
    Q_OBJECT

public:
    CSceneMediaTab(CScene* scene, QWidget* parent);

    void Apply();

    CScene* pScene;
    QComboBox* pComboBeatMode = nullptr;
    QPushButton* pBeatModeHelp = nullptr;
    QCheckBox* pCheckDisplayInfos = nullptr;
    QCheckBox* pCheckDefaultButPic = nullptr;
    QPushButton* pBrowseButtonPic = nullptr;
    QLineEdit* pEditButtonPic = nullptr;
    // Scenes only (null for a program).
    QCheckBox* pCheckPlaySound = nullptr;
    QPushButton* pBrowseSound = nullptr;
    QLineEdit* pEditSound = nullptr;

    // The folders the last chosen picture and sound came from, for every tab of the run.
    static QString s_pictureFolder;
    static QString s_soundFolder;

public slots:
    void OnBeatModeInfo();
    void OnCheckDefaultButPic(int state);
    void OnBrowseButtonPic();
    void OnCheckPlaySound(int state);
    void OnBrowseSound();

private:
    QWidget* NewBeatGroup();
    QWidget* NewPictureGroup();
    QWidget* NewSoundGroup();
};

} // namespace orbena

#endif

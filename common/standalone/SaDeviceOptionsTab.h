#ifndef SADEVICEOPTIONSTAB_H
#define SADEVICEOPTIONSTAB_H

#include <QWidget>

class CStandAloneWnd;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The "Options" page of the stand-alone window: the interface's display switch-off, the
// merge of its input line into its output, its dimmer channels, and the scene each area
// starts with. The start scenes are staged for the next write as soon as they change.
class CSaDeviceOptionsTab : public QWidget
{
    Q_OBJECT

public:
    static constexpr int NbAreas = 5;

    CSaDeviceOptionsTab(CStandAloneWnd* wnd, QWidget* parent = nullptr);

    void UpdateLanguage();
    // Shows the current configuration; the window calls it locked.
    void UpdateCurrentDevice();
    // One start-scene choice per area taking part, then filled.
    void Init();
    // The choices from the memory lists, each area's start scene staged by its number.
    void FillDefaultScenes();

    QCheckBox* displayOffBox = nullptr;
    QCheckBox* mergeBox = nullptr;
    QLabel* sceneLabels[NbAreas] = {};
    QComboBox* sceneCombos[NbAreas] = {};
    QPushButton* dimmerButton = nullptr;
    QPushButton* helpButtons[3] = {};

signals:
    void configChanged();

public slots:
    void OnDefaultSceneChanged(int index);
    void OnCheckDisplayOff(int state);
    void OnCheckMergeInOut(int state);
    void SetDimmerChannels();
    void OnHelp1();
    void OnHelp2();
    void OnHelp3();

private:
    // The areas whose start scene is chosen: the show's while its areas are on, else one.
    static int AreaCount();
    static bool AreasOn();
    // The start-scene choices of the full layout: one, or a titled block of five.
    void ArrangeAreaChoices();

    CStandAloneWnd* m_wnd;
    QGridLayout* m_grid = nullptr;
    QLabel* m_sceneTitle = nullptr;  // over the five choices while the areas are on
    QHBoxLayout* m_titleRow = nullptr;  // the title and its help
    QHBoxLayout* m_singleRow = nullptr; // the one start scene without areas, under the boxes
};

#endif

#ifndef STANDALONEWND_H
#define STANDALONEWND_H

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class CDeviceManager;
class COBDevice;
class COBItemDelegate;
class CSaButtons;
class CSaDeviceAreasTab;
class CSaDeviceClockTab;
class CSaDeviceConfigTab;
class CSaDeviceList;
class CSaDeviceMSTab;
class CSaDeviceOptionsTab;
class CSaDeviceTriggersTab;
class CSaConfig;
class CSaTableWnd;
class QIODevice;
class CSaTimeLine;
class CSaTriggersWnd;
class CTimeTriggersWnd;
class CTitleWnd;
class ISaScene;
class QAction;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidgetItem;
class QToolBar;

// Where the user prepares the connected interfaces to play without a computer: the
// interfaces, the show's scenes split into those for interface memory and the others, the
// panes that edit triggers and configuration, and the stand-alone mode switch. Works on the
// shared stand-alone model (devices/SaModel.h) and reaches the show through `pSaShow`.
class CStandAloneWnd : public QWidget
{
    Q_OBJECT

public:
    CStandAloneWnd(CDeviceManager* manager, QWidget* parent = nullptr);
    ~CStandAloneWnd() override;

    // Every opening: the interfaces and tables read again, stand-alone mode off.
    void Init();
    void FillDeviceList();
    void UpdateCurrentDevice(bool pauseDmx);
    void UpdateCurrentScene();
    void UpdateCurSceneRepeatMode();
    void UpdateMemoryButtons();
    void Refresh();
    void UpdateTimeline();
    void UpdateLanguage();
    // What the longer languages and larger fonts add to the window's width (the tab area's and
    // the time-triggers pane's words).
    int ExtraWidth() const;
    // Function bytes of the interface naming a contact that a scene uses are cleared.
    void CheckSaContacts(COBDevice* device);
    // The "Update SA Config" button: on only for the kinds that take a configuration write
    // alone, with the interfaces holding the show as last written.
    void EnableSaConfig(bool enable);
    // ---- Scene tables (StandAloneWndTables.cpp) ----
    enum eDragMode { DRAG_NONE = 0, DRAG_SCENES = 1, DRAG_MEMORY = 2 };
    int DragMode() const { return m_dragMode; }
    void SetDragMode(int mode) { m_dragMode = mode; }
    // Both tables from the partition: the current scene selected again (or the first row),
    // the memory buttons enabled by what is in memory, the scene limit checked when asked.
    void FillTables(bool inMemory, bool checkLimits, bool selectFirst);
    void SetSceneItem(int row, ISaScene* scene, CSaTableWnd* table);
    // The current scene into (true) or out of memory.
    void SetCurSceneMemory(bool memory);
    // The drop of a reorder: the current scene at `row` (the end when -1), every other
    // memory scene numbered around it.
    void MoveCurSceneInMemory(int row);
    void EnsureCurSceneMemory();
    // Every scene with steps into memory, with buttons, remote keys or contacts given in
    // order within each area.
    void SetAllScenesMemory(bool buttons, bool remotes, bool contacts);
    void SetCurSceneButton(int button, int area);
    void ResetSceneButton(ISaScene* scene);

    // ---- Bindings (StandAloneWndTriggers.cpp) ----
    // Repaints the scene's trigger cell in the table that shows it.
    void UpdateScenesTriggers(ISaScene* scene);
    // Each takes the binding off every scene of the area that has it.
    void ResetSaButton(int button, int area);
    void ResetSaRemote(unsigned char remote, int area);
    void ResetSaDmxIn(unsigned char channel, unsigned char level, int area);
    // A negative area: every area (the contact went to an interface function).
    void ResetSaContact(int contact, int area);
    // The share of the interface's memory the show uses, as the gauge shows it.
    int MemoryPercent() const;

    // ---- Writing the show (StandAloneWndWrite.cpp) ----
    // Firmware and channel checks of every open interface, with the warning of the first
    // that fails.
    bool EnableSaWriting();
    // The whole transfer: configuration, and with `memory` the scenes, into every open
    // interface in list order. An interface that cannot take the show is skipped with a
    // message; a failed command ends the write.
    void WriteSaShow(bool memory);
    bool WriteSaConfigs(COBDevice* device, bool memory);
    bool WriteSaScenes(COBDevice* device, int deviceIndex, int universe1, int channels1, int universe2,
                       int channels2);
    bool WriteSaScene(COBDevice* device, ISaScene* scene, int area, int sceneNumber, int universe1, int channels1,
                      int universe2, int channels2, const QString& message);
    // The window, the main window and the change handlers are off while writing; the
    // output to the interfaces paused when asked.
    void StartWriting(const QString& message, bool pauseDmx);
    void StopWriting(bool restoreDmx);
    // Closes stand-alone mode, says so for 2 s and leaves the writing state; always false.
    bool ErrorWriting(COBDevice* device);
    // The universes a write uses: universe 1 and its channels clipped to the interface,
    // universe 2 only when the interface plays two. A universe the show lacks is -1 with
    // 0 channels.
    static void SaUniverses(const COBDevice* device, int& universe1, int& channels1, int& universe2,
                            int& channels2);
    // The scene record and its bindings into the staged scene: steps, fade, loops, end
    // (hold as a pause when the record format has one), months, week days, name, area.
    static void StageSaScene(ISaScene* scene, int area, int steps, bool pause, const COBDevice* device);
    // Step k of the scene into the cleared step buffers and its times into the staged
    // step; `first` and `second` tell which universes the buffers hold.
    void PrepareSaStep(ISaScene* scene, int k, int universe1, int universe2, bool& first, bool& second);
    // A scene name as progress shows it: 10 characters, then "...".
    static QString SaDisplayName(const QString& name);

    // ---- SD-card file (StandAloneWndSdCard.cpp) ----
    // The first pass: offsets, names, the areas' scene ranges and the trigger tables.
    void StageSaFileTables(int channels1, int channels2);
    // The header and every scene with its steps; false when a write failed.
    bool WriteSaFileContent(QIODevice& file, const CSaConfig& config, int version, int universe1, int channels1,
                            int universe2, int channels2);
    void WriteSaScene(QIODevice& file, const CSaConfig* config, ISaScene* scene, int area, int sceneNumber,
                      int universe1, int channels1, int universe2, int channels2, const QString& message);

    // ---- Memory (StandAloneWndMemory.cpp) ----
    void ReadSaMemory(COBDevice* device);
    void UpdateDeviceMemoryUsed(COBDevice* device);
    // Reads the interface's size, computes the show's use and compares.
    bool CheckAvailableMemory(COBDevice* device);
    // The warning for the first open interface that takes fewer steps than `scene` has.
    bool NbStepsMaxMsg(ISaScene* scene);
    // The scene's bindings into the device manager's staged scene, as far as `device`
    // takes them (null: no interface, as for the SD-card file).
    static void SetSaTriggers(ISaScene* scene, const COBDevice* device);
    // Button, remote, contact and DMX-in channel gone, the start flag cleared.
    static void ResetSceneTriggers(ISaScene* scene);

    static ISaScene* GetCurScene();

    // Read by the tests and the main window.
    QPushButton* ModeButton() const { return m_saModeButton; }
    QPushButton* ConfigButton() const { return m_updateConfigButton; }
    CSaDeviceList* DeviceList() const { return m_deviceList; }
    CSaButtons* ButtonPages() const { return m_buttons; }
    CSaTableWnd* SceneTable() const { return m_sceneTable; }
    CSaTableWnd* MemoryTable() const { return m_memoryTable; }
    QMenu* ContextMenu() const { return m_contextMenu; }
    QTabWidget* Tabs() const { return m_tabs; }
    bool MemoryInSync() const { return m_memoryInSync; }

    // The panes in their layout order.
    CSaDeviceConfigTab* configTab = nullptr;
    CSaDeviceClockTab* clockTab = nullptr;
    CSaDeviceOptionsTab* optionsTab = nullptr;
    CSaDeviceMSTab* msTab = nullptr;
    CSaDeviceTriggersTab* contactsTab = nullptr;
    CSaDeviceAreasTab* areasTab = nullptr;   // only with the show's area mode at construction
    CSaTriggersWnd* triggersPane = nullptr;
    CTimeTriggersWnd* timeTriggersPane = nullptr;
    CSaTimeLine* calendar = nullptr;
    QPushButton* saveMemoryButton = nullptr;
    QPushButton* sdCardButton = nullptr;
    QPushButton* resetButton = nullptr;
    QProgressBar* memoryBar = nullptr;
    QToolBar* toolBar = nullptr;

public slots:
    void DisableSaConfig();
    void UpdateConfigDeviceConfig();
    void UpdateOptionsDeviceConfig();
    void UpdateMemorySize();
    void OnDeviceChanged();
    void OnSelSceneChanged();
    void OnSelMemoryChanged();
    void OnSelMemoryClicked(QTableWidgetItem* item);
    void OnClearMemory();
    void OnSceneUp();
    void OnSceneDown();
    void OnAllScenesDown();
    void OnPatchAllButtons();
    void OnPatchAllRemotes();
    void OnPatchAllContacts();
    void CopyTimeTrigger();
    void PasteTimeTrigger();
    void WriteSaParams();
    void WriteSaMemory();
    void WriteSaFile();
    void ResetSaMemory();
    void SwitchSaMode();

private:
    void CreateActions();
    void CreateToolBar();
    void BuildFullLayout(QWidget* left);
    void BuildReducedLayout(QWidget* left);
    // The configuration of the interface as it reads it: the decoded fields, or the reset
    // record of an erased or limited interface.
    void ReadDeviceConfig(COBDevice* device);
    void SetButtonPagesView(const COBDevice* device, int area);
    void UpdateModeButtonText(bool withDelay);
    void SetTableTitles(CSaTableWnd* table);
    void ShowWriteMessage(const QString& text);
    // The message, then the 2 s wait on the program's clock.
    void ShowWriteFailure(const QString& text);
    // Every pane re-reads the current interface or scene.
    void UpdatePanes();

    int m_leftWidth = 510;            // the left column: wider where the tables' titles need it
    int m_dragMode = 0;               // 1 from the other scenes, 2 from the memory table
    std::vector<std::vector<unsigned char>> m_stepBuffers;
    std::vector<unsigned char*> m_stepBufferPointers;
    int m_slaveCounter = -1;
    int m_maxMemScenes = 65535;
    bool m_memoryInSync = true;
    QList<COBItemDelegate*> m_delegates;
    CTitleWnd* m_titles[3] = {};
    CSaDeviceList* m_deviceList = nullptr;
    CSaTableWnd* m_sceneTable = nullptr;
    CSaTableWnd* m_memoryTable = nullptr;
    QPointer<QMenu> m_contextMenu;
    QList<QAction*> m_actions;        // clear, up, down, drop all, buttons, remotes, contacts
    QTabWidget* m_tabs = nullptr;
    CSaButtons* m_buttons = nullptr;
    QPushButton* m_updateConfigButton = nullptr;
    QPushButton* m_saModeButton = nullptr;
};

#endif

#include "mainwindow/Orbena.h"
#include "widgets/ProjectName.h"
#include "widgets/MainWndTick.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include "devices/DmxThread.h"
#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "engine/ShowPatchQuery.h"
#include "fixtures/FixtureLevelSink.h"
#include "frame/OBClock.h"
#include "frame/OBKeyMap.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "frame/ShowQuery.h"
#include "links/ArtNetManager.h"
#include "widgets/FirmwareWnd.h"
#include "widgets/ImportDlgAdapter.h"
#include "widgets/OBBoxHook.h"
#include "wizard/WizardStart.h"

#include <QMessageBox>

#include <memory>

namespace orbena {

namespace {
// One main window per program: its show's patch query lives as long as it does.
std::unique_ptr<CShowPatchQuery> s_patchQuery;
} // namespace

Orbena::Orbena(const QString& project, QWidget* parent, const SOrbenaSetup& setup)
    : QMainWindow(parent),
      audioInDevice(QAudioDeviceInfo::defaultInputDevice()),
      audioOutDevice(QAudioDeviceInfo::defaultOutputDevice()),
      midiIn(nullptr, setup.midiBackend)
{
    if (!setup.settingsFile.isEmpty())
        iniFile.m_strFileName = setup.settingsFile;
    if (!setup.effectsFile.isEmpty())
        iniFile.m_strEffectsFile = setup.effectsFile;
    m_networkChooser = setup.networkChooser;
    urlOpener = setup.urlOpener;
    audioDevices = setup.audioDevices;
    printDialog = setup.printDialog;
    saveFileName = setup.saveFileName;
    m_triggerDlgFactory = setup.triggerDlgFactory;
    netLinks.choose = [this] { return SelectNetworkInterface(this); };
    netLinks.programStarter = setup.programStarter;
    netLinks.netInterfaces = setup.netInterfaces;
    if (setup.audioCapture) {
        // The capture stands in for the sound system: its default input is not asked for.
        beatDetector.SetCaptureFactory(setup.audioCapture);
        beatDetector.SetAudioDevice(QAudioDeviceInfo());
    }

    setUnifiedTitleAndToolBarOnMac(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWindowTitle(_OEM_APP_NAME_);
    setWindowIcon(QIcon(_OEM_ICON_));

    COBTranslate::Init(QStringLiteral(":/Orbena/Resources/"));
    skinManager.LoadSkin(_OEM_SKIN_);
    InitKeyMap();
    InitErrors();

    pMainWnd = this;
    pMainWndHost = this;
    pShow = &show;
    pShowQuery = &show;
    pSaShow = &show;
    s_patchQuery = std::make_unique<CShowPatchQuery>(show);
    pShowPatchQuery = s_patchQuery.get();
    pIniFile = &iniFile;
    pSkinManager = &skinManager;
    pDeviceManager = &deviceManager;
    m_showLink.Install(show.links.lifetime, show.links.mainWnd, static_cast<IShowHost*>(this));
    deviceManager.SetHost(this);
    deviceManager.SetFirmwareWindowFactory(CFirmwareWnd::Factory());
    show.hooks.importDlg = [this](const QString& title, bool withCheckBox) {
        return CImportDlgAdapter::Make(title, withCheckBox, this);
    };

    strCurFile = project;

    iniFile.Read();
    // The interface search broadcasts here when the bound address is on no interface.
    deviceManager.SetFallbackBroadcastAddress(iniFile.m_strFallbackBroadcast);
    // Read before any project: a node text without enough fields stands for this node.
    CArtNetNode::SetDefaultVirtualAddress(iniFile.m_strArtNetDefaultNode);

    midiIn.InitMidi();
    UpdateTheme();

    StartMainWndWizard(this, setup.wizardFactory, iniFile.m_bWizardStart, iniFile.m_bWizardDevices, pWizard);
}

Orbena::~Orbena()
{
    // The windows go after this body and the members: a tab widget losing its pages emits
    // its changes then, and nothing of this window may answer them any more.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    if (pTimer)
        pTimer->stop();
    // The output thread first: it reads the show's buffers and calls the device manager.
    if (pDmxThread) {
        if (pDmxThread->isRunning())
            pDmxThread->Terminate();
        show.dmxOutput = nullptr;
        delete pDmxThread;
        pDmxThread = nullptr;
    }
    delete pArtNetManager;
    pArtNetManager = nullptr;
    RestoreSplashScreen();
    if (GetFixtureLevelSink() == &levelSink)
        SetFixtureLevelSink(nullptr);
    if (pWizard)
        delete pWizard->Widget();
    pWizard = nullptr;
    // The windows (Qt children) outlive these members; their links let go of the show's
    // slots by themselves, but the process-wide pointers must not outlive what they name.
    deviceManager.SetHost(nullptr);
    show.hooks.importDlg = nullptr;
    if (pMainWnd == this)
        pMainWnd = nullptr;
    if (pMainWndHost == this)
        pMainWndHost = nullptr;
    if (pShow == &show)
        pShow = nullptr;
    if (pShowQuery == &show)
        pShowQuery = nullptr;
    if (pSaShow == &show) {
        // The stand-alone lists point into this show.
        ResetSaSceneLists();
        pSaShow = nullptr;
    }
    if (s_patchQuery && pShowPatchQuery == s_patchQuery.get())
        pShowPatchQuery = nullptr;
    s_patchQuery.reset();
    if (pIniFile == &iniFile)
        pIniFile = nullptr;
    if (pSkinManager == &skinManager)
        pSkinManager = nullptr;
    if (pDeviceManager == &deviceManager)
        pDeviceManager = nullptr;
}

void Orbena::DeleteWizard()
{
    DeleteWizardLater(pWizard);
}

void Orbena::OnWizardOk()
{
    ShowSplashScreen(QStringLiteral("Loading..."));
    iniFile.m_bStayOnTop = false;

    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OrbenaClass"));
    resize(600, 400);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    setWindowTitle(QCoreApplication::translate("OrbenaClass", "Orbena"));
    QMetaObject::connectSlotsByName(this);

    Init(pWizard ? pWizard->DevicesOpened() : false);
    RestoreSplashScreen();
    const QRect& rc = iniFile.m_rcGeometry;
    if (!rc.isNull() && rc.left() <= rc.right() && rc.top() <= rc.bottom())
        setGeometry(rc);
    if (iniFile.m_bLiveBoardAtStart)
        Live();
    else
        showMaximized();
    DeleteWizard();
    if (show.mainWndFlags.universeWarning)
        WarnUniverseNumber();
}

void Orbena::OnWizardClose()
{
    DeleteWizard();
    close();
}

void Orbena::Init(bool interfacesOpened)
{
    // First: the output thread sizes its buffers from the show's universe count.
    show.InitDmxArrays(iniFile.m_iNbUniverses);

    pDmxThread = new CDmxThread(SOFT_ORBENA, show.nbUniverses, this);
    pDmxThread->SetDeviceManager(&deviceManager);
    pDmxThread->SetInputUniverses(show.inDmxLevels.Data());
    pSceneRecorder = std::make_unique<CSceneRecorder>(show);
    pDmxThread->SetRecordSink(pSceneRecorder.get());
    show.dmxOutput = &pDmxThread->GetOutputBuffer();
    SetFixtureLevelSink(&levelSink);

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateWindows();

    // The areas "A" to "E".
    show.saAreasOn = true;
    show.nbSaAreas = NB_AREA_LIMIT;
    pDmxThread->SetArtNetOptions(show.nbUniverses, true, false);

    if (interfacesOpened) {
        // The re-probe of a lost interface reports from the output thread.
        connect(&deviceManager, &CDeviceManager::error, this, &Orbena::Error, Qt::QueuedConnection);
        UpdateRecordingState();
        deviceManager.UpdateDevicesConfig(true);
        pDmxThread->EnableDmx();
    }

    CreateTabs();
    UpdateLanguage();

    if (!strCurFile.isEmpty())
        LoadFile(strCurFile);
    else if (iniFile.m_bOpenLastShow && !iniFile.m_strLastShow.isEmpty())
        LoadFile(iniFile.m_strLastShow);
    else
        SetCurrentFile(QString());

    InitBPM();
    InitAudio();
    InitMidi();
    if (iniFile.m_iSpsStart == 1)
        StartSmartPhoneServer();

    pTimer = StartMainWndTick(this, [this] { OnTimer(); }, TIMER_MS, pDmxThread, tickClock);
    bInitDone = true;
}

bool Orbena::WarnUniverseNumber()
{
    WarnRestartForUniverses(this);
    show.mainWndFlags.universeWarning = false;
    return close();
}

void Orbena::ShowSplashScreen(const QString& text)
{
    splashHolder.Show(text);
}

void Orbena::RestoreSplashScreen()
{
    splashHolder.Restore();
}

} // namespace orbena

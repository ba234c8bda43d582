#include "mainwindow/Orbena.h"
#include "widgets/ProjectName.h"
#include "widgets/MainWndLife.h"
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
#include "widgets/ImportDlgAdapter.h"
#include "widgets/OBBoxHook.h"
#include "wizard/WizardStart.h"

#include <QMessageBox>

#include <memory>

namespace orbena {

Orbena::Orbena(const QString& project, QWidget* parent, const SOrbenaSetup& setup)
    // The skin decodes on other threads while the base sets up its first font.
    : QMainWindow(CSkinManager::StartLoadingFor(parent, _OEM_SKIN_)),
      CDeviceInputQueue(bSaPolled),
      CAudioDevicesHost(iniFile, beatDetector),
      midiIn(nullptr, setup.midiBackend)
{
    ApplyMainWndSetup(setup, iniFile, iniFile.m_strEffectsFile, netLinks, beatDetector);
    m_networkChooser = setup.networkChooser;
    urlOpener = setup.urlOpener;
    audioDevices = setup.audioDevices;
    printDialog = setup.printDialog;
    saveFileName = setup.saveFileName;
    m_triggerDlgFactory = setup.triggerDlgFactory;
    netLinks.choose = [this] { return SelectNetworkInterface(this); };

    SetUpMainWndFrame(this);

    COBTranslate::Init(QStringLiteral(":/Orbena/Resources/"));
    skinManager.LoadSkin(_OEM_SKIN_);
    InitKeyMap();
    InitErrors();

    pShow = &show;
    m_globals.Publish({this, this, &show, &show, &iniFile, &skinManager, &deviceManager, this},
                      std::make_unique<CShowPatchQuery>(show));
    m_showLink.Install(show.links.lifetime, show.links.mainWnd, static_cast<IShowHost*>(this));
    show.hooks.importDlg = [this](const QString& title, bool withCheckBox) {
        return CImportDlgAdapter::Make(title, withCheckBox, this);
    };

    strCurFile = project;

    iniFile.Read();
    ApplyMainWndNetworkSettings(iniFile, deviceManager);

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
    EndMainWnd(pTimer, pDmxThread, show.dmxOutput, pArtNetManager, pWizard);
    RestoreSplashScreen();
    if (GetFixtureLevelSink() == &levelSink)
        SetFixtureLevelSink(nullptr);
    // The windows (Qt children) outlive these members; their links let go of the show's
    // slots by themselves, but the process-wide pointers must not outlive what they name.
    show.hooks.importDlg = nullptr;
    if (pShow == &show)
        pShow = nullptr;
    m_globals.Withdraw();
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
    RestoreMainWndGeometry(this, iniFile.m_rcGeometry);
    if (iniFile.m_bLiveBoardAtStart)
        Live();
    else
        showMaximized();
    // The tick and the output start only now: a board opened at start resets the levels the
    // project composed, and none of them may go out first. The first frame is the start's.
    show.WriteDmxLevels();
    pTimer = StartMainWndTick(this, [this] { OnTimer(); }, TIMER_MS, pDmxThread, tickClock);
    DeleteWizard();
    if (show.mainWndFlags.universeWarning)
        WarnUniverseNumber();
}

void Orbena::Init(bool interfacesOpened)
{
    // First: the output thread sizes its buffers from the show's universe count.
    show.InitDmxArrays(iniFile.m_iNbUniverses);

    pSceneRecorder = std::make_unique<CSceneRecorder>(show);
    pDmxThread = MakeMainWndThread(SOFT_ORBENA, show.nbUniverses, this, deviceManager, show.inDmxLevels.Data(),
                                   pSceneRecorder.get(), show.dmxOutput);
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
    UpdateStyleSheet();
    UpdateLanguage();

    CProjectFiles::LoadAtStart(*this);

    InitBPM();
    InitAudio();
    InitMidi();
    if (iniFile.m_iSpsStart == 1)
        StartSmartPhoneServer();

    bInitDone = true;
}

bool Orbena::WarnUniverseNumber()
{
    return WarnRestartAndClose(this, show.mainWndFlags.universeWarning);
}

} // namespace orbena

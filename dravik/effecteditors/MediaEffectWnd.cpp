/*
 * Edits a media effect through a working copy, which the generator is bound to and a matrix effect
 * manager steps through. Update is the centre: it works out the media kind from the file name,
 * swaps the viewer for one of that kind, restores the stored area and has the effect recomputed
 * before the viewer loads the file. Area changes in the viewer flow back through TakeViewerArea
 * and lead to a recompute, while intensity and saturation are just reapplied. The first show event
 * runs Update, so the constructor leaves the viewer box empty.
 */
#include "effecteditors/MediaEffectWnd.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "effecteditors/EffectWndPattern.h"
#include "effects/MatrixEffectManager.h"
#include "effecteditors/MatrixPaneSteps.h"
#include "effects/VideoFiles.h"
#include "frame/OBColorConv.h"
#include "widgets/VideoOptDlg.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "frame/OBTranslate.h"
#include "playback/Scene.h"
#include "show/Show.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/EffectSlider.h"
#include "widgets/GifViewer.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBMessageBox.h"
#include "widgets/PictureViewer.h"

QString CMediaEffectWnd::openFolder = QStringLiteral("Media");

namespace {

enum { MEDIA_PICTURE = 0, MEDIA_GIF = 1, MEDIA_VIDEO = 2 };
// Speeds 1 to 10 give step times of 400 down to 40 ms.
const int speedBase = 11;

// False without a show or without a scene being edited, so the video restrictions that rest on it
// then do not apply.
bool EditingEffectScene()
{
    return pShow && pShow->editScene && pShow->editScene->IsEffect();
}

// Gives the pane an effect of its own, so edits do not touch the one passed in. A null effect
// starts a new one, and so does a video effect while an effect scene is edited, because Update
// refuses video files there.
CMatrixMediaEffect* WorkingCopy(CMatrixMediaEffect* given)
{
    if (given && !(EditingEffectScene() && given->mediaType == MEDIA_VIDEO))
        return new CMatrixMediaEffect(given);
    return new CMatrixMediaEffect(120);
}

} // namespace

CMediaEffectWnd::CMediaEffectWnd(CMatrixMediaEffect* given, CEffectGenerator* generator, QWidget* parent)
    : CEffectWnd(generator, parent), effect(WorkingCopy(given))
{
    // The effect is bound before the manager is made on the same generator. The manager keeps its
    // own step time, so it has to be given the effect's.
    generator->SetEffect(effect);
    manager = new CMatrixEffectManager(generator);
    manager->stepTime = effect->fade;
    CreateEffectSlider(false);

    speedSlider = MakeEffectSlider(this, 111, 48, 1, 10, StepTimeSpeed(speedBase, effect->fade),
                                   &CMediaEffectWnd::OnSpeedValueChanged);
    // Intensity stops at 1, while saturation below may go down to 0.
    intensitySlider = MakeEffectSlider(this, 285, 46, 1, 100, effect->intensity, &CMediaEffectWnd::OnIntensityChanged);
    saturationSlider = MakeEffectSlider(this, 286, 49, 0, 100, effect->saturation,
                                        &CMediaEffectWnd::OnSaturationChanged);

    viewerBox = new QVBoxLayout;
    viewerBox->setContentsMargins(4, 4, 4, 4);
    viewerBox->setSpacing(2);
    paramsBox = MakeParamsBox(this, {speedSlider, intensitySlider, saturationSlider});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(viewerBox, 1);
    layout->addWidget(paramsBox);
    layout->addWidget(cursorBox);
}

// The viewers and the manager are deleted here; the effect is not, since it belongs to the
// generator.
CMediaEffectWnd::~CMediaEffectWnd()
{
    ReleaseViewers();
    delete manager;
}

// Building the first viewer is not an edit; a later show (the main window restored) must
// keep the user's changes marked, or Cancel would drop them without asking.
void CMediaEffectWnd::showEvent(QShowEvent* event)
{
    CEffectWnd::showEvent(event);
    const bool first = !m_bShown;
    // Set before Update runs, so a show event that arrives during it, for instance while its
    // message box is open, does not start a second Update.
    m_bShown = true;
    if (!first)
        return;
    Update();
    effect->modified = false;
}

// The QPointers become null once their viewers are deleted, so calling this twice, or with no
// viewer built, does no harm. CurrentArea relies on that to tell which viewer exists.
void CMediaEffectWnd::ReleaseViewers()
{
    if (gifViewer)
        gifViewer->Stop();
    delete gifViewer.data();
    delete pictureViewer.data();
}

void CMediaEffectWnd::Update()
{
    const QString suffix = QFileInfo(effect->file).suffix().toLower();
    // This refusal comes before ReleaseViewers, so the present viewer stays in place and the media
    // kind is unchanged; just the file name is dropped.
    if (IsVideoFile(effect->file) && EditingEffectScene()) {
        effect->file.clear();
        OBInformation(this, GetOBWord(71), GetOBWord(418));
        return;
    }
    ReleaseViewers();
    // A video gets no viewer, so both viewer pointers stay null from here on and code that uses
    // them must check.
    if (IsVideoFile(effect->file)) {
        effect->mediaType = MEDIA_VIDEO;
        return;
    }
    // Two pointers to the same viewer: one as an area selection, one as a widget for the layout.
    CAreaSelection* area;
    QWidget* viewer;
    if (suffix == QLatin1String("gif")) {
        effect->mediaType = MEDIA_GIF;
        gifViewer = new CGifViewer(this);
        connect(gifViewer, &CGifViewer::areaChanged, this, &CMediaEffectWnd::OnSelectedAreaChanged);
        area = gifViewer;
        viewer = gifViewer;
    } else {
        // Whatever is neither video nor GIF ends here, including an empty name, whose suffix is
        // empty too. A new effect therefore shows an empty picture viewer.
        effect->mediaType = MEDIA_PICTURE;
        pictureViewer = new CPictureViewer(this);
        connect(pictureViewer, &CPictureViewer::areaChanged, this, &CMediaEffectWnd::OnSelectedAreaChanged);
        area = pictureViewer;
        viewer = pictureViewer;
    }
    viewerBox->addWidget(viewer, 1);
    emit updateActions(false, effect->area);
    if (effect->area)
        area->SetArea(effect->areaRect, effect->displayRect);
    else
        area->EnableArea(false);
    // Without a file there is nothing to compute or load, but the empty viewer and the action
    // states are already set up.
    if (effect->file.isEmpty())
        return;
    RecomputeEffect(this, manager, true);
    if (gifViewer)
        gifViewer->SetGif(effect->file);
    else
        pictureViewer->SetPicture(effect->file);
}

void CMediaEffectWnd::Open()
{
    const QString filter = QCoreApplication::translate("CMediaEffectWnd", "Media files (") + VideoPatterns() +
                           QCoreApplication::translate("CMediaEffectWnd", " ") +
                           QStringLiteral("*.jpg *.jpeg *.bmp *.png *.gif *.tif *.tiff") +
                           QCoreApplication::translate("CMediaEffectWnd", ")");
    OpenPaneFile(this, QCoreApplication::translate("CMediaEffectWnd", "Open media"), filter);
}

CAreaSelection* CMediaEffectWnd::CurrentArea() const
{
    if (gifViewer)
        return gifViewer.data();
    return pictureViewer.data();
}

void CMediaEffectWnd::TakeViewerArea()
{
    CAreaSelection* area = CurrentArea();
    // The cast gives both branches a common type, as the two viewer classes do not convert to each
    // other.
    QWidget* viewer = gifViewer ? static_cast<QWidget*>(gifViewer.data()) : pictureViewer.data();
    if (!area || !viewer)
        return;
    effect->area = area->m_bSelectArea;
    effect->areaRect = area->m_rectArea;
    // The viewer's size is stored with the area because the area was drawn at that size; Update
    // hands both back to SetArea.
    effect->displayRect = viewer->rect();
}

// Switches area selection on or off. The flag is turned in the viewer first and then read back
// into the effect, so the recompute sees the new state. A video has no viewer and is just
// recomputed.
void CMediaEffectWnd::Select()
{
    if (effect->mediaType != MEDIA_VIDEO) {
        if (CAreaSelection* area = CurrentArea())
            area->EnableArea(!area->m_bSelectArea);
        TakeViewerArea();
    }
    RecomputeEffect(this, manager, true);
}

void CMediaEffectWnd::OnSelectedAreaChanged()
{
    TakeViewerArea();
    RecomputeEffect(this, manager, true);
}

void CMediaEffectWnd::Options()
{
    CVideoOptDlg dlg(this);
    // The on-top windows stay locked for as long as the dialog runs and are restored after it
    // closes.
    LockOnTopWnds();
    RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()});
    RestoreOnTopWnds();
}

void CMediaEffectWnd::OnStop()
{
    emit stop();
}

void CMediaEffectWnd::OnSpeedValueChanged(int value)
{
    effect->fade = ApplyEffectSpeed(this, manager, speedBase, value);
}

// The steps are kept and only reapplied with the new level, so dragging the slider needs no full
// recompute. The saturation slider works the same way.
void CMediaEffectWnd::OnIntensityChanged(int value)
{
    effect->intensity = value;
    ReapplyEffectIntensity(this, manager);
    effect->modified = true;
}

void CMediaEffectWnd::OnSaturationChanged(int value)
{
    effect->saturation = value;
    ReapplyEffectIntensity(this, manager);
    effect->modified = true;
}

// The mode itself is not stored here; the current output is reapplied, and the effect is not
// marked as modified.
void CMediaEffectWnd::OnWModeChanged(eWChanMode)
{
    ReapplyEffectIntensity(this, manager);
}

void CMediaEffectWnd::UpdateSelection(CMatrix* matrix)
{
    BindMatrixEffect(this, effect, manager, matrix);
}

void CMediaEffectWnd::SetCurStep(int step, int time)
{
    manager->SetCurStep(step, time);
}

int CMediaEffectWnd::GetCurStep()
{
    return manager->GetCurStep();
}

int CMediaEffectWnd::GetCurStepTime()
{
    return manager->GetCurStepTime();
}

int CMediaEffectWnd::OnTimer(int elapsed)
{
    // The timer also repaints the GIF viewer, apart from the output that the manager drives.
    if (effect->mediaType == MEDIA_GIF && gifViewer)
        gifViewer->update();
    manager->OnTimer(EditOutputEnabled(), elapsed);
    return -1;
}

void CMediaEffectWnd::UpdateLanguage()
{
    speedSlider->m_strCaption = GetOBWord(111);
    intensitySlider->m_strCaption = GetOBWord(285);
    saturationSlider->m_strCaption = GetOBWord(286);
    // The captions are assigned straight to the fields, so a repaint is asked for here.
    for (CEffectSlider* s : {speedSlider, intensitySlider, saturationSlider})
        s->update();
}

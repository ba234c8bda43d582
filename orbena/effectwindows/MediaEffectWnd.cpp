/*
 * Loads a picture or an animated GIF into a matrix effect record and shows it in a view where the
 * user can mark an area; for a video only the kind is noted. Open stores the chosen path and calls
 * Update, which drops the old view, sets the media kind from the file name, makes the matching
 * view and has the effect computed. Area changes travel the other way, from the view through
 * TakeArea into the record, followed by UpdateEffect. The current view is found by testing gifView
 * first, then pictureView.
 */
#include "effectwindows/MediaEffectWnd.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QToolBar>
#include <QVBoxLayout>

#include "effects/Effect.h"
#include "effects/VideoFiles.h"
#include "effectwindows/EffectEditorArgs.h"
#include "engine/Show.h"
#include "fixtures/Matrix.h"
#include "frame/OBTranslate.h"
#include "patch/OBFileDialogs.h"
#include "widgets/GifViewer.h"
#include "widgets/OBBoxHook.h"
#include "widgets/PictureViewer.h"
#include "widgets/SkinManager.h"
#include "widgets/VideoOptDlg.h"

namespace orbena {

QString CMediaEffectWnd::openFolder = QStringLiteral("Media");

namespace {

constexpr int kStepTime = 120;

// A free function has no tr() of its own, so the context is named here; translations of these
// texts must be filed under the same context.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CMediaEffectWnd", text);
}

QAction* MakeAction(QWidget* owner, int word, int icon, bool checkable, bool shown)
{
    auto* action = new QAction(GetOBWord(word), owner);
    // Without a skin manager the action keeps only its text. An icon number outside the list gives
    // an empty icon, since value() does not fail.
    if (pSkinManager)
        action->setIcon(QIcon(pSkinManager->m_listIcons32.value(icon)));
    action->setCheckable(checkable);
    // A tool bar shows no button for an invisible action, so all six can be added to it and only
    // the shown ones appear.
    action->setVisible(shown);
    return action;
}

} // namespace

CMediaEffectWnd::CMediaEffectWnd(CEffectGenerator* gen, CMatrix* m, IEffectColorPicker* picker, QWidget* parent)
    : CPictureEffectWnd(gen, m, picker, parent)
{
    // The record is always new; the settings keep no default media.
    auto* made = new CMatrixMediaEffect(matrix ? matrix->beamHeight : 0, matrix ? matrix->beamWidth : 0, kStepTime);
    // If the record is declined, media stays null, which is why the handlers test it before they
    // write.
    if (BindPicture(made))
        media = made;
    CreateActions();
    CreateToolBar();
    // Kept as a member because Update adds each new view below the tool bar and Release takes it
    // out again.
    leftColumn = new QVBoxLayout;
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(2);
    leftColumn->addWidget(toolBar);
    LayOut(leftColumn);
    // Nothing is computed before a file is chosen.
}

CMediaEffectWnd::~CMediaEffectWnd()
{
    // Stops a running animation and deletes its view while this object's members still exist,
    // rather than leaving it to the parent's clean-up of its children.
    Release();
}

CEffectWnd* CMediaEffectWnd::Create(const CEffectEditorArgs& args)
{
    return new CMediaEffectWnd(args.generator, args.matrix, args.picker, args.parent);
}

void CMediaEffectWnd::CreateActions()
{
    // Recording is not offered: its actions exist but are never shown.
    openAct = MakeAction(this, 7, 123, false, true);
    optionsAct = MakeAction(this, 146, 130, false, false);
    selectAct = MakeAction(this, 107, 118, true, true);
    playAct = MakeAction(this, 51, 15, false, false);
    recordAct = MakeAction(this, 134, 18, true, false);
    stopAct = MakeAction(this, 135, 16, false, false);
    connect(openAct, &QAction::triggered, this, &CMediaEffectWnd::Open);
    connect(optionsAct, &QAction::triggered, this, &CMediaEffectWnd::Options);
    connect(selectAct, &QAction::triggered, this, &CMediaEffectWnd::Select);
}

void CMediaEffectWnd::CreateToolBar()
{
    toolBar = new QToolBar(this);
    toolBar->setIconSize(QSize(24, 24));
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar->setFixedWidth(398);
    toolBar->addActions({openAct, optionsAct, selectAct, playAct, recordAct, stopAct});
}

void CMediaEffectWnd::showEvent(QShowEvent* event)
{
    CPictureEffectWnd::showEvent(event);
    // Runs each time the editor is shown, so the view is rebuilt and a named picture or GIF begins
    // again at its first step.
    Update();
    if (pShow)
        pShow->StartEffectPlaying();
}

// Can be called repeatedly, as each pointer is cleared after its view is deleted. The delete is
// immediate, so this must not be reached from a signal that the view itself is still emitting.
void CMediaEffectWnd::Release()
{
    if (pictureView) {
        leftColumn->removeWidget(pictureView);
        delete pictureView;
        pictureView = nullptr;
    }
    if (gifView) {
        gifView->Stop();
        leftColumn->removeWidget(gifView);
        delete gifView;
        gifView = nullptr;
    }
}

void CMediaEffectWnd::Update()
{
    Release();
    if (!media)
        return;
    // setChecked does not emit triggered, so restoring the button does not run Select and flip the
    // area.
    selectAct->setChecked(media->area);
    if (IsVideoFile(media->file)) {
        media->mediaType = MEDIA_VIDEO;
        return;
    }
    CAreaSelection* area;
    // Only the part after the last dot counts, in any case: "Show.Final.GIF" gives "gif". Every
    // other name that is not a video is treated as a picture.
    if (QFileInfo(media->file).suffix().toLower() == QLatin1String("gif")) {
        media->mediaType = MEDIA_GIF;
        gifView = new CGifViewer(this);
        connect(gifView, &CGifViewer::areaChanged, this, &CMediaEffectWnd::OnSelectedAreaChanged);
        leftColumn->addWidget(gifView, 1);
        area = gifView;
    } else {
        media->mediaType = MEDIA_PICTURE;
        pictureView = new CPictureViewer(this);
        pictureView->setFixedWidth(398);
        connect(pictureView, &CPictureViewer::areaChanged, this, &CMediaEffectWnd::OnSelectedAreaChanged);
        leftColumn->addWidget(pictureView, 1);
        area = pictureView;
    }
    // Both viewers are also a CAreaSelection, so the saved area is restored in one place for
    // either kind.
    if (media->area)
        area->SetArea(media->areaRect, media->displayRect);
    else
        area->EnableArea(false);
    // The view stands ready with its area state, but there is nothing to load or compute until
    // Open names a file.
    if (media->file.isEmpty())
        return;
    UpdateEffect(true);
    if (gifView)
        gifView->SetGif(media->file);
    else
        pictureView->SetPicture(media->file);
}

void CMediaEffectWnd::Open()
{
    // The opening bracket belongs to the translated text and the closing one is added here, so a
    // translation has to keep the bracket for Qt to find the patterns.
    const QString filter = Tr("Media files (") + QStringLiteral("*.jpg *.jpeg *.bmp *.png *.gif *.tif *.tiff") +
                           QLatin1Char(' ') + VideoPatterns() + QLatin1Char(')');
    const QString file = GetOpenFileName(this, Tr("Open media"), openFolder, filter);
    // A cancelled dialog returns an empty name and leaves the current file and view untouched.
    if (file.isEmpty() || !media)
        return;
    // The area and its rectangles stay: they apply to the new file as they did to the last.
    media->file = file;
    Update();
}

void CMediaEffectWnd::TakeArea()
{
    // The two viewers are unrelated pointer types to the conditional operator, so one side is cast
    // to the shared base. With no view the result is null and the record is left alone.
    const CAreaSelection* area = gifView ? static_cast<CAreaSelection*>(gifView) : pictureView;
    const QWidget* view = gifView ? static_cast<QWidget*>(gifView) : pictureView;
    if (!area || !media)
        return;
    media->area = area->m_bSelectArea;
    media->areaRect = area->m_rectArea;
    // Stored together with the area because Update hands both to SetArea; an area paired with
    // another view's size would not match.
    media->displayRect = view->rect();
}

void CMediaEffectWnd::Select()
{
    if (!media)
        return;
    // The flag is flipped in the view, not in the record. TakeArea then copies it over, so it has
    // to follow and UpdateEffect has to come last.
    if (media->mediaType == MEDIA_PICTURE && pictureView)
        pictureView->EnableArea(!pictureView->m_bSelectArea);
    else if (media->mediaType == MEDIA_GIF && gifView)
        gifView->EnableArea(!gifView->m_bSelectArea);
    if (media->mediaType != MEDIA_VIDEO)
        TakeArea();
    UpdateEffect(true);
}

void CMediaEffectWnd::OnSelectedAreaChanged()
{
    if (media && media->mediaType != MEDIA_VIDEO)
        TakeArea();
    UpdateEffect(true);
}

void CMediaEffectWnd::Options()
{
    // OK has stored the values already: the result is not needed.
    CVideoOptDlg dlg(nullptr);
    // The dialog has no parent, so it is made modal for the whole application to hold back the
    // editor while it is open.
    dlg.setWindowModality(Qt::ApplicationModal);
    RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()});
}

void CMediaEffectWnd::OnTimer(int elapsed)
{
    // repaint() paints at once, where update() would only queue it, so the view is drawn before
    // the base class handles the tick.
    if (media && media->mediaType == MEDIA_GIF && gifView)
        gifView->repaint();
    CPictureEffectWnd::OnTimer(elapsed);
}

} // namespace orbena

#ifndef PAGEEDITORS_H
#define PAGEEDITORS_H

#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

#include "effects/EffectType.h"

class CEffect;
class CEffectGenerator;
class IPagesHost;
class CEffectScene;
class CPage;
class CScene;
class CShow;
class CTriggerButton;

// The editors that take the page grid's place in the pages window, as the pages window
// drives them. Each editor window derives from its base here, and tests hand the pages
// window recording editors through the factories. The effect type travels as an int
// through the signals so that queued connections need no registration.

// The scene editor: steps view and masks view.
class CEditSceneWndBase : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    virtual void SetScene(CPage* page, CScene* scene, bool bPlaying) = 0;
    virtual void UpdateEnableDmx() = 0;
    // true: the steps view; false: the masks view.
    virtual void SetDisplayMode(bool bSteps) = 0;
    // Refills the step table and selects `iRow` (-1: none).
    virtual void UpdateSteps(int iRow) = 0;
    virtual void UpdateSceneLen() = 0;
    virtual void UpdateSelection() = 0;
    virtual void UpdateLanguage() = 0;
    virtual void OnTimer(int iElapsedMs) = 0;
    virtual void UpdateCurStep(CScene* scene) = 0;
    virtual void KeyPressEvent(int nKey) = 0;
    virtual void AddUndoPoint(int nType, const QString& strText) = 0;
    // The next undo point opens a row of its own, whatever its kind.
    virtual void ResetUndoType() {}
    // The size at which the editor shows everything without a scroll bar of its own; the
    // main window makes that much room where the panes beside the pages can give it.
    virtual QSize WholeSizeHint() const { return minimumSizeHint(); }

    // The main window as the pages window sees it; the host may be replaced while the
    // editor lives, so it is asked for each time.
    void SetPagesHost(std::function<IPagesHost*()> host) { m_pagesHost = std::move(host); }
    IPagesHost* PagesHost() const { return m_pagesHost ? m_pagesHost() : nullptr; }

signals:
    // Open the effects window on an effect of type `eType` (`bEdit`: an existing one).
    void editEffect(int eType, bool bEdit);
    void closeWnd();

private:
    std::function<IPagesHost*()> m_pagesHost;
};

// The effect-scene editor.
class CEditEffectWndBase : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    virtual void SetScene(CEffectScene* scene, bool bFlag) = 0;
    virtual void UpdateEnableDmx() = 0;
    // Applies the effect scene and asks for the effects window (editEffect).
    virtual void EditEffect(eEffect eType) = 0;
    virtual void UpdateSelection() = 0;
    virtual void UpdateLanguage() = 0;
    virtual void OnTimer(int iElapsedMs) = 0;
    virtual void KeyPressEvent(int nKey) = 0;

    void SetPagesHost(std::function<IPagesHost*()> host) { m_pagesHost = std::move(host); }
    IPagesHost* PagesHost() const { return m_pagesHost ? m_pagesHost() : nullptr; }

signals:
    void editEffect(int eType, bool bEdit);
    void closeWnd();

private:
    std::function<IPagesHost*()> m_pagesHost;
};

// The effects window: the editor of one effect of the edited scene.
class CEffectsWndBase : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    virtual void SetEffect(CScene* scene, eEffect eType, bool bEdit) = 0;
    // The `bEdit` it was opened with.
    virtual bool IsEdit() const = 0;
    // Back to the effect's parameters: closes with bBack false.
    virtual void OnParams() = 0;
    virtual void UpdateSelection(CEffect* effect) = 0;
    virtual void UpdateLanguage() = 0;
    virtual void OnTimer(int iElapsedMs) = 0;

    void SetPagesHost(std::function<IPagesHost*()> host) { m_pagesHost = std::move(host); }
    IPagesHost* PagesHost() const { return m_pagesHost ? m_pagesHost() : nullptr; }

signals:
    // `bBack`: back to the grid rather than to the editor it came from; `bCancel`: the
    // effect was dropped.
    void closeWnd(bool bBack, bool bCancel);

private:
    std::function<IPagesHost*()> m_pagesHost;
};

// The trigger-button editor.
class CEditTriggerWndBase : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    virtual void SetTrigger(CTriggerButton* button) = 0;
    virtual void UpdateLanguage() = 0;

signals:
    void closeWnd();
};

// How the pages window makes its editors; each makes a new one over `parent`.
struct SPageEditorFactories
{
    std::function<CEditSceneWndBase*(CShow& show, QWidget* parent)> sceneEditor;
    std::function<CEditEffectWndBase*(CShow& show, QWidget* parent)> effectSceneEditor;
    std::function<CEffectsWndBase*(CEffectGenerator* generator, QWidget* parent)> effectsWnd;
    std::function<CEditTriggerWndBase*(CShow& show, QWidget* parent)> triggerEditor;

    // The program's own editors.
    static SPageEditorFactories Editors();
};

#endif

#ifndef LIVECOMMANDSWND_H
#define LIVECOMMANDSWND_H

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>

#include "frame/WindowLink.h"
#include "live/LiveCommandsHost.h"
#include "mainwindow/InputTargets.h"
#include "show/ShowWindows.h"

class CAddChannelWnd;
class CColorWnd;
class CCustomChannelWnd;
class CDimmerWnd;
class CLiveButtonsWnd;
class CLiveCmdWnd;
class CMiniCmdList;
class CReleaseButtonsWnd;
class CShow;
class CSpeedWnd;
class QDrag;
class QHBoxLayout;
class QMimeData;
class QScrollArea;
struct SInputEvent;

// The live commands of the whole show side by side: the live colour, the speed and dimmer
// masters, blackout, full white, next and pause, the release buttons, then one fader per
// custom channel of the show and the tile that adds one. The show keeps the state; the
// window sets it through the show's operations, keeps its controls showing it and echoes
// every change to the binding's feedback and the phones. The user reorders the panels by
// dragging their titles and minimises them into a strip at the right; the show keeps
// that arrangement for the project.
class CLiveCommandsWnd : public QWidget, public ILiveCommandsWnd, public ITriggerTarget
{
    Q_OBJECT
public:
    CLiveCommandsWnd(CShow& show, std::unique_ptr<ILiveCommandsHost> host, QWidget* parent);

    // The place of every panel in the row, "|"-joined: the five fixed panels, then the
    // custom channels; -1 for a minimised one.
    QString SaveWidgetPositions() override;
    // The show's live commands and the window's controls back to neutral, without feedback.
    void ReleaseLiveCommands() override;
    // The custom channel panels and the arrangement again from the show (a new project).
    void UpdateShow();
    void UpdateLanguage();
    // The mode controls of the plain channels show whether their addresses are live,
    // edited or masked in what is being edited now.
    void UpdateActivChannels();

    // One input event of the main window's fan-out, on the command bindings.
    void Trigger(const SInputEvent& in) override;
    // The phone server's last colour (10) or command (11) message.
    void SmartPhoneEvent(int nType);

    // The live commands, each with its binding's feedback and the phones' echo.
    void SetBlackOut(bool on);
    void SetBeamOn(bool on);
    void SetPause(bool on);
    // The current page goes on from its first playing plain scene.
    void Next();
    // Through the master's fader, which holds the value within 0..100.
    void SetSpeed(int value);
    void SetDimmer(int value);

    CColorWnd* GetColorWnd() const { return m_pColorWnd; }
    CSpeedWnd* GetSpeedWnd() const { return m_pSpeedWnd; }
    CDimmerWnd* GetDimmerWnd() const { return m_pDimmerWnd; }
    CLiveButtonsWnd* GetLiveButtonsWnd() const { return m_pLiveButtonsWnd; }
    CReleaseButtonsWnd* GetReleaseButtonsWnd() const { return m_pReleaseButtonsWnd; }
    QHBoxLayout* PanelRow() const { return m_pPanelRow; }
    const QList<CCustomChannelWnd*>& CustomPanels() const { return m_listCustom; }
    CMiniCmdList* Strip() const { return m_pMiniList; }
    QScrollArea* StripArea() const { return m_pScrollArea; }
    bool IsStripShown() const { return m_bStripShown; }
    CAddChannelWnd* AddTile() const { return m_pAddWnd; }
    CLiveCmdWnd* DropTarget() const { return m_pDropTarget; }

    // The panel a type number names (-1 to -5 the fixed ones, 0 and up a custom channel),
    // null when none does.
    CLiveCmdWnd* GetCmdWnd(int nType) const;
    // The panel whose geometry holds the point: the fixed ones first, then the custom
    // channels by index.
    CLiveCmdWnd* GetTargetWnd(const QPoint& point) const;
    // Moves the dragged panel right after the one at the point, or to the end of the row.
    void DropCmd(int nType, const QPoint& point);
    void AddCustomChannel(int i, bool bAddToRow);
    void EditCustomChannel(int i);
    void RemoveCustomChannel(int i);

    // The data a dragged panel carries.
    static QMimeData* CreateDragData(int nType);
    static const char* DragFormat() { return "ob-cmdwnd"; }
    // Runs a panel's drag; tests replace it to look at the drag instead.
    std::function<void(QDrag*)> dragRunner;

public slots:
    void OnColorChanged(unsigned char ucR, unsigned char ucG, unsigned char ucB);
    void OnWhiteChanged(unsigned char ucW);
    void OnColorOnOff(bool bState);
    // The buttons: Alt held edits the command's binding instead.
    void OnBlackOut();
    void OnBeamOn();
    void OnPause();
    void OnNext();
    void ReleaseScenes();
    void ReleaseEffects();
    void ReleaseLive();
    void ReleaseCommands();
    void ReleaseAll();
    void OnAddCustomChannel();
    void OnRemoveCustomChannel();
    void OnEditCustomChannel();
    void OnStartDragging(int nType);
    void OnMinimizeCmd(int nType);
    void OnMaximizeCmd(int nType);

protected:
    // The main window refreshes the modes only while the window shows: it catches up here.
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The five fixed panels in their fixed order.
    QList<CLiveCmdWnd*> FixedPanels() const;
    void ConnectPanel(CLiveCmdWnd* panel);
    void ShowStrip();
    void HideStrip();
    void SetDropTarget(CLiveCmdWnd* target);
    // The index of the custom panel that sent a signal, -1 for none.
    int SenderIndex() const;
    // The custom channel bindings of one input event (plain 0..255 channels take the
    // value, the others the percentage).
    void TriggerCustomChannels(const SInputEvent& in);

    CShow& m_show;
    std::unique_ptr<ILiveCommandsHost> m_host;
    CColorWnd* m_pColorWnd;
    CSpeedWnd* m_pSpeedWnd;
    CDimmerWnd* m_pDimmerWnd;
    CLiveButtonsWnd* m_pLiveButtonsWnd;
    CReleaseButtonsWnd* m_pReleaseButtonsWnd;
    QList<CCustomChannelWnd*> m_listCustom;
    QHBoxLayout* m_pPanelRow;
    CMiniCmdList* m_pMiniList;
    QScrollArea* m_pScrollArea;
    bool m_bStripShown = false;
    CAddChannelWnd* m_pAddWnd;
    CLiveCmdWnd* m_pDropTarget = nullptr;
    QPixmap m_dragPicture;
    CWindowLink<ILiveCommandsWnd> m_link;
};

#endif

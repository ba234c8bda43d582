#ifndef PROFILECHANNELSWND_H
#define PROFILECHANNELSWND_H

#include <functional>

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include "fixtures/OBTypes.h"

class COBChannel;
class COBMode;
class CProfileChannelCtrl;
class IProfileChannelsTab;
class QDrag;
class QHBoxLayout;
class QMenu;

// MIME format of a channel type dragged from the palette or a card: a data stream of the
// picture and the type as a 32-bit integer.
extern const char* const kChannelMimeFormat;  // "ob-channel"

// Reads an "ob-channel" payload; false for a short payload or a type outside the table.
bool DecodeChannelDrag(const QByteArray& bytes, QPixmap& picture, obChannelType& type);
QByteArray EncodeChannelDrag(const QPixmap& picture, obChannelType type);

// The row of channel cards of the profile editor: the channels of the edited profile's
// current mode in DMX order, edited in place.
class CProfileChannelsWnd : public QWidget
{
    Q_OBJECT
public:
    CProfileChannelsWnd(IProfileChannelsTab* tab, QWidget* parent = nullptr);
    ~CProfileChannelsWnd() override;

    void UpdateProfile();
    void ResetProfile();
    // Puts a channel and its card at `index` (-1: at the end).
    void InsertChannel(int index, COBChannel* channel, CProfileChannelCtrl* card);
    void InsertDropChannel(int index, obChannelType type, const QPixmap& picture);
    // As InsertDropChannel; the group entries (Pan / Tilt, RGB, RGBW, CMY, HSV) expand.
    void InsertDropChannels(int index, obChannelType type, const QPixmap& picture);
    void UpdateCurrentChannel(int index, obChannelType type, const QPixmap& picture);
    void DeleteChannel(CProfileChannelCtrl* card);
    void UpdateChannel(COBChannel* old, COBChannel* edited);
    void SetDefaultTarget(COBChannel* channel, CProfileChannelCtrl* card);
    void Switch16BitChannelState(CProfileChannelCtrl* card, COBChannel* channel, bool on);
    void StartDragging(int index, bool copy);
    void InsertExistingChannel(int index);
    // Insertion index of a drop at `pos`: behind the card under it, -1 past the last.
    int FindChannel(const QPoint& pos) const;
    // The card under `pos`, -1 when none; each card's selection follows.
    int FindDropChannel(const QPoint& pos);
    QRect TargetSquare(const QPoint& pos) const;

    IProfileChannelsTab* Tab() const { return m_pTab; }
    COBMode* Mode() const { return m_pMode; }
    int CardCount() const { return m_lstCards.size(); }
    CProfileChannelCtrl* Card(int i) const { return m_lstCards.at(i); }
    int CurrentCard() const { return m_nCurrent; }
    QRect DropIndicator() const { return m_rcDrop; }

    // Runs a drag the strip started; tests replace it to send the drag's events themselves.
    std::function<Qt::DropAction(QDrag*)> dragRunner;
    // Opens the context menu at a screen position; tests replace it to read or choose.
    std::function<void(QMenu*, const QPoint&)> menuRunner;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Takes a card out of the layout and deletes it once the events in progress are done:
    // a card's own button may be what led here.
    void DisposeCard(CProfileChannelCtrl* card);
    void RelayoutFrom(int index);
    int IndexOf(const COBChannel* channel) const;
    CProfileChannelCtrl* CardOf(const COBChannel* channel) const;
    void UpdateFooters();
    void ClearDropIndicator();
    void ShowContextMenu(const QPoint& screenPos, const COBChannel* channel);

    QHBoxLayout* m_pLayout;
    IProfileChannelsTab* m_pTab;
    COBMode* m_pMode = nullptr;
    QList<CProfileChannelCtrl*> m_lstCards;
    QRect m_rcDrop;
    COBChannel* m_pHeldChannel = nullptr;
    CProfileChannelCtrl* m_pHeldCard = nullptr;
    int m_nCurrent = -1;
    bool m_bDragStarted = false;
    bool m_bCopyDrag = false;
};

#endif

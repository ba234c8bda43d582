#ifndef PROFILECHANNELCTRL_H
#define PROFILECHANNELCTRL_H

#include <QPixmap>
#include <QWidget>

class CProfileChannelFooterCtrl;
class CProfileChannelIconCtrl;
class CProfileChannelIndexCtrl;
class CProfileChannelsWnd;
class COBChannel;
class QCheckBox;
class QLineEdit;
class QToolButton;

// One channel card of the profile editor's channel strip.
class CProfileChannelCtrl : public QWidget
{
    Q_OBJECT
public:
    // A press this soon after the card was made is taken for the end of the gesture that
    // made it (a drop, a 16-bit switch) and ignored.
    enum { PRESS_GUARD_MS = 500 };

    CProfileChannelCtrl(COBChannel* channel, const QPixmap& picture, QWidget* parent);

    // With `full` the card takes the picture and shows the channel's name; the enabling of
    // the edit button and check box always follows the channel.
    void UpdateChannel(const QPixmap& picture, bool full);
    // Cuts the card from its controls before it goes: hiding a name field that has the
    // focus finishes its editing, and the channel may already be gone.
    void Detach();
    // Repaints the footer (targets, beams, presets).
    void UpdateFooter();

    COBChannel* Channel() const { return m_pChannel; }
    const QPixmap& Picture() const { return m_pixmap; }
    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool selected);

    QCheckBox* Check16Bit() const { return m_pCheck16Bit; }
    QLineEdit* NameEdit() const { return m_pName; }
    QToolButton* EditButton() const { return m_pEdit; }
    QToolButton* DeleteButton() const { return m_pDelete; }
    QToolButton* TargetButton() const;
    CProfileChannelIconCtrl* IconCell() const { return m_pIcon; }
    CProfileChannelFooterCtrl* Footer() const { return m_pFooter; }

public slots:
    void OnNameChanged();
    void OnCheck16Bit(int state);
    void OnChannelEdit();
    void OnChannelDelete();
    void OnTarget();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CProfileChannelsWnd* Strip() const;
    bool TooYoung() const;

    bool m_bSelected = false;
    QPixmap m_pixmap;
    COBChannel* m_pChannel;
    QCheckBox* m_pCheck16Bit;
    qint64 m_createdMs = 0;
    QLineEdit* m_pName;
    QToolButton* m_pEdit;
    QToolButton* m_pDelete;
    CProfileChannelIndexCtrl* m_pIndex;
    CProfileChannelIconCtrl* m_pIcon;
    CProfileChannelFooterCtrl* m_pFooter;
};

#endif

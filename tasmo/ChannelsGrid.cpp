/*
 * Displays and edits a mirror of channel levels: the cells show the part of `levels` and `states`
 * picked by `universe` (from 0) and `firstChannel` (from 1). Update() writes incoming changes to
 * the arrays and repaints only for the universe on show. A click either moves to another page or
 * universe or opens the fader on a cell, and StoreFader writes the fader's result back. Painting
 * and hit testing share the rectangles from UpdateRects, which each resize computes anew.
 */
#include "ChannelsGrid.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstring>

#include "ChannelSlider.h"
#include "SliderCtrl.h"

namespace tasmo {

namespace {

// Indices into `buttons`. UNIV_BOX is only painted; a press on it does nothing.
enum { UNIV_BACK, UNIV_FORWARD, PAGE_BACK, PAGE_FORWARD, UNIV_BOX };
// Pages start at 1, 33, 65 and so on; the sixteenth starts at 1 + 15 * 32 = 481 and ends at 512.
enum { COLUMNS = 8, ROWS = 4, PAGE = 32, LAST_PAGE = 481 };

struct Look {
    QPixmap left{QStringLiteral(":/Tasmo/Images/Left.png")};
    QPixmap less{QStringLiteral(":/Tasmo/Images/Less.png")};
    QPixmap box{QStringLiteral(":/Tasmo/Images/UnivBox.png")};
    QPixmap plus{QStringLiteral(":/Tasmo/Images/Plus.png")};
    QPixmap right{QStringLiteral(":/Tasmo/Images/Right.png")};
    QFont universe{QStringLiteral("Arial"), 10, QFont::Bold};
    QFont level{QStringLiteral("Arial"), 16, QFont::Bold};
    QFont number{QStringLiteral("Arial"), 12, QFont::Bold};
};

const Look& TheLook()
{
    static const Look look;
    return look;
}

bool InRange(int value, int count) { return value >= 0 && value < count; }

} // namespace

ChannelsGrid::ChannelsGrid(QWidget* parent) : QWidget(parent)
{
    // The arrays have no initialisers, so they are cleared before anything can read them.
    ReleaseChannels();
    m_pFader = new CChannelSlider(this);
    // Before the window's own connections: the grid holds the new level when they run.
    connect(m_pFader, &CChannelSlider::ok, this, &ChannelsGrid::OnSliderOk);
    connect(m_pFader, &CChannelSlider::off, this, &ChannelsGrid::OnSliderOff);
    m_pFader->hide();
}

void ChannelsGrid::ReleaseChannels()
{
    std::memset(levels, 0, sizeof(levels));
    std::memset(states, 0, sizeof(states));
}

// The levels stay, so a cleared cell reads "Off" but keeps a bar, now grey, at its old height.
void ChannelsGrid::ClearStates(int u)
{
    if (InRange(u, TASMO_UNIVERSES))
        std::memset(states[u], 0, sizeof(states[u]));
}

void ChannelsGrid::Update(int u)
{
    if (u == universe)
        update();
}

void ChannelsGrid::Update(const DmxChan& chan)
{
    // Both indices count from 0 here; a record outside the arrays is dropped.
    if (!InRange(chan.universe, TASMO_UNIVERSES) || !InRange(chan.channel, TASMO_CHANNELS))
        return;
    // Only the low 8 bits are kept: 300 would be stored as 44.
    levels[chan.universe][chan.channel] = (unsigned char)(chan.level & 255);
    states[chan.universe][chan.channel] = chan.state ? 1 : 0;
    Update(chan.universe);
}

int ChannelsGrid::FaderChannel() const { return m_pFader->channel; }

void ChannelsGrid::StoreFader(bool on)
{
    // The fader counts channels from 1, the arrays from 0.
    const int c = m_pFader->channel - 1;
    if (InRange(c, TASMO_CHANNELS)) {
        // Off stores the slider's level as well and differs from OK only in the state.
        levels[universe][c] = (unsigned char)m_pFader->Level()->GetValue();
        states[universe][c] = on ? 1 : 0;
    }
    m_pFader->hide();
    update();
}

void ChannelsGrid::OnSliderOk(int) { StoreFader(true); }

void ChannelsGrid::OnSliderOff() { StoreFader(false); }

void ChannelsGrid::UpdateRects()
{
    const int W = width();
    const int H = height();
    buttons[PAGE_BACK] = QRect(10, 10, 32, 32);
    buttons[PAGE_FORWARD] = QRect(W - 43, 10, 32, 32);
    // The universe controls form a centred strip: at W = 800, a is 330, so the back button starts
    // at x 340, the box at 372 and the forward button at 427.
    const int a = (W - 140) / 2;
    buttons[UNIV_BACK] = QRect(a + 10, 10, 32, 32);
    buttons[UNIV_BOX] = QRect(a + 42, 10, 56, 32);
    buttons[UNIV_FORWARD] = QRect(W - 43 - a, 10, 32, 32);
    cells.clear();
    // The top 52 pixels belong to the buttons. Division drops the remainder: a width of 805 gives
    // cells of 100, and the 5 pixels over belong to no cell.
    const int cw = W / COLUMNS;
    const int ch = (H - 52) / ROWS;
    // Filling row by row makes the list index the channel offset: row 1, column 2 is cell 10,
    // which shows channel 43 when firstChannel is 33.
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLUMNS; ++c)
            cells << QRect(1 + c * cw, 53 + r * ch, cw, ch);
}

void ChannelsGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateRects();
    update();
}

void ChannelsGrid::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed();
    // While the fader is open neither page nor universe can be changed by a click, so StoreFader
    // writes to the universe the fader was opened on.
    if (m_pFader->isVisible())
        return;
    const QPoint at = event->localPos().toPoint();
    if (buttons[PAGE_BACK].contains(at)) {
        // Paging wraps round: back from 1 leads to 481, and forward from 481 leads to 1.
        firstChannel = firstChannel < 2 ? LAST_PAGE : firstChannel - PAGE;
    } else if (buttons[PAGE_FORWARD].contains(at)) {
        firstChannel = firstChannel > LAST_PAGE - 1 ? 1 : firstChannel + PAGE;
    } else if (buttons[UNIV_BACK].contains(at)) {
        universe = universe < 1 ? TASMO_UNIVERSES - 1 : universe - 1;
    } else if (buttons[UNIV_FORWARD].contains(at)) {
        universe = universe > TASMO_UNIVERSES - 2 ? 0 : universe + 1;
    } else {
        for (int i = 0; i < cells.size(); ++i) {
            if (!cells[i].contains(at))
                continue;
            // Channel and level are set before the fader shows, so it opens on the cell's present
            // value.
            m_pFader->channel = firstChannel + i;
            m_pFader->Level()->SetValue(levels[universe][firstChannel + i - 1]);
            m_pFader->setGeometry(width() / 2 - 50, height() / 2 - 200, 100, 400);
            m_pFader->show();
            m_pFader->raise();
            m_pFader->update();
            return;
        }
        return;
    }
    update();
}

QString ChannelsGrid::CellText(int i) const
{
    const int k = firstChannel + i - 1;
    return states[universe][k] ? QString::number(levels[universe][k]) : QStringLiteral("Off");
}

int ChannelsGrid::BarHeight(int i) const
{
    // Scales 0 to 255 to the cell's height: level 128 in a cell of 90 pixels gives 45. Before the
    // first layout there are no cells and the height is 0.
    return i < cells.size() ? levels[universe][firstChannel + i - 1] * cells[i].height() / 255 : 0;
}

void ChannelsGrid::paintEvent(QPaintEvent*)
{
    const Look& look = TheLook();
    QPainter painter(this);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawPixmap(buttons[PAGE_BACK].topLeft(), look.left);
    painter.drawPixmap(buttons[UNIV_BACK].topLeft(), look.less);
    painter.drawPixmap(buttons[UNIV_BOX].topLeft(), look.box);
    painter.drawPixmap(buttons[UNIV_FORWARD].topLeft(), look.plus);
    painter.drawPixmap(buttons[PAGE_FORWARD].topLeft(), look.right);
    painter.setPen(Qt::white);
    painter.setFont(look.universe);
    painter.drawText(buttons[UNIV_BOX].adjusted(20, 0, 0, 0), Qt::AlignCenter, QString::number(universe + 1));
    for (int i = 0; i < cells.size(); ++i) {
        const QRect& cell = cells[i];
        const int k = firstChannel + i - 1;
        painter.setPen(QColor(160, 160, 160));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell);
        const int h = BarHeight(i);
        // The bar's top row is bottom - h + 2, so h = 2 fills one row and h = 1 would start below
        // the cell.
        if (h >= 2)
            painter.fillRect(QRect(QPoint(cell.left() + 1, cell.bottom() - h + 2), QPoint(cell.right(), cell.bottom())),
                             states[universe][k] ? QColor(100, 160, 255) : QColor(200, 200, 200));
        painter.setPen(QColor(80, 80, 80));
        painter.setFont(look.level);
        painter.drawText(cell.adjusted(0, 0, -6, -4), Qt::AlignRight | Qt::AlignBottom, CellText(i));
        painter.setPen(Qt::red);
        painter.setFont(look.number);
        painter.drawText(cell.adjusted(6, 6, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("#%1").arg(k + 1));
    }
}

} // namespace tasmo

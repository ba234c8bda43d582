/*
 * Builds and paints one column of the editor: a coloured title band with the area's letter above
 * two pairs of universe and channel fields. The setters split a zero-based channel index into
 * one-based field values. The widget neither reads the show nor reacts to its own fields; the
 * owner connects to them and decides which pairs are enabled.
 */
#include "standalone/SaAreaWnd.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>

#include "frame/OBTranslate.h"
#include "standalone/SaChannelEdit.h"
#include "standalone/SaPictures.h"
#include "widgets/OBHelpers.h"

namespace {

CSaChannelEdit* Field(int min, int max, QWidget* parent)
{
    auto* edit = new CSaChannelEdit(min, max, parent);
    edit->setFixedWidth(70);
    return edit;
}

// Title across both columns, universe on the second row, channel on the third. The grid is created
// without a parent, so the caller must add it to a layout, which then owns it.
QGridLayout* AddressGrid(const QString& title, CSaChannelEdit* universe, CSaChannelEdit* channel, QWidget* parent)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    grid->addWidget(new QLabel(title + QObject::tr(" :"), parent), 0, 0, 1, 2);
    const QString labels[2] = {QStringLiteral("U :"), QStringLiteral("@ :")};
    CSaChannelEdit* fields[2] = {universe, channel};
    for (int row = 0; row < 2; ++row) {
        auto* label = new QLabel(labels[row], parent);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row + 1, 0);
        grid->addWidget(fields[row], row + 1, 1);
    }
    return grid;
}

} // namespace

CSaAreaWnd::CSaAreaWnd(int area, QWidget* parent)
    : QWidget(parent), m_uMin(Field(1, 2, this)), m_cMin(Field(1, 512, this)), m_uMax(Field(1, 2, this)),
      m_cMax(Field(1, 512, this)), m_area(area)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* box = new QHBoxLayout(this);
    // The top margin of 30 keeps the fields clear of the 20 px band drawn in paintEvent().
    box->setContentsMargins(10, 30, 10, 10);
    box->addLayout(AddressGrid(GetOBWord(468), m_uMin, m_cMin, this));
    box->addStretch();
    box->addLayout(AddressGrid(GetOBWord(469), m_uMax, m_cMax, this));
    // Never narrower than the fields and labels need in the current language.
    const QSize least = box->minimumSize();
    setMinimumSize(std::max(240, least.width()), std::max(100, least.height()));
}

// Index 700 becomes universe 700 / 512 + 1 = 2 and channel 700 % 512 + 1 = 189.
void CSaAreaWnd::SetFirst(int index)
{
    m_uMin->setValue(index / 512 + 1);
    m_cMin->setValue(index % 512 + 1);
}

// Same split as SetFirst(); the highest index, 1023, shows as universe 2, channel 512.
void CSaAreaWnd::SetLast(int index)
{
    m_uMax->setValue(index / 512 + 1);
    m_cMax->setValue(index % 512 + 1);
}

void CSaAreaWnd::EnableFirst(bool enable)
{
    m_uMin->setEnabled(enable);
    m_cMin->setEnabled(enable);
}

void CSaAreaWnd::EnableLast(bool enable)
{
    m_uMax->setEnabled(enable);
    m_cMax->setEnabled(enable);
}

void CSaAreaWnd::paintEvent(QPaintEvent*)
{
    static const QFont font(QStringLiteral("Arial"), 8);
    QPainter painter(this);
    painter.setPen(SaColor(SA_CLR_FRAME));
    // A one-pixel outline lands one pixel beyond the rectangle's right and bottom, so ending at
    // width() - 2 puts it on the widget's last column.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
    // The band covers the top of the frame just drawn, so the outline that follows has to come
    // after it.
    painter.fillRect(QRect(0, 0, width(), 20), SaAreaColor(m_area));
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, 18)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, width(), 20), Qt::AlignCenter, g_strArea[m_area]);
}

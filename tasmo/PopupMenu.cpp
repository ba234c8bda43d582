/*
 * Shows a column of picture entries and turns a press on one into menuChanged. ShowMenu decides
 * which entries are visible and places them in m_rects; the press and paint handlers both read
 * those rectangles, so hits follow the drawn positions. m_current is the lit entry, and m_previous
 * is kept so that a release can undo a press on refresh.
 */
#include "PopupMenu.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace tasmo {

namespace {

// Both corners are inclusive, so a slot is 50 by 39 pixels and slots repeat every 52: slot 1
// covers y 62 to 100.
QRect Slot(int k) { return QRect(QPoint(6, 10 + 52 * k), QPoint(55, 48 + 52 * k)); }

struct Pictures {
    QPixmap normal[CPopupMenu::ENTRIES];
    QPixmap chosen[CPopupMenu::ENTRIES];
    QPixmap back{QStringLiteral(":/Tasmo/Images/MenuBack.png")};
    Pictures()
    {
        const char* names[CPopupMenu::ENTRIES] = {"Scene", "Prog", "Color", "Chan", "Params", "Refresh"};
        for (int i = 0; i < CPopupMenu::ENTRIES; ++i) {
            normal[i] = QPixmap(QStringLiteral(":/Tasmo/Images/MenuBut%1.png").arg(QLatin1String(names[i])));
            chosen[i] = QPixmap(QStringLiteral(":/Tasmo/Images/MenuBut%1Sel.png").arg(QLatin1String(names[i])));
        }
    }
};

const Pictures& ThePictures()
{
    static const Pictures pictures;
    return pictures;
}

} // namespace

CPopupMenu::CPopupMenu(QWidget* parent) : QWidget(parent)
{
    setFixedWidth(62);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    for (int i = 0; i < ENTRIES; ++i)
        m_rects[i] = Slot(i);
}

void CPopupMenu::ShowMenu(int iMenu, bool bShow)
{
    // Parameters and refresh can never be withdrawn.
    if (iMenu < 0 || iMenu > PARAMS)
        return;
    m_visible[iMenu] = bShow;
    int k = 0;
    // Visible entries close up: with programs withdrawn, colour moves from slot 2 to slot 1. A
    // withdrawn entry gets a null rectangle, which contains no point and so cannot be pressed.
    for (int i = 0; i < ENTRIES; ++i)
        m_rects[i] = m_visible[i] ? Slot(k++) : QRect();
    update();
}

void CPopupMenu::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->localPos().toPoint();
    for (int i = 0; i < ENTRIES; ++i) {
        if (!m_rects[i].contains(at))
            continue;
        if (i == m_current)
            return;
        m_previous = m_current;
        m_current = i;
        update();
        emit menuChanged(i);
        return;
    }
}

void CPopupMenu::mouseReleaseEvent(QMouseEvent*)
{
    // Refresh is lit only while pressed.
    if (m_current != REFRESH)
        return;
    // No menuChanged goes out here; the release only moves the light back.
    m_current = m_previous;
    update();
}

void CPopupMenu::paintEvent(QPaintEvent*)
{
    const Pictures& pictures = ThePictures();
    QPainter painter(this);
    painter.drawPixmap(rect(), pictures.back);
    for (int i = 0; i < ENTRIES; ++i) {
        // A null rectangle's top left is (0, 0), so without this test a withdrawn entry would be
        // painted in the corner.
        if (i < PARAMS && !m_visible[i])
            continue;
        painter.drawPixmap(m_rects[i].topLeft(), i == m_current ? pictures.chosen[i] : pictures.normal[i]);
    }
}

} // namespace tasmo

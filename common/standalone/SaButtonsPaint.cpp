/*
 * Paints the button widget from state and rectangles that its other methods set, and changes none
 * of them. The paint event draws the fixed or the paged view and then the frame over it. The paged
 * view draws one page at rest or two neighbouring pages during a slide, then the colours and the
 * page controls over them. One page routine serves both cases because it takes a horizontal
 * offset, and the scenes come from the table through SceneAt.
 */
#include "standalone/SaButtons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include <cmath>

#include "devices/SaShow.h"
#include "frame/IniFile.h"
#include "frame/OBColor.h"
#include "frame/OBOem.h"
#include "standalone/SaPictures.h"

namespace {

// The fonts and the digits are made once for every button page.
struct SPaintKit
{
    QFont numbers{QStringLiteral("Arial"), 12};
    QFont names{QStringLiteral("Arial"), 8, QFont::Bold};
    QFont list{QStringLiteral("Arial"), 8};
    QFont pageButtons{QStringLiteral("Arial"), 20, QFont::Bold};
    QPixmap digits{GetResourcePrefix() + QStringLiteral("Images/Common/Digits.png")};
};

const SPaintKit& Kit()
{
    // Built at the first paint rather than at program start, because a QPixmap needs the
    // QGuiApplication to exist. The resource prefix is therefore read once, and a later change of
    // it does not reach the digits.
    static const SPaintKit kit;
    return kit;
}

void FillGradient(QPainter& painter, const QRect& r, const QColor& from, const QColor& to)
{
    QLinearGradient gradient(r.topLeft(), r.bottomRight());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(r, gradient);
}

// The outline of a rectangle given by inclusive corners, inside it.
void Outline(QPainter& painter, const QRect& r, const QColor& colour)
{
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one column and one row more than the size it is given.
    // A rectangle 80 wide at x 0 is passed as 79, so its right line falls on column 79, still
    // inside.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
}

} // namespace

void CSaButtons::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_paged)
        PaintPaged(painter);
    else
        PaintFixed(painter);
    // Drawn last, so pages moving through during a slide cannot cover the frame.
    painter.setPen(SaColor(SA_CLR_FRAME));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, width() - 2, height() - 2);
}

void CSaButtons::PaintPaged(QPainter& painter)
{
    // The shift of the left page, in pixels: step 25 of 50 is position 0.5 and gives -360, so each
    // of the two pages shows one half. The right page follows exactly 720 further on.
    const int d = int(std::trunc(-720.0f * SlidePosition()));
    if (m_slideUp) {
        // At position 0 the page before m_page fills the view and at position 1 m_page does.
        // Adding NB_PAGES before taking off 1 keeps the remainder from going negative: page 0 has
        // page 9 before it.
        DrawPage(&painter, (m_page + NB_PAGES - 1) % NB_PAGES, QRect(d, 0, 720, 126));
        DrawPage(&painter, m_page, QRect(d + 720, 0, 720, 126));
    } else if (m_slideDown) {
        // The mirror case: position 1 shows the page after m_page and position 0 shows m_page
        // itself. Page 9 is followed by page 0.
        DrawPage(&painter, m_page, QRect(d, 0, 720, 126));
        DrawPage(&painter, (m_page + 1) % NB_PAGES, QRect(d + 720, 0, 720, 126));
    } else {
        DrawPage(&painter, m_page, QRect(0, 0, 720, 126));
    }
    if (!m_listDisplay)
        PaintColors(painter);
    PaintPageControls(painter);
}

void CSaButtons::PaintColors(QPainter& painter)
{
    // Without the settings object there are no colours to show, so the row stays unpainted.
    if (!pIniFile)
        return;
    for (int k = 0; k < 8; ++k) {
        const COBColor& c = pIniFile->m_saColors[k];
        painter.fillRect(m_colorRects[k], ShownColor(c.r, c.g, c.b, c.w));
        Outline(painter, m_colorRects[k], SaColor(SA_CLR_FRAME));
    }
}

void CSaButtons::PaintPageControls(QPainter& painter)
{
    const SPaintKit& kit = Kit();
    const QRect target(m_pageRect.left() + 1, m_pageRect.top() + 1, m_pageRect.width() - 1, m_pageRect.height() - 1);
    // The picture is a strip of cells 80 by 60, one for each page: page 3 takes the columns 240 to
    // 319. The cell is scaled to the target, and the outline comes after it so the edge stays
    // visible.
    painter.drawPixmap(target, kit.digits, QRect(80 * m_page, 0, 80, 60));
    Outline(painter, m_pageRect, SaColor(SA_CLR_FRAME));

    painter.setFont(kit.pageButtons);
    // Each control ties a rectangle to the slide that lights it, and dy shifts its sign by a pixel
    // or two from the centre. The disabled picture here means only that this slide is not running.
    const struct {
        const QRect& rect;
        bool sliding;
        const char* sign;
        int dy;
    } controls[] = {{m_previousRect, m_slideDown, "-", -2}, {m_nextRect, m_slideUp, "+", 1}};
    for (const auto& c : controls) {
        painter.drawPixmap(c.rect.topLeft(), SaPixmap(c.sliding ? SA_PIC_BUTTON : SA_PIC_BUTTON_DISABLE));
        painter.setPen(Qt::black);
        painter.drawText(c.rect.translated(0, c.dy), Qt::AlignCenter, QLatin1String(c.sign));
    }
}

void CSaButtons::PaintFixed(QPainter& painter)
{
    const SPaintKit& kit = Kit();
    for (int i = 0; i < 10; ++i) {
        const QRect& r = m_buttonRects[i];
        FillGradient(painter, r, SaColor(SA_CLR_BUTTON_TOP), SaColor(SA_CLR_BUTTON_BOTTOM));
        Outline(painter, r, SaColor(SA_CLR_FRAME));
        const ISaScene* scene = SceneAt(m_area, i);
        // The drop highlight wins over the scene, so an occupied button lights as well. Only this
        // view gives an empty button the disabled picture.
        const eSaSkinRole picture = i == m_highlight ? SA_PIC_BUTTON_SEL : scene ? SA_PIC_BUTTON : SA_PIC_BUTTON_DISABLE;
        painter.drawPixmap(m_pictureRects[i].topLeft(), SaPixmap(picture));
        painter.setPen(Qt::black);
        painter.setFont(kit.numbers);
        painter.drawText(m_pictureRects[i], Qt::AlignCenter, QString::number(i + 1));
        if (scene) {
            painter.setFont(kit.names);
            painter.drawText(m_nameRects[i].adjusted(4, 0, -4, 0), Qt::AlignCenter, scene->GetName());
        }
    }
}

// Only the left edge of the offset is used; height and vertical place come from the button
// rectangles.
void CSaButtons::DrawPage(QPainter* painter, int page, const QRect& offset)
{
    const SPaintKit& kit = Kit();
    const int dx = offset.left();
    for (int i = 0; i < m_perPage; ++i) {
        // With 8 buttons a page, position 3 of page 2 is button 19, which is labelled 20.
        const int button = page * m_perPage + i;
        const QRect r = m_buttonRects[i].translated(dx, 0);
        // The highlight is a position on the page, not a button number, so during a slide both
        // pages would light the same position.
        const bool lit = i == m_highlight;
        if (!m_listDisplay) {
            FillGradient(*painter, r, SaColor(SA_CLR_BUTTON_TOP), SaColor(SA_CLR_BUTTON_BOTTOM));
            Outline(*painter, r, SaColor(SA_CLR_FRAME));
            const QRect picture = m_pictureRects[i].translated(dx, 0);
            painter->drawPixmap(picture.topLeft(), SaPixmap(lit ? SA_PIC_BUTTON_SEL : SA_PIC_BUTTON));
            painter->setPen(Qt::black);
            painter->setFont(kit.numbers);
            painter->drawText(picture, Qt::AlignCenter, QString::number(button + 1));
            if (const ISaScene* scene = SceneAt(m_area, button)) {
                painter->setFont(kit.names);
                painter->drawText(m_nameRects[i].translated(dx, 0).adjusted(4, 0, -4, -2),
                                  Qt::AlignLeft | Qt::AlignBottom, scene->GetName());
            }
            continue;
        }
        painter->setFont(kit.list);
        FillGradient(*painter, r, SaColor(SA_CLR_BUTTON_TOP), SaColor(lit ? SA_CLR_LIST_HIGHLIGHT : SA_CLR_BUTTON_BOTTOM));
        Outline(*painter, r, SaColor(SA_CLR_FRAME));
        // The list shows the scenes of all areas at once, whatever m_area is. Each area has a row
        // 13 pixels high, so area 3 starts 26 below the top. The label counts from 1, while
        // SceneAt takes the area from 0.
        for (int a = 1; a <= NB_AREAS; ++a) {
            const int y = r.top() + 13 * (a - 1);
            const QRect box(QPoint(r.left(), y), QPoint(r.left() + 15, y + 12));
            Outline(*painter, box, SaColor(SA_CLR_FRAME));
            painter->setPen(Qt::black);
            painter->drawText(box.adjusted(2, 0, 0, 0), Qt::AlignCenter, QStringLiteral("Z%1").arg(a));
            if (const ISaScene* scene = SceneAt(a - 1, button))
                painter->drawText(QRect(r.left() + 19, y, r.width() - 24, 13), Qt::AlignLeft | Qt::AlignVCenter,
                                  scene->GetName());
        }
    }
}

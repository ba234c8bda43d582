/*
 * Widens the label rectangle of a group box to the width its text measures with the box's own font
 * metrics. Other sub-controls, and titles that already fit, keep the base style's rectangle.
 */
#include "widgets/OBStyle.h"

#include <QStyleOptionGroupBox>

COBStyle::COBStyle(QStyle* base) : QProxyStyle(base) {}

QRect COBStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                               const QWidget* widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
    if (control != CC_GroupBox || sub != SC_GroupBoxLabel)
        return rect;
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!box || box->text.isEmpty())
        return rect;
    // For a centred title with grow = 5, the left edge moves out by 2 and the right edge by 3, so
    // no pixel is lost to the division.
    const int grow = box->fontMetrics.size(Qt::TextShowMnemonic, box->text).width() - rect.width();
    if (grow <= 0)
        return rect;
    // Grown away from the side the title is aligned to, and never past the box.
    if (box->textAlignment & Qt::AlignRight)
        rect.setLeft(rect.left() - grow);
    else if (box->textAlignment & Qt::AlignHCenter)
        rect.adjust(-grow / 2, 0, grow - grow / 2, 0);
    else
        rect.setRight(rect.right() + grow);
    // Only the horizontal extent is limited to the box; top and height stay as the base style gave
    // them.
    return rect.intersected(QRect(box->rect.left(), rect.top(), box->rect.width(), rect.height()));
}

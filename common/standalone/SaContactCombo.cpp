/*
 * Draws the closed list with a shortened text and sizes it for three digits, leaving the items
 * themselves untouched.
 */
#include "standalone/SaContactCombo.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

// "04 - C / T3" gives "04"; a text without the separator is returned whole.
QString CSaContactCombo::ShownText() const { return currentText().section(QStringLiteral(" - "), 0, 0); }

QSize CSaContactCombo::sizeHint() const
{
    // Room for the widest number, as a closed list shows no more.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize text(fontMetrics().horizontalAdvance(QStringLiteral("000")), fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this).expandedTo(QSize(0, 0));
}

// Equal to the hint, so a layout does not squeeze the field below its three digits.
QSize CSaContactCombo::minimumSizeHint() const { return sizeHint(); }

void CSaContactCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Only the style option gets the short text, so the open list still shows the full item.
    option.currentText = ShownText();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

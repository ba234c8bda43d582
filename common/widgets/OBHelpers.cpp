/*
 * Helpers that check window rectangles, place pictures and make widgets fit their texts. The
 * fitting ones measure with the widget's real font and style, then go one of two ways: some widen
 * the widget through AtLeast, others shrink the font in half-point steps. They measure only when
 * called, so a later change of font or text needs another call.
 */
#include "widgets/OBHelpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>

const QString g_strArea[5] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                              QStringLiteral("E")};

bool IsValidRect(const QRect& rect)
{
    // QRect's right() is left() + width() - 1, so a width or height of 0 fails here while 1
    // passes.
    if (rect.left() > rect.right() || rect.top() > rect.bottom())
        return false;
    const QList<QScreen*> screens = QGuiApplication::screens();
    // A rectangle spread over two screens is refused, even if all of it would be visible.
    for (const QScreen* screen : screens) {
        if (screen->geometry().contains(rect))
            return true;
    }
    return false;
}

void DisplayPicture(QPainter* pPainter, const QRect& rect, const QPixmap& pixmap, eDisplayMode mode)
{
    // Leaving on a null pixmap also keeps the divisions by w and h below from dividing by zero.
    if (!pPainter || pixmap.isNull())
        return;
    const int W = rect.width();
    const int H = rect.height();
    const int w = pixmap.width();
    const int h = pixmap.height();
    switch (mode) {
    case DISPLAY_STRETCH:
        pPainter->drawPixmap(rect, pixmap);
        break;
    case DISPLAY_ADJUST: {
        const double sx = double(W) / w;
        const double sy = double(H) / h;
        // The smaller scale wins. A 100x100 picture in a 200x100 rectangle gives sx 2 and sy 1, so
        // it is drawn 100 wide, 50 in from the left.
        if (sx < sy) {
            const int h2 = int(h * sx);
            pPainter->drawPixmap(QRect(rect.left(), rect.top() + (H - h2) / 2, W, h2), pixmap);
        } else {
            const int w2 = int(w * sy);
            pPainter->drawPixmap(QRect(rect.left() + (W - w2) / 2, rect.top(), w2, H), pixmap);
        }
        break;
    }
    default:
        pPainter->drawPixmap(rect.left() + (W - w) / 2, rect.top() + (H - h) / 2, pixmap);
        break;
    }
}

namespace {
// A fixed width has equal minimum and maximum, so both are raised: fixed at 80 with 120 needed
// becomes fixed at 120.
void AtLeast(QWidget* widget, int width)
{
    if (widget->minimumWidth() < width)
        widget->setMinimumWidth(width);
    if (widget->maximumWidth() < width)
        widget->setMaximumWidth(width);
}
} // namespace

void FitLineEditTo(QLineEdit* edit, const QString& widest)
{
    QString shown = widest;
    // Every character is replaced by the echo character, so the length stays and the width is that
    // of the masked text.
    if (edit->echoMode() == QLineEdit::Password || edit->echoMode() == QLineEdit::PasswordEchoOnEdit)
        shown.fill(QChar(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit)));
    const int frame = edit->hasFrame() ? 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    const QMargins margins = edit->textMargins();
    // 4: the line edit's own margin on each side of its text; 2: room for the cursor.
    AtLeast(edit, QFontMetrics(edit->font()).horizontalAdvance(shown) + frame + 4 + 2 + margins.left() +
                      margins.right());
}

void FitHeaderTexts(QHeaderView* header)
{
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    auto fits = [header, margin](const QFont& font) {
        const QFontMetrics metrics(font);
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            const QString text = header->model()->headerData(i, header->orientation()).toString();
            for (const QString& line : text.split(QLatin1Char('\n')))
                if (metrics.horizontalAdvance(line) + margin > header->sectionSize(i))
                    return false;
        }
        return true;
    };
    // Starts from the parent's font, not the header's own, which an earlier call may have shrunk;
    // shorter titles can thus grow back.
    QFont font = header->parentWidget() ? header->parentWidget()->font() : QGuiApplication::font();
    const qreal points = QFontInfo(font).pointSizeF();
    // When 7.5 fails, 7 is set and the loop ends, so 7 is used whether or not it fits.
    for (qreal size = points; size > 7 && !fits(font); size -= 0.5)
        font.setPointSizeF(size - 0.5);
    header->setFont(font);
}

void SetFittedButtonText(QAbstractButton* button, const QString& text, int width)
{
    const int room = width < 0 ? button->width() : width;
    const bool fixedHeight = button->minimumHeight() == button->maximumHeight();
    const QFont base = button->parentWidget() ? button->parentWidget()->font() : QGuiApplication::font();
    const qreal points = QFontInfo(base).pointSizeF();
    // Two lines: broken at the space nearest the middle.
    QString twoLines;
    int best = -1;
    // On a tie the first space wins: "Save the show" has its middle at 6 and spaces at 4 and 8, so
    // it breaks after "Save".
    for (int i = text.indexOf(QLatin1Char(' ')); i >= 0; i = text.indexOf(QLatin1Char(' '), i + 1))
        if (best < 0 || qAbs(i - text.size() / 2) < qAbs(best - text.size() / 2))
            best = i;
    // A space at position 0 is no break, as the first line would be empty.
    if (best > 0)
        twoLines = text.left(best) + QLatin1Char('\n') + text.mid(best + 1);
    // Each trial is applied to the button because sizeHint() depends on it; the first success
    // therefore leaves the button finished. At a fixed height of 30, two lines of 14 fit (28 <=
    // 28), two of 15 do not.
    auto fits = [button, room, fixedHeight](const QString& shown, const QFont& font) {
        button->setFont(font);
        button->setText(shown);
        const int lines = shown.count(QLatin1Char('\n')) + 1;
        return button->sizeHint().width() <= room &&
               (!fixedHeight || lines * QFontMetrics(font).height() <= button->height() - 2);
    };
    QFont font = base;
    // One line is tried at all sizes before two lines are tried at the largest.
    for (const QString& shown : {text, twoLines}) {
        if (shown.isEmpty())
            continue;
        for (qreal size = points; size >= 7; size -= 0.5) {
            font.setPointSizeF(size);
            if (fits(shown, font))
                return;
        }
    }
    // Nothing fits: the smallest single line, which at least keeps the start readable.
    font.setPointSizeF(7);
    button->setFont(font);
    button->setText(text);
}

void FitComboBoxTo(QComboBox* combo, const QString& widest)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QFontMetrics metrics(combo->font());
    // An editable box draws its text in a line edit: its margins and cursor come on top.
    const QSize text(metrics.horizontalAdvance(widest) + (combo->isEditable() ? 6 : 0), metrics.height());
    // The style adds its own frame and arrow around the text size.
    AtLeast(combo, combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo).width());
}

QHBoxLayout* CentredRow(QWidget* widget)
{
    // The row has no parent yet; the caller must add it to a layout.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

void FixSizeAtLeast(QWidget* widget, const QSize& size)
{
    // Each dimension is taken separately: 300x200 with a hint of 340x180 becomes 340x200.
    widget->setFixedSize(size.expandedTo(widget->sizeHint()));
}

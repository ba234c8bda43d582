#ifndef CUTTEXTKIT_H
#define CUTTEXTKIT_H

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QTextDocument>

// A line of a widget's text: the text, the height the line needs and the height the widget
// leaves for it.
struct STextLine {
    QString text;
    int needed = 0;
    int has = 0;
};

// The line of `w`'s text, or none (needed 0) for a widget that shows no line of text: the
// font's whole line, its descent included, in the box the style draws the text in.
inline STextLine TextLine(const QWidget* w)
{
    const QFontMetrics fm(w->font());
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        const QString text = label->text();
        if (text.isEmpty() || label->wordWrap() || Qt::mightBeRichText(text))
            return {};
        return {text, fm.size(Qt::TextShowMnemonic, text).height(),
                label->contentsRect().height() - 2 * label->margin()};
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
        const QString text = edit->displayText().isEmpty() ? edit->placeholderText() : edit->displayText();
        if (text.isEmpty())
            return {};
        const int frame = edit->hasFrame() ? 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w) : 0;
        const QMargins margins = edit->textMargins();
        return {text, fm.height(), edit->contentsRect().height() - frame - margins.top() - margins.bottom()};
    }
    if (auto* push = qobject_cast<const QPushButton*>(w)) {
        if (push->text().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.features = push->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        return {push->text(), fm.height(),
                w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w).height()};
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        const QString text = static_cast<const QAbstractButton*>(w)->text();
        return text.isEmpty() ? STextLine{} : STextLine{text, fm.height(), w->height()};
    }
    if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        if (combo->currentText().isEmpty())
            return {};
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.currentText = combo->currentText();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        return {combo->currentText(), fm.height(), field.height()};
    }
    return {};
}

// The shown texts of a window that do not fit their widget: one line per cut widget, with
// its class, its text, its parent's class, the width the text needs and the width it has. Word-wrapped labels
// and rich texts are skipped: they flow instead of being cut.
inline QStringList CutTexts(const QWidget* root)
{
    QStringList cut;
    auto report = [&cut](const QWidget* w, const QString& text, int needed, int has) {
        if (needed > has)
            cut << QStringLiteral("%1 '%2' in %3: needs %4, has %5")
                       .arg(QString::fromLatin1(w->metaObject()->className()), text,
                            w->parentWidget() ? QString::fromLatin1(w->parentWidget()->metaObject()->className())
                                              : QStringLiteral("no parent"))
                       .arg(needed)
                       .arg(has);
    };
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || w->width() <= 0)
            continue;
        const QFontMetrics fm(w->font());
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            const QString text = label->text();
            if (text.isEmpty() || label->wordWrap() || Qt::mightBeRichText(text))
                continue;
            // A text of several lines needs its widest line.
            int needed = 0;
            for (const QString& line : QString(text).remove(QLatin1Char('&')).split(QLatin1Char('\n')))
                needed = qMax(needed, fm.horizontalAdvance(line));
            report(w, text, needed, label->contentsRect().width() - 2 * label->margin() - label->indent());
        } else if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
            const QString text = edit->displayText().isEmpty() ? edit->placeholderText() : edit->displayText();
            if (text.isEmpty())
                continue;
            // The frame and the line edit's own text margins, as the style draws them.
            const int frame = edit->hasFrame() ? 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w) : 0;
            const QMargins margins = edit->textMargins();
            report(w, edit->text(), fm.horizontalAdvance(text) + frame + 4 + margins.left() + margins.right(),
                   edit->width());
        } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (button->text().isEmpty())
                continue;
            int needed = button->sizeHint().width();
            // A push button's hint is never below the style's 80-pixel minimum, which is
            // padding, not the text's need: a narrow "..." button shows its text whole.
            if (auto* push = qobject_cast<const QPushButton*>(w)) {
                QStyle* style = w->style();
                int text = fm.size(Qt::TextShowMnemonic, push->text()).width();
                if (!push->icon().isNull())
                    text += push->iconSize().width() + 4;
                int frame = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w)
                            + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
                if (push->autoDefault() || push->isDefault())
                    frame += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, w);
                needed = qMin(needed, text + frame);
            }
            report(w, button->text(), needed, button->width());
        } else if (auto* group = qobject_cast<const QGroupBox*>(w)) {
            if (group->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            if (group->isCheckable())
                option.subControls |= QStyle::SC_GroupBoxCheckBox;
            const QRect label =
                group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            report(w, group->title(), fm.horizontalAdvance(QString(group->title()).remove(QLatin1Char('&'))),
                   qMin(label.width(), group->contentsRect().right() - label.left() + 1));
        } else if (auto* list = qobject_cast<const QListWidget*>(w)) {
            // A list of lines (not of icons) without a horizontal scroll bar shows its widest
            // item whole or not at all.
            if (list->viewMode() != QListView::ListMode || list->wordWrap() ||
                list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                continue;
            for (int i = 0; i < list->count(); ++i) {
                const QModelIndex index = list->model()->index(i, 0);
                report(w, list->item(i)->text(), list->visualRect(index).left() + list->sizeHintForIndex(index).width(),
                       list->viewport()->width());
            }
        } else if (auto* header = qobject_cast<const QHeaderView*>(w)) {
            // A section is as wide as the column it heads: its text needs the style's margins.
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i) || header->orientation() != Qt::Horizontal)
                    continue;
                const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
                int needed = 0;
                for (const QString& line : text.split(QLatin1Char('\n')))
                    needed = qMax(needed, fm.horizontalAdvance(line));
                if (!text.isEmpty())
                    report(w, text, needed + margin, header->sectionSize(i));
            }
        } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
            if (combo->currentText().isEmpty())
                continue;
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.frame = combo->hasFrame();
            option.currentText = combo->currentText();
            option.currentIcon = combo->itemIcon(combo->currentIndex());
            option.iconSize = combo->iconSize();
            const QRect field =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            const int icon = option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4;
            report(w, combo->currentText(), fm.horizontalAdvance(combo->currentText()) + icon, field.width());
        }
    }
    return cut;
}

// One line of the lists below: the widget's class, its text, its parent's class and the
// two heights.
inline QString HeightFault(const QWidget* w, const QString& text, int needed, int has)
{
    return QStringLiteral("%1 '%2' in %3: needs %4 pixels high, has %5")
        .arg(QString::fromLatin1(w->metaObject()->className()), text,
             w->parentWidget() ? QString::fromLatin1(w->parentWidget()->metaObject()->className())
                               : QStringLiteral("no parent"))
        .arg(needed)
        .arg(has);
}

// The shown texts of a window lower than their widget leaves for them: one line per widget
// its layout squeezed below a line of its text. A window of fixed size at a larger desktop
// font lists them; texts of several lines are counted whole.
inline QStringList LowTexts(const QWidget* root)
{
    QStringList low;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || w->height() <= 0)
            continue;
        const STextLine line = TextLine(w);
        if (line.needed > line.has)
            low << HeightFault(w, line.text, line.needed, line.has);
    }
    return low;
}

// The widgets of a window that its layouts give less height than they take at least (the
// height hint, or the least hint where the widget may shrink, as a layout counts it). Where
// this list is empty no row of the window is squeezed, whatever it shows.
inline QStringList SqueezedWidgets(const QWidget* root)
{
    QStringList squeezed;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        const QWidget* parent = w->parentWidget();
        if (!w->isVisibleTo(root) || w->isWindow() || !parent || !parent->layout())
            continue;
        const QSizePolicy::Policy policy = w->sizePolicy().verticalPolicy();
        int least = 0;
        if (policy != QSizePolicy::Ignored)
            least = policy & QSizePolicy::ShrinkFlag ? w->minimumSizeHint().height()
                                                     : qMax(w->sizeHint().height(), w->minimumSizeHint().height());
        least = qMin(least, w->maximumHeight());
        if (w->minimumHeight() > 0)
            least = w->minimumHeight();
        if (w->height() < least)
            squeezed << HeightFault(w, TextLine(w).text, least, w->height());
    }
    return squeezed;
}

// What a window of fixed size shows wrong at a font or in a language it was not drawn for:
// texts cut in width or in height, and rows squeezed below what they need.
inline QStringList CutInFixedSize(const QWidget* root)
{
    return CutTexts(root) + LowTexts(root) + SqueezedWidgets(root);
}

// The application's font scaled for the life of the object, as a desktop set to a larger
// text size gives it to every window built meanwhile.
class CScaledAppFont
{
public:
    explicit CScaledAppFont(qreal factor) : m_old(QApplication::font())
    {
        QFont font = m_old;
        font.setPointSizeF(m_old.pointSizeF() * factor);
        QApplication::setFont(font);
    }
    ~CScaledAppFont() { QApplication::setFont(m_old); }
    CScaledAppFont(const CScaledAppFont&) = delete;
    CScaledAppFont& operator=(const CScaledAppFont&) = delete;

private:
    QFont m_old;
};

#endif

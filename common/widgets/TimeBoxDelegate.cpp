/*
 * Carries a time between a model's text and an editor widget. The text is parsed with kFormat on
 * the way in and written with it on the way out, so both directions depend on that one pattern.
 * Changes in an open editor pass through OnTimeChanged and leave as the delegate's own signal,
 * apart from the write to the model.
 */
#include "widgets/TimeBoxDelegate.h"

#include "widgets/SpinBoxTimeEdit.h"

const char* const CTimeBoxDelegate::kFormat = "mm'm' ss's' zzz";

CTimeBoxDelegate::CTimeBoxDelegate(QObject* parent) : QItemDelegate(parent)
{
}

QWidget* CTimeBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return new CSpinBoxTimeEdit(parent, true);
}

void CTimeBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = static_cast<CSpinBoxTimeEdit*>(editor);
    edit->setTime(QTime::fromString(index.model()->data(index, Qt::EditRole).toString(), QLatin1String(kFormat)));
    // setEditorData can run again for the same editor; the unique connection keeps one change from
    // being reported twice.
    connect(edit, &CSpinBoxTimeEdit::timeChanged, this, &CTimeBoxDelegate::OnTimeChanged, Qt::UniqueConnection);
}

void CTimeBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* edit = static_cast<CSpinBoxTimeEdit*>(editor);
    model->setData(index, edit->time().toString(QLatin1String(kFormat)), Qt::EditRole);
}

void CTimeBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // A row lower or a column narrower than the editor's own size would cut its digits and
    // unit letters: the editor keeps at least that size, centred on the cell.
    const QSize hint = editor->sizeHint();
    QRect rect = option.rect;
    rect.setWidth(qMax(rect.width(), hint.width()));
    const int height = qMax(rect.height(), hint.height());
    // setTop also changes the height, so the height is set after it.
    rect.setTop(option.rect.center().y() - height / 2);
    rect.setHeight(height);
    editor->setGeometry(rect);
}

void CTimeBoxDelegate::OnTimeChanged(const QTime& time)
{
    emit timeChanged(time);
}

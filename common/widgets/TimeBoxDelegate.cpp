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
    connect(edit, &CSpinBoxTimeEdit::timeChanged, this, &CTimeBoxDelegate::OnTimeChanged, Qt::UniqueConnection);
}

void CTimeBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* edit = static_cast<CSpinBoxTimeEdit*>(editor);
    model->setData(index, edit->time().toString(QLatin1String(kFormat)), Qt::EditRole);
}

void CTimeBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void CTimeBoxDelegate::OnTimeChanged(const QTime& time)
{
    emit timeChanged(time);
}

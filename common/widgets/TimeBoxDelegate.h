#ifndef TIMEBOXDELEGATE_H
#define TIMEBOXDELEGATE_H

#include <QItemDelegate>
#include <QTime>

// Edits a time kept as text in the form "mm'm' ss's' zzz" (01m 05s 250) with minute,
// second and millisecond boxes; reports each change of the open editor.
class CTimeBoxDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit CTimeBoxDelegate(QObject* parent = nullptr);

    static const char* const kFormat;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

public slots:
    void OnTimeChanged(const QTime& time);

signals:
    void timeChanged(const QTime& time);
};

#endif

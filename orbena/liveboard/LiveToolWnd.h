#ifndef ORBENA_LIVETOOLWND_H
#define ORBENA_LIVETOOLWND_H

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QWidget>

namespace orbena {

// The base of the live board's tools: the tool's background in the skin's colour 25 with
// a one-pixel frame in colour 9, and the language hook the board calls on every tool.
class CLiveToolWnd : public QWidget
{
    Q_OBJECT

public:
    explicit CLiveToolWnd(QWidget* parent);
    virtual void UpdateLanguage() {}

    // The skin's colour `index`, `fallback` without a skin; picture `index` of a skin list
    // (null when the list has none).
    static QColor SkinColor(int index, const QColor& fallback);
    static QPixmap SkinPicture(const QList<QPixmap>& list, int index);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orbena

#endif

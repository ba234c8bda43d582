#ifndef GLYPHKIT_H
#define GLYPHKIT_H

#include <QAbstractButton>
#include <QComboBox>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTextLayout>

// The characters of `text` no font of the machine draws in `font`: the layout falls back
// through the fonts, and what none of them holds comes out as glyph 0, the empty box.
inline bool HasEveryGlyph(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                return false;
    return true;
}

// The shown texts of a window's labels, buttons, group titles, combo boxes and table headers
// that would show an empty box for a character: one line per text.
inline QStringList MissingGlyphs(const QWidget* root)
{
    QStringList missing;
    auto check = [&missing](const QWidget* w, const QString& text) {
        if (!text.isEmpty() && !HasEveryGlyph(text, w->font()))
            missing << QStringLiteral("%1 '%2'").arg(QString::fromLatin1(w->metaObject()->className()), text);
    };
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root))
            continue;
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            check(w, label->text());
        } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
            check(w, button->text());
        } else if (auto* group = qobject_cast<const QGroupBox*>(w)) {
            check(w, group->title());
        } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
            check(w, combo->currentText());
        } else if (auto* header = qobject_cast<const QHeaderView*>(w)) {
            for (int i = 0; i < header->count(); ++i)
                check(w, header->model()->headerData(i, header->orientation()).toString());
        }
    }
    return missing;
}

#endif

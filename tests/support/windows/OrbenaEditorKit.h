#ifndef ORBENAEDITORKIT_H
#define ORBENAEDITORKIT_H

// What the tests of Orbena's colour effect editors do alike: a value typed into a slider,
// the editor shown at the size its layout asks for, its skin icons and its words checked.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLayout>
#include <QSpinBox>

#include "effectwindows/ChaseEffectWnd.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/SkinManager.h"
#include "widgets/SliderCtrl.h"

// A type picked in a chase editor's combo.
inline void ChooseChaseType(orbena::CChaseEffectWnd& editor, int type)
{
    editor.typeCombo->setCurrentIndex(type);
}

// Not hidden by the editor (which may not be shown itself).
inline bool ShownInEditor(const QWidget* w)
{
    return !w->isHidden();
}

// A value typed into a slider's box.
inline void TypeInto(CSliderCtrl* slider, int value)
{
    slider->m_pSpin->setValue(value);
}

// Shown at the size its layout asks for now (the texts just set included).
inline void FitShown(QWidget& editor)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    editor.layout()->activate();
    editor.resize(editor.sizeHint());
    editor.show();
    editor.layout()->activate();
}

// The button shows the skin's 32-pixel icon `index`.
inline bool ShowsIcon32(const QAbstractButton* button, int index)
{
    const QPixmap icon = pSkinManager->m_listIcons32.value(index);
    return button->icon().pixmap(icon.size()).toImage() == icon.toImage();
}

// Every shown text whole and drawable.
inline void ExpectWholeAndDrawable(const QWidget* editor)
{
    EXPECT_TRUE(CutTexts(editor).isEmpty()) << CutTexts(editor).join("\n").toStdString();
    EXPECT_TRUE(MissingGlyphs(editor).isEmpty()) << MissingGlyphs(editor).join("\n").toStdString();
}

// Every entry of the combo drawable and as wide as the combo shows it.
inline void ExpectEntriesWhole(const QComboBox* combo)
{
    for (int i = 0; i < combo->count(); ++i) {
        const QString item = combo->itemText(i);
        EXPECT_FALSE(item.isEmpty()) << i;
        EXPECT_TRUE(HasEveryGlyph(item, combo->font())) << item.toStdString();
        EXPECT_LE(combo->fontMetrics().horizontalAdvance(item) + 24, combo->width()) << item.toStdString();
    }
}

// The titles of the editor's groups.
inline QStringList GroupTitles(const QWidget* editor)
{
    QStringList titles;
    for (const CCustomGroupBox* box : editor->findChildren<CCustomGroupBox*>())
        titles << box->m_pTitle->text();
    return titles;
}

#endif

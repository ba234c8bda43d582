// Orbena's tool strip: the columns and width that a height gives, the buttons' places row
// by row, and what a strip too short for a row keeps. OB_PICTURES_DIR=folder keeps the
// grabs of a strip of ten buttons at 200 and 199 pixels.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTableWidget>
#include <QPointer>
#include <QToolButton>
#include <QToolTip>

#include "frame/OBTranslate.h"
#include "mainwindow/OBToolBar.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/SkinKit.h"
#include "support/ProfileKit.h"
#include "widgets/TitleWnd.h"

using orbena::COBToolBar;

namespace {

// A window as the scenes window builds one: a table and the strip in a row.
struct CStripWindow {
    explicit CStripWindow(int buttons)
    {
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* table = new QTableWidget(3, 2);
        table->setMinimumSize(1, 1);  // the window may be as low as a test asks
        row->addWidget(table);
        strip = new COBToolBar;
        for (int i = 0; i < buttons; ++i)
            strip->AddButton(Button(i));
        row->addWidget(strip);
    }
    QToolButton* Button(int i)
    {
        auto* button = new QToolButton;
        button->setFixedSize(40, 40);
        button->setIconSize(QSize(32, 32));
        button->setAutoRaise(true);
        // The scenes window's buttons: new, delete, play, record, copy, paste, merge, cut,
        // import, zones.
        static const int icons[] = {152, 153, 13, 16, 4, 5, 154, 123, 160, 189};
        if (pSkinManager)
            button->setIcon(QIcon(pSkinManager->m_listIcons32.value(icons[i % 10])));
        button->setObjectName(QStringLiteral("b%1").arg(i));
        buttons << button;
        return button;
    }
    void Resize(int height)
    {
        window.resize(300, height);
        window.show();
        strip->resize(strip->width(), height);  // the layout may lag one turn behind
        QCoreApplication::processEvents();
    }
    // Row and column of each button in the grid.
    QList<QPair<int, int>> Places() const
    {
        auto* grid = strip->findChild<QGridLayout*>();
        QList<QPair<int, int>> places;
        for (QToolButton* b : buttons) {
            const int index = grid->indexOf(b);
            int row = -1, column = -1, rs, cs;
            if (index >= 0)
                grid->getItemPosition(index, &row, &column, &rs, &cs);
            places << qMakePair(row, column);
        }
        return places;
    }

    QWidget window;
    COBToolBar* strip = nullptr;
    QList<QToolButton*> buttons;
};

} // namespace

TEST(OrbenaToolStrip, HeightGivesColumnsAndWidth)
{
    const struct { int buttons, height, columns, width; } rows[] = {
        {10, 200, 2, 80}, {10, 199, 3, 120}, {6, 120, 2, 80}, {10, 400, 1, 40}, {0, 200, 0, 0}, {7, 40, 7, 280},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(QStringLiteral("%1 buttons, %2 px").arg(r.buttons).arg(r.height).toStdString());
        CStripWindow w(r.buttons);
        w.Resize(r.height);
        EXPECT_EQ(w.strip->ColumnCount(), r.columns);
        EXPECT_EQ(w.strip->width(), r.width);
        EXPECT_EQ(w.strip->minimumWidth(), r.width);
        EXPECT_EQ(w.strip->maximumWidth(), r.width);
    }
}

TEST(OrbenaToolStrip, PlacesButtonsRowByRow)
{
    CStripWindow w(10);
    w.Resize(199);
    const QList<QPair<int, int>> places = w.Places();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(places[i], qMakePair(i / 3, i % 3)) << i;
    for (QToolButton* b : w.buttons) {
        EXPECT_EQ(b->parentWidget(), w.strip);
        EXPECT_TRUE(b->isVisible());
    }
    // The buttons pack at the top: the first row starts at the strip's top edge.
    EXPECT_EQ(w.buttons[0]->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(w.buttons[5]->geometry().topLeft(), QPoint(80, 40));
}

TEST(OrbenaToolStrip, ShortResizeKeepsTheLastLayout)
{
    CStripWindow w(10);
    w.Resize(200);
    w.strip->resize(w.strip->width(), 39);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.strip->ColumnCount(), 2);
    EXPECT_EQ(w.strip->width(), 80);
    EXPECT_EQ(w.Places()[9], qMakePair(4, 1));
}

TEST(OrbenaToolStrip, NeverTallEnoughShowsNoButton)
{
    QList<QPointer<QToolButton>> buttons;
    {
        COBToolBar strip;
        for (int i = 0; i < 4; ++i) {
            buttons << new QToolButton;
            strip.AddButton(buttons.last());
        }
        strip.resize(80, 39);
        strip.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(strip.ColumnCount(), 2);
        for (QToolButton* b : buttons) {
            EXPECT_FALSE(b->isVisible());
            EXPECT_EQ(b->parentWidget(), nullptr);
        }
    }
    // Never placed, never adopted: the strip still freed them.
    for (const QPointer<QToolButton>& b : buttons)
        EXPECT_TRUE(b.isNull());
}

TEST(OrbenaToolStrip, ButtonAddedLaterAppearsAtTheNextResize)
{
    CStripWindow w(4);
    w.Resize(200);
    QToolButton* late = w.Button(4);
    w.strip->AddButton(late);
    EXPECT_EQ(late->parentWidget(), nullptr);
    w.Resize(120);
    EXPECT_EQ(late->parentWidget(), w.strip);
    EXPECT_TRUE(late->isVisible());
    EXPECT_EQ(w.Places()[4], qMakePair(2, 0));  // 3 rows: 2 columns
}

TEST(OrbenaToolStrip, LooksLikeTheScenesWindowStrip)
{
    ScopedSoftwareType kind(SOFT_ORBENA);
    for (int skin : {1, 2}) {
        UseTestSkin(skin);
        for (int height : {200, 199}) {
            CStripWindow w(10);
            w.Resize(height);
            const QImage grab = w.strip->grab().toImage();
            EXPECT_EQ(grab.width(), height == 200 ? 80 : 120);
            const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
            if (!dir.isEmpty() && QDir().mkpath(dir))
                grab.save(QStringLiteral("%1/orbena-skin%2-strip-%3.png").arg(dir).arg(skin).arg(height));
        }
    }
    pSkinManager = nullptr;
}

// In every language the strip's tool tips (the scenes window's words) and a caption over it
// show every character, and the caption's word fits the strip column it heads.
TEST(OrbenaToolStrip, WordsShowWholeInEveryLanguage)
{
    ScopedSoftwareType kind(SOFT_ORBENA);
    UseTestSkin(1);
    const int previous = COBTranslate::GetLanguage();
    const int words[] = {39, 43, 51, 134, 54, 55, 602, 53, 625, 663};
    QStringList faults;
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        COBTranslate::SetLanguage(language);
        CStripWindow w(10);
        for (int i = 0; i < 10; ++i)
            w.buttons[i]->setToolTip(COBTranslate::GetOBWord(words[i]));
        auto* caption = new CTitleWnd(COBTranslate::GetOBWord(27));
        caption->setParent(&w.window);
        caption->resize(200, 20);
        w.Resize(200);
        for (QToolButton* b : w.buttons)
            if (b->toolTip().isEmpty() || !HasEveryGlyph(b->toolTip(), QToolTip::font()))
                faults << QStringLiteral("%1: tool tip '%2'").arg(language).arg(b->toolTip());
        if (!HasEveryGlyph(caption->m_strTitle, caption->font()) ||
            QFontMetrics(caption->font()).horizontalAdvance(caption->m_strTitle) > caption->width())
            faults << QStringLiteral("%1: caption '%2'").arg(language).arg(caption->m_strTitle);
        faults << CutTexts(&w.window) << MissingGlyphs(&w.window);
    }
    COBTranslate::SetLanguage(previous);
    pSkinManager = nullptr;
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

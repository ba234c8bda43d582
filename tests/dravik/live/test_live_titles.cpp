// The live commands' panels show their titles whole, in English, German, Russian and Chinese: a
// title that does not fit its handle at the normal size is drawn smaller, and the handle
// leaves room for it at the smallest size (taking the icon's where it must).

#include <QFontMetrics>
#include <QImage>

#include "frame/OBTranslate.h"
#include "support/windows/LiveCommandsKit.h"
#include "widgets/ToolBarDragDrop.h"

namespace {

class LiveTitles : public LiveCommandsWindowTest, public ::testing::WithParamInterface<int>
{
protected:
    void TearDown() override
    {
        COBTranslate::SetLanguage(m_language);
        LiveCommandsWindowTest::TearDown();
    }

private:
    int m_language = COBTranslate::GetLanguage();
};

} // namespace

TEST_P(LiveTitles, EveryPanelTitleFitsItsHandle)
{
    COBTranslate::SetLanguage(GetParam());
    wnd->UpdateLanguage();
    QCoreApplication::processEvents();
    const QList<CToolBarDragDrop*> handles = wnd->findChildren<CToolBarDragDrop*>();
    ASSERT_FALSE(handles.isEmpty());
    for (CToolBarDragDrop* handle : handles) {
        if (!handle->isVisibleTo(wnd.get()) || handle->m_strTitle.isEmpty())
            continue;
        QFont smallest = handle->font();
        smallest.setPixelSize(8);
        EXPECT_LE(QFontMetrics(smallest).horizontalAdvance(handle->m_strTitle), handle->width())
            << handle->m_strTitle.toStdString() << " in " << handle->width();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LiveTitles, ::testing::Values(0, 2, 9, 11));

// A title whose rounded width equals the handle's is a fraction too wide for it: the handle
// draws it smaller, not as the ellipsis it would otherwise show ("Dimm..." for "Dimmer").
TEST(ToolBarHandle, ATitleAsWideAsTheHandleIsDrawnSmallerNotCut)
{
    const auto painted = [](const QString& title, int width) {
        CToolBarDragDrop handle(0, title);
        QFont font = handle.font();
        font.setPixelSize(11);
        handle.setFont(font);
        handle.resize(width, 16);
        QImage image(handle.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        handle.render(&image);
        return image;
    };
    QFont font;
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    const QString title = QStringLiteral("Dimmer");
    const int width = metrics.horizontalAdvance(title);
    const QString cut = metrics.elidedText(title, Qt::ElideRight, width);
    if (cut == title)
        GTEST_SKIP() << "the font's advance of the title is whole pixels";
    EXPECT_NE(painted(title, width), painted(cut, width));
}

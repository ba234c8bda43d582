// The live commands' panels show their titles whole, in English, Russian and Chinese: a
// title that does not fit its handle at the normal size is drawn smaller, and the handle
// leaves room for it at the smallest size.

#include <QFontMetrics>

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

INSTANTIATE_TEST_SUITE_P(Languages, LiveTitles, ::testing::Values(0, 9, 11));

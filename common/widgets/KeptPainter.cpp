#include "widgets/KeptPainter.h"

#include <QPainter>

namespace {

// Used on the GUI thread only, as widgets are painted there.
QPainter& Kept()
{
    static QPainter painter;
    return painter;
}

} // namespace

CKeptPainter::CKeptPainter(QWidget* widget)
{
    QPainter& kept = Kept();
    if (kept.isActive()) {
        m_pOwn = std::make_unique<QPainter>(widget);
        m_pPainter = m_pOwn.get();
        return;
    }
    kept.begin(widget);
    m_pPainter = &kept;
}

CKeptPainter::~CKeptPainter()
{
    if (!m_pOwn && m_pPainter->isActive())
        m_pPainter->end();
}

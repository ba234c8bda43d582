#include "Tasmo.h"

namespace tasmo {

Tasmo::Tasmo(const CTasmoPages& pages, QWidget* parent)
    : QWidget(parent), m_pages(pages)
{
}

Tasmo::~Tasmo()
{
    Disconnect();
}

} // namespace tasmo

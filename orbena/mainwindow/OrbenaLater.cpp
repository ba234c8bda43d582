// Operations that later issues build: empty until then. Where a caller waits for an
// answer the empty body allows what was asked.

#include "mainwindow/Orbena.h"

namespace orbena {


} // namespace orbena

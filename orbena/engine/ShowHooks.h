#ifndef ORBENA_SHOWHOOKS_H
#define ORBENA_SHOWHOOKS_H

#include <QString>

#include <functional>
#include <memory>

class IShowImportDlg;

namespace orbena {

// Factories the main window installs for what the engine shows the user; empty until then,
// and the engine goes on without them (an import then keeps every scene).
struct SShowHooks
{
    std::function<std::unique_ptr<IShowImportDlg>(const QString& title, bool withCheckBox)> importDlg;
};

} // namespace orbena

#endif

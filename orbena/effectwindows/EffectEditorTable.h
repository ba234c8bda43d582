#ifndef ORBENA_EFFECTEDITORTABLE_H
#define ORBENA_EFFECTEDITORTABLE_H

#include "effectwindows/EffectEditorArgs.h"

namespace orbena {

// The editor the effects window opens for `kind`; null for a kind without an editor.
EffectEditorFactory EffectEditorFor(eEffect kind);

} // namespace orbena

#endif

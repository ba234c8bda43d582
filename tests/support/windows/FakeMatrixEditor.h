#ifndef FAKEMATRIXEDITOR_H
#define FAKEMATRIXEDITOR_H

// A matrix dialog without a window: a real matrix model built from the tab's parameters,
// an optional edit made "by the user", then OK or Cancel.

#include <functional>
#include <memory>

#include <QList>

#include "patch/MatrixEditor.h"
#include "patch/MatrixWnd.h"

class CFakeMatrixEditor : public IMatrixEditor
{
public:
    CFakeMatrixEditor(const SMatrixEditorParams& params, std::function<void(CMatrixWnd&)> edit, bool accept)
        : m_wnd(params.profile, params.universe, params.address, params.limit, params.width, params.height,
                params.isNew)
        , m_edit(std::move(edit))
        , m_accept(accept)
    {
    }
    CMatrixWnd& Matrix() override { return m_wnd; }
    void ResetItemRects(int first) override { m_wnd.ResetItems(first); }
    bool Exec() override
    {
        if (m_edit)
            m_edit(m_wnd);
        return m_accept;
    }

private:
    CMatrixWnd m_wnd;
    std::function<void(CMatrixWnd&)> m_edit;
    bool m_accept;
};

// Hands out fake editors and remembers what each was opened with.
struct CFakeMatrixEditors {
    MatrixEditorFactory Factory()
    {
        return [this](QWidget*, const SMatrixEditorParams& params) -> std::unique_ptr<IMatrixEditor> {
            opened.append(params);
            return std::make_unique<CFakeMatrixEditor>(params, edit, accept);
        };
    }
    QList<SMatrixEditorParams> opened;
    std::function<void(CMatrixWnd&)> edit;
    bool accept = true;
};

#endif

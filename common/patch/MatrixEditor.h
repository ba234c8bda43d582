#ifndef MATRIXEDITOR_H
#define MATRIXEDITOR_H

#include <functional>
#include <memory>

class CFixtureProfile;
class CMatrixWnd;
class QWidget;

// What the patch tab hands the matrix dialog: the profile, where numbering starts, the
// first size, the limit and capacity of the free range, and for the preview the direct
// layer and the main window's direct-output flag (null: no preview output).
struct SMatrixEditorParams {
    CFixtureProfile* profile = nullptr;
    int universe = 0;
    int address = 0;
    int width = 1;
    int height = 1;
    int limit = 0;
    int count = 0;
    bool isNew = true;
    unsigned char** directLayer = nullptr;
    int directLayerCount = 0;
    bool* directOutput = nullptr;
};

// The few calls the patch tab makes on the matrix dialog, in this order: fill the model
// (ResetItemRects, the model's SetItemData and UpdateItemsOrder), Exec, and after OK read
// every cell back from the model.
class IMatrixEditor
{
public:
    virtual ~IMatrixEditor() = default;
    virtual CMatrixWnd& Matrix() = 0;
    // Cells `first` and above become absent.
    virtual void ResetItemRects(int first) = 0;
    // Runs the dialog application-modal; true when it was accepted.
    virtual bool Exec() = 0;
};

using MatrixEditorFactory = std::function<std::unique_ptr<IMatrixEditor>(QWidget* parent, const SMatrixEditorParams&)>;

#endif

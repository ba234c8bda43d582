#ifndef LIVEBOARDKIT_H
#define LIVEBOARDKIT_H

// The live board offscreen with its real panels on a real Orbena show, its tool stand-ins,
// the recording main window of the panels' kit and the boxes answered by the test.

#include <QInputDialog>
#include <QScrollArea>
#include <QTabWidget>

#include "liveboard/LiveToolBarWnd.h"
#include "liveboard/LiveWnd.h"
#include "liveboard/ColorWnd.h"
#include "support/windows/LiveButtonsKit.h"
#include "widgets/OBBoxHook.h"

namespace orbena {

class LiveBoardTest : public LiveButtonsTest
{
protected:
    LiveBoardTest()
    {
        show.saAreasOn = true;
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            prompts << info.title + "|" + info.text;
            if (boxAnswer)
                boxAnswer(box, info);
        });
    }
    ~LiveBoardTest() override
    {
        SetOBBoxHook(nullptr);
        board.reset();
    }
    // The board opened as the main window opens it: updated, flagged, started.
    CLiveWnd& Open()
    {
        if (!board) {
            board = std::make_unique<CLiveWnd>(nullptr);
            board->heldKeys = [this] { return held; };
        }
        board->Update(QAudioDeviceInfo());
        show.mainWndFlags.liveBoard = true;
        board->Start();
        return *board;
    }
    // The box answered with `text` (a null text: Cancel).
    void Answer(const QString& text)
    {
        boxAnswer = [text](QDialog* box, const COBBoxInfo&) {
            if (auto* input = qobject_cast<QInputDialog*>(box)) {
                if (text.isNull()) {
                    input->reject();
                } else {
                    input->setTextValue(text);
                    input->accept();
                }
            }
        };
    }

    std::unique_ptr<CLiveWnd> board;
    Qt::KeyboardModifiers held = Qt::NoModifier;
    QStringList prompts;
    std::function<void(QDialog*, const COBBoxInfo&)> boxAnswer;
};

} // namespace orbena

#endif

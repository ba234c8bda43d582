#ifndef ORBENA_ORBENALIVEHOST_H
#define ORBENA_ORBENALIVEHOST_H

#include "liveboard/LiveBoardHost.h"

namespace orbena {

class Orbena;

// The main window as the live board's host: its settings, its save question, its closing
// and the DMX levels monitor it keeps.
class COrbenaLiveHost : public ILiveBoardHost
{
public:
    explicit COrbenaLiveHost(Orbena& window);
    ~COrbenaLiveHost() override;
    COrbenaLiveHost(const COrbenaLiveHost&) = delete;
    COrbenaLiveHost& operator=(const COrbenaLiveHost&) = delete;

    void SetLearnDialog(QDialog* dialog) override;
    std::unique_ptr<QDialog> CreateSceneKeyDlg(CScene* scene, QWidget* parent) override;
    COrbenaIniFile* Settings() override;
    bool MaybeSave(QWidget* parent) override;
    void CloseLiveWnd() override;
    void QuitProgram() override;
    bool DmxLevelsShown() const override;
    void MoveDmxLevels(QWidget* parent) override;
    void ShowDmxLevels(QWidget* parent) override;
    void CloseDmxLevels() override;

    // The dialog that learns input now; null: none.
    QDialog* learnDialog = nullptr;

private:
    Orbena& m_window;
};

} // namespace orbena

#endif

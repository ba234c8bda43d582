#ifndef RS232THREAD_H
#define RS232THREAD_H

#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

class CRS232Manager;

// Polls the selected ports of a manager every 100 ms; each read becomes one text,
// delivered through `message` (queued to the manager on the GUI thread).
class CRS232Thread : public QThread
{
    Q_OBJECT
public:
    enum { POLL_MS = 100, STOP_WAIT_MS = 5000 };

    CRS232Thread(CRS232Manager* manager, QObject* parent = nullptr);
    ~CRS232Thread() override;

    // One pass over the ports (the loop's body).
    void Poll();
    // Stops the loop and waits for it; past STOP_WAIT_MS it says so once and goes on waiting.
    void Terminate();

signals:
    void message(const QString& str);

protected:
    void run() override;

private:
    std::atomic<bool> m_bStop{false};
    std::mutex m_stopLock;
    std::condition_variable m_stopAsked;
    CRS232Manager* m_manager;
};

#endif

// What the start-up children tell the benchmark, on standard output:
//   paint <monotonic ns> <CPU ns of the process> <peak kB>   at the first paint
// and, when BENCH_CUE_DELAY_MS is set, that many milliseconds later
//   cue <monotonic ns>                                       as the cue is asked for
//   settled <monotonic ns> <CPU ns> <peak kB>                a second after that
// after which the child ends. Without it the child ends at the first paint.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

namespace probe {

inline long long Nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

inline long PeakKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

inline void Report(const char* what)
{
    std::printf("%s %lld %lld %ld\n", what, Nanoseconds(CLOCK_MONOTONIC),
                Nanoseconds(CLOCK_PROCESS_CPUTIME_ID), PeakKilobytes());
    std::fflush(stdout);
}

// Watches for the paint of the widget named `last`, the last one its window
// paints in the first pass, and reports when that pass is over and its frame
// went out: at the next event of another kind, or from the loop, whichever
// comes first. The game makes its other windows right after the frame, before
// it returns to the loop; that work is not part of the first paint.
class FirstPaint : public QObject {
public:
    FirstPaint(QString last, std::function<void()> playCue) : last_(std::move(last)), playCue_(std::move(playCue))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (reported_)
            return false;
        if (lastPainted_ && event->type() != QEvent::Paint) {
            Painted();
            return false;
        }
        if (event->type() != QEvent::Paint || watched->objectName() != last_)
            return false;
        // The filter runs before the widget paints: report once the pass is done.
        lastPainted_ = true;
        QMetaObject::invokeMethod(
            this, [this] { Painted(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void Painted()
    {
        if (std::exchange(reported_, true))
            return;
        QCoreApplication::instance()->removeEventFilter(this);
        Report("paint");
        const QByteArray delay = qgetenv("BENCH_CUE_DELAY_MS");
        if (delay.isEmpty() || !playCue_)
            std::_Exit(0);
        QTimer::singleShot(delay.toInt(), [this] {
            std::printf("cue %lld\n", Nanoseconds(CLOCK_MONOTONIC));
            std::fflush(stdout);
            playCue_();
            QTimer::singleShot(1000, [] {
                Report("settled");
                std::_Exit(0);
            });
        });
    }

    QString last_;
    std::function<void()> playCue_;
    bool lastPainted_ = false;
    bool reported_ = false;
};

}  // namespace probe

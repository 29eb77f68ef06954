#pragma once

// The stopwatch of the start-up benchmarks, Qt's and the C library's only, shared by the
// editor's start and the windows it is compared with: the time from the start given in
// SMB3_BENCH_START_NS (nanoseconds of the real-time clock, taken by the caller just
// before starting the process) to a window's first paint, and the peak memory by then.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace smb3::bench {

inline long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

inline long long microsSinceStart() {
    const char* start = std::getenv("SMB3_BENCH_START_NS");
    if (!start)
        return -1;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    return (ns - std::atoll(start)) / 1000;
}

// Installed on a window: at its first paint, once the events queued by then (its
// children's paints) are handled, prints "MICROSECONDS PEAK_KIB" and ends the event
// loop.
class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                std::printf("%lld %ld\n", microsSinceStart(), peakKiB());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};

} // namespace smb3::bench

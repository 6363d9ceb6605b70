// Start-up of the main window to its first paint, and the peak memory of the
// process, against a bare window of the same size showing the same backdrop
// through Qt's own JPEG reader, measured in the same run. Each sample is a
// fresh process, so nothing is cached between samples.
// Aim: at most 1.15 times the time, at most 12 MB more memory.
#include "unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Set when the watched widget, the topmost of its window, has painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// The window and the widget painted last in its first paint.
std::pair<std::unique_ptr<QWidget>, QWidget*> MakeWindow(bool main)
{
    if (main) {
        auto form = std::make_unique<TForm1>([](const char*) {});
        QWidget* last = form->BoardSquares[63];
        return {std::move(form), last};
    }
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(639, 479);
    auto* label = new QLabel(window.get());
    label->setPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/pictures/backdrop.jpg"))));
    label->setGeometry(0, 0, 640, 480);
    return {std::move(window), label};
}

long PeakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The child: from the application object to the first paint; prints the
// seconds taken and the peak memory in kB.
int MeasureOnce(int argc, char** argv, bool main)
{
    QElapsedTimer clock;
    clock.start();
    QApplication application(argc, argv);
    auto [window, topmost] = MakeWindow(main);
    PaintWatch watch(topmost);
    window->show();
    while (!watch.painted)
        QCoreApplication::processEvents();
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("%.9f %ld\n", seconds, PeakKilobytes());
    return 0;
}

struct Sample {
    double seconds = 0;
    double megabytes = 0;
};

Sample RunChild(const char* self, bool main)
{
    QProcess child;
    child.start(QString::fromLocal8Bit(self), {QLatin1String(main ? "--first-paint=main" : "--first-paint=bare")});
    child.waitForFinished(60000);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2)
        return {};
    return {fields[0].toDouble(), fields[1].toDouble() / 1024.0};
}

const char* selfPath = nullptr;
Sample means[2];

void StartUpToFirstPaint(benchmark::State& state, bool main)
{
    Sample total;
    for (auto _ : state) {
        const Sample sample = RunChild(selfPath, main);
        if (sample.seconds <= 0) {
            state.SkipWithError("the child did not report");
            return;
        }
        state.SetIterationTime(sample.seconds);
        total.seconds += sample.seconds;
        total.megabytes = std::max(total.megabytes, sample.megabytes);
    }
    means[main] = {total.seconds / static_cast<double>(state.iterations()), total.megabytes};
    state.counters["peak_MB"] = total.megabytes;
    if (main) {
        state.counters["time_ratio"] = means[1].seconds / means[0].seconds;
        state.counters["extra_MB"] = means[1].megabytes - means[0].megabytes;
    }
}

}

BENCHMARK_CAPTURE(StartUpToFirstPaint, bare_window, false)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(StartUpToFirstPaint, main_window, true)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

int main(int argc, char** argv)
{
    QTemporaryDir storeDir;
    qputenv("BRAMBLEROUTE_REGISTRY", storeDir.filePath(QStringLiteral("registry.sqlite")).toLocal8Bit());
    const char* child = "--first-paint=";
    if (argc == 2 && std::strncmp(argv[1], child, std::strlen(child)) == 0)
        return MeasureOnce(argc, argv, std::strcmp(argv[1] + std::strlen(child), "main") == 0);

    selfPath = argv[0];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("start-up to first paint, main / bare: %.2f (aim <= 1.15); peak memory: %.1f MB more (aim <= 12)\n",
        means[1].seconds / means[0].seconds, means[1].megabytes - means[0].megabytes);
    return 0;
}

// Start-up of the main window to its first paint, and the peak memory of the
// process, against a bare window of the same size showing the same backdrop
// through Qt's own JPEG reader, measured in the same run. Each sample is a
// fresh process, so nothing is cached between samples.
// The usual start finds the store that an earlier start made; the first start
// on a machine, which also creates the store, is measured on its own.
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
#include <optional>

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

enum class Kind { Bare, Main, MainFirstStart };

constexpr const char* kChildOption = "--first-paint=";
constexpr const char* kKindNames[] = {"bare", "main", "main-first-start"};

// The window and the widget painted last in its first paint.
std::pair<std::unique_ptr<QWidget>, QWidget*> MakeWindow(Kind kind)
{
    if (kind != Kind::Bare) {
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
int MeasureOnce(int argc, char** argv, Kind kind)
{
    // Made before the clock starts: only the program's own work is timed.
    std::unique_ptr<QTemporaryDir> freshStore;
    if (kind == Kind::MainFirstStart) {
        freshStore = std::make_unique<QTemporaryDir>();
        qputenv("BRAMBLEROUTE_REGISTRY", freshStore->filePath(QStringLiteral("registry.sqlite")).toLocal8Bit());
    }
    QElapsedTimer clock;
    clock.start();
    QApplication application(argc, argv);
    auto [window, topmost] = MakeWindow(kind);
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

Sample RunChild(const char* self, Kind kind)
{
    QProcess child;
    child.start(QString::fromLocal8Bit(self),
        {QLatin1String(kChildOption) + QLatin1String(kKindNames[static_cast<int>(kind)])});
    child.waitForFinished(60000);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2)
        return {};
    return {fields[0].toDouble(), fields[1].toDouble() / 1024.0};
}

const char* selfPath = nullptr;
Sample means[3];
// The bare window's samples taken in turn with each kind's own, so that a
// change in the machine's load touches both sides of a ratio alike.
Sample pairedBare[3];

void StartUpToFirstPaint(benchmark::State& state, Kind kind)
{
    Sample total;
    Sample bare;
    for (auto _ : state) {
        const Sample turn = kind == Kind::Bare ? Sample{} : RunChild(selfPath, Kind::Bare);
        const Sample sample = RunChild(selfPath, kind);
        if (sample.seconds <= 0 || (kind != Kind::Bare && turn.seconds <= 0)) {
            state.SkipWithError("the child did not report");
            return;
        }
        state.SetIterationTime(sample.seconds);
        total.seconds += sample.seconds;
        total.megabytes = std::max(total.megabytes, sample.megabytes);
        bare.seconds += turn.seconds;
        bare.megabytes = std::max(bare.megabytes, turn.megabytes);
    }
    const int at = static_cast<int>(kind);
    const auto count = static_cast<double>(state.iterations());
    means[at] = {total.seconds / count, total.megabytes};
    pairedBare[at] = {bare.seconds / count, bare.megabytes};
    state.counters["peak_MB"] = total.megabytes;
    if (kind != Kind::Bare) {
        state.counters["time_ratio"] = means[at].seconds / pairedBare[at].seconds;
        state.counters["extra_MB"] = means[at].megabytes - pairedBare[at].megabytes;
    }
}

std::optional<Kind> ChildKind(int argc, char** argv)
{
    const std::size_t length = std::strlen(kChildOption);
    if (argc != 2 || std::strncmp(argv[1], kChildOption, length) != 0)
        return std::nullopt;
    for (int kind = 0; kind < 3; ++kind)
        if (std::strcmp(argv[1] + length, kKindNames[kind]) == 0)
            return static_cast<Kind>(kind);
    return std::nullopt;
}

}

BENCHMARK_CAPTURE(StartUpToFirstPaint, bare_window, Kind::Bare)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(StartUpToFirstPaint, main_window, Kind::Main)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(StartUpToFirstPaint, main_window_first_start, Kind::MainFirstStart)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

int main(int argc, char** argv)
{
    if (const std::optional<Kind> kind = ChildKind(argc, argv))
        return MeasureOnce(argc, argv, *kind);

    // One store for the whole run, made by the first start that needs it.
    QTemporaryDir storeDir;
    qputenv("BRAMBLEROUTE_REGISTRY", storeDir.filePath(QStringLiteral("registry.sqlite")).toLocal8Bit());
    selfPath = argv[0];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("start-up to first paint, main / bare: %.2f (aim <= 1.15); first start: %.2f; "
                "peak memory: %.1f MB more (aim <= 12)\n",
        means[1].seconds / pairedBare[1].seconds, means[2].seconds / pairedBare[2].seconds,
        means[1].megabytes - pairedBare[1].megabytes);
    return 0;
}

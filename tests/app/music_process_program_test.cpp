// The game and its music program together: what the player sees of the
// program's start, its end and its rest.

#include "audio/music/midi_structure.h"
#include "tests/app/music_program.h"

#include <QFile>

#include <sched.h>

using namespace wholeprogram;

namespace {

// A valid piece of `size` bytes in all: an organ playing quarter notes for
// a few seconds on one track, a text event as long as it takes on the other.
std::string PaddedPiece(std::size_t size)
{
    const auto padded = [](std::size_t length) {
        std::string text = "\xff\x01";  // a text event
        for (int shift = 21; shift > 0; shift -= 7)  // its length in four bytes
            text += static_cast<char>(0x80 | ((length >> shift) & 0x7f));
        text += static_cast<char>(length & 0x7f);
        text.append(length, ' ');
        std::vector<fixture::MidiEvent> notes{{0, "\xc0\x13"}};
        for (int i = 0; i < 8; ++i) {
            notes.push_back({0, std::string("\x90\x3c\x64", 3)});
            notes.push_back({fixture::kDivision, std::string("\x80\x3c\x40", 3)});
        }
        return fixture::MidiFile({{{0, text}}, notes});
    };
    constexpr std::size_t kGuess = 1u << 22;  // the same four bytes of length as the answer
    return padded(kGuess + size - padded(kGuess).size());
}

// The first processor this test may use, or -1.
// The names of a process's threads, one after another.
QString ThreadNames(qint64 pid)
{
    QStringList names;
    QDirIterator tasks(QStringLiteral("/proc/%1/task").arg(pid), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        QFile comm(tasks.next() + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll()).trimmed();
    }
    names.sort();
    return names.join(u' ');
}

int FirstProcessor()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return -1;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set))
            return cpu;
    return -1;
}

void RunOn(int cpu)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    sched_setaffinity(0, sizeof set, &set);
}

}  // namespace

TEST_F(Music, QuitWhileASlowPiecePlaysEndsTheGameAndItsMusicAtOnce)
{
    const QString costly = WriteTune(QStringLiteral("costly.mid"), fixture::CostlyPiece(60));
    ASSERT_TRUE(Launch()) << "no main window";
    ASSERT_TRUE(OpenPanel()) << "no music panel";
    ASSERT_TRUE(Choose(costly)) << "the dialog did not take the path";
    ASSERT_TRUE(WaitFor([&] { return PlayLit(); })) << "Play cannot be pressed";
    const qint64 music = MusicProgram();
    ASSERT_NE(music, 0) << "no music program holds the piece";
    ASSERT_TRUE(Click(kPlayButton));
    const qint64 before = CapturedBytes();
    ASSERT_TRUE(WaitFor([&] { return CapturedBytes() > before + 64 * 1024; })) << "the piece is not playing";

    const std::optional<qint64> quitting = QuitWithYes();
    ASSERT_TRUE(quitting) << "the game did not end";
    EXPECT_LT(*quitting, 1500) << "the game took its time to end";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_TRUE(WaitFor([&] { return !Alive(music); }, 1000)) << "the music program outlived the game";
}

TEST_F(Music, AnotherPieceChosenWhileOnePlaysStopsItAndTheWindowAnswers)
{
    const QString second = WriteTune(QStringLiteral("second.mid"), fixture::NotesPiece(8).bytes);
    ASSERT_TRUE(Launch()) << "no main window";
    ASSERT_TRUE(OpenPanel()) << "no music panel";
    ASSERT_TRUE(Choose(tune));
    ASSERT_TRUE(WaitFor([&] { return PlayLit(); })) << "Play cannot be pressed";
    const qint64 first = MusicProgram();
    ASSERT_NE(first, 0) << "no music program holds the piece";
    ASSERT_TRUE(Click(kPlayButton));
    ASSERT_TRUE(WaitFor([&] { return MusicCaptured(); })) << "the first piece is not heard";

    const std::optional<qint64> dialogShown = Choose(second);
    ASSERT_TRUE(dialogShown) << "the dialog did not take the second path";
    EXPECT_LT(*dialogShown, 1000) << "the dialog was slow to show while the music played";
    EXPECT_TRUE(WaitFor([&] { return !Alive(first); }, 1000)) << "the first piece's program goes on";
    // The second program is started by the Open that follows the dialog.
    qint64 secondProgram = 0;
    EXPECT_TRUE(WaitFor([&] { return (secondProgram = MusicProgram()) != 0; })) << "no music program holds the second piece";
    EXPECT_NE(secondProgram, first);
    // Nothing writes to the music's capture until the second piece plays.
    const qint64 stopped = CapturedBytes();
    QThread::msleep(500);
    EXPECT_EQ(CapturedBytes(), stopped) << "the first piece is still heard";

    ASSERT_TRUE(Click(kRulesButton));
    EXPECT_TRUE(WaitFor([&] { return xdisplay::FocusedWindow().value_or(window) != window; }, 1000))
        << "the rules card was slow to come";
    const std::optional<std::uint32_t> card = xdisplay::FocusedWindow();
    ASSERT_TRUE(KeysTo(card, QStringLiteral("key Return")));
    ASSERT_TRUE(WaitFor([&] { return xdisplay::FocusedWindow() != card; })) << "the rules card stayed";

    // The second program's stream starts its capture afresh.
    ASSERT_TRUE(WaitFor([&] { return PlayLit(); })) << "Play cannot be pressed";
    ASSERT_TRUE(Click(kPlayButton));
    EXPECT_TRUE(WaitFor([&] { return CapturedBytes() != stopped && MusicCaptured(); })) << "the second piece is not heard";
    EXPECT_EQ(MusicProgram(), secondProgram);
    EXPECT_TRUE(QuitWithYes()) << "the game did not end";
    EXPECT_EQ(game.exitCode(), 0);
}

TEST_F(Music, TheLargestPieceOnOneBusyProcessorOpensPlaysAndQuitsWithZero)
{
    const QString big = WriteTune(QStringLiteral("big.mid"), PaddedPiece(audio::kLargestPiece));
    ASSERT_EQ(QFileInfo(big).size(), qint64(audio::kLargestPiece));
    const int cpu = FirstProcessor();
    ASSERT_GE(cpu, 0);
    game.setChildProcessModifier([cpu] {
        ::setsid();
        RunOn(cpu);
    });
    QProcess busy;
    busy.setChildProcessModifier([cpu] { RunOn(cpu); });
    busy.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
    ASSERT_TRUE(busy.waitForStarted());
    struct Ender {
        QProcess& process;
        ~Ender()
        {
            process.kill();
            process.waitForFinished();
        }
    } ender{busy};

    ASSERT_TRUE(Launch()) << "no main window";
    for (const qint64 pid : {game.processId(), busy.processId()})
        ASSERT_EQ(StatusText(pid, "Cpus_allowed_list"), QByteArray::number(cpu)) << "not on processor " << cpu;
    ASSERT_TRUE(OpenPanel()) << "no music panel";
    ASSERT_TRUE(Choose(big)) << "the dialog did not take the path";
    // The check of so big a file on a shared processor takes its time; the
    // player presses Play once it can be pressed.
    ASSERT_TRUE(WaitFor([&] { return PlayLit(); }, 15000)) << "the piece did not open";
    ASSERT_TRUE(Click(kPlayButton));
    EXPECT_TRUE(WaitFor([&] { return MusicCaptured(); }, 15000)) << "the piece is not heard";

    const std::optional<qint64> quitting = QuitWithYes();
    ASSERT_TRUE(quitting) << "the game did not end";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
}

TEST_F(Music, AfterASongAndItsRestTheGameHasTheMemoryAndThreadsOfBefore)
{
    const QString song = WriteTune(QStringLiteral("song.mid"), fixture::NotesPiece(4).bytes);  // two seconds
    ASSERT_TRUE(Launch()) << "no main window";
    ASSERT_TRUE(OpenPanel()) << "no music panel";
    ASSERT_TRUE(Choose(song));
    ASSERT_TRUE(WaitFor([&] { return PlayLit(); })) << "Play cannot be pressed";
    const qint64 music = MusicProgram();
    ASSERT_NE(music, 0) << "no music program holds the song";
    // Before the song: the piece open and the dialog's work done.
    const std::optional<qint64> memoryBefore = StatusField(game.processId(), "VmRSS");
    const std::optional<qint64> threadsBefore = StatusField(game.processId(), "Threads");
    ASSERT_TRUE(memoryBefore && threadsBefore);
    const QString namesBefore = ThreadNames(game.processId());
    RecordProperty("threads_before", namesBefore.toStdString());

    ASSERT_TRUE(Click(kPlayButton));
    ASSERT_TRUE(WaitFor([&] { return MusicCaptured(); })) << "the song is not heard";
    // Two seconds of song, then ten of rest, and the program is gone.
    ASSERT_TRUE(WaitFor([&] { return !Alive(music); }, 16000)) << "the music program stayed after the song";
    EXPECT_EQ(MusicProgram(), 0);

    const std::optional<qint64> memoryAfter = StatusField(game.processId(), "VmRSS");
    const std::optional<qint64> threadsAfter = StatusField(game.processId(), "Threads");
    ASSERT_TRUE(memoryAfter && threadsAfter);
    EXPECT_LE(std::abs(*memoryAfter - *memoryBefore), 4 * 1024) << *memoryBefore << " kB before, " << *memoryAfter << " after";
    EXPECT_LE(std::abs(*threadsAfter - *threadsBefore), 1)
        << *threadsBefore << " threads before (" << namesBefore.toStdString() << "), " << *threadsAfter << " after: "
        << ThreadNames(game.processId()).toStdString();
    EXPECT_TRUE(QuitWithYes()) << "the game did not end";
    EXPECT_EQ(game.exitCode(), 0);
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Only for the picture resources; the program under test draws on the display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

// The game's start as the program had it before the sound module: SDL and the
// sound engine linked in, the engine made at start and its device opened by
// the first cue. Only that cue is measured on this variant, so the probe plays
// it on this engine; the window's own cue calls still go to the module, which
// does not lie beside this program and so stays silent.
#include "audio/output/audio_engine.h"
#include "bench/ui/startup_probe.h"
#include "ui/app.h"

int main(int argc, char* argv[])
{
    PreferXcbPlatform();
    TApplication application(argc, argv);
    audio::AudioEngine engine;
    probe::FirstPaint watch(QStringLiteral("Square63"), [&engine] { engine.PlayCue("Clk.wav"); });
    const int exitCode = RunBrambleroute();
    engine.Shutdown();
    return exitCode;
}

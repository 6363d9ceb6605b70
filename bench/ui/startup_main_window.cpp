// The game's own start, as ui/main.cpp has it, reporting its first paint.
#include "audio/output/play_cue.h"
#include "bench/ui/startup_probe.h"
#include "ui/app.h"
#include "ui/first_paint.h"

int main(int argc, char* argv[])
{
    PreferXcbPlatform();
    TApplication application(argc, argv);
    UseBeepAsDefaultAlert();
    AfterFirstPaint(audio::StartLoadingOutput);
    probe::FirstPaint watch(QStringLiteral("Square63"), [] { PlayCue("Clk.wav"); });
    const int exitCode = RunBrambleroute();
    StopSound();
    return exitCode;
}

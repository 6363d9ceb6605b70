#include "audio/output/play_cue.h"
#include "ui/app.h"
#include "ui/first_paint.h"

int main(int argc, char* argv[])
{
    audio::NameTheStreamInTheEnvironment();
    PreferXcbPlatform();
    TApplication application(argc, argv);
    UseBeepAsDefaultAlert();
    // The sound output (SDL and what it brings) loads once the window is up.
    AfterFirstPaint(audio::StartLoadingOutput);
    const int exitCode = RunBrambleroute();
    StopSound();
    return exitCode;
}

#include "app.h"

int main(int argc, char* argv[])
{
    PreferXcbPlatform();
    TApplication application(argc, argv);
    UseBeepAsDefaultAlert();
    const int exitCode = RunBrambleroute();
    StopSound();
    return exitCode;
}

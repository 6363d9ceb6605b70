#include "app.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    UseBeepAsDefaultAlert();
    const int exitCode = RunBrambleroute();
    StopSound();
    return exitCode;
}

// quorin: the desktop program.
#include "platform/speech/speaker.h"
#include "shell/startup.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int code = RunQuorin(argc, argv);
    // Everything is written by now. A speech engine that never returned still has a thread in
    // its code: end without unloading that code under it.
    if (speech::EngineLeftRunning()) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

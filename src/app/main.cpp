// quorin: the desktop program.
#include "platform/speech/speaker.h"
#include "probe/test_probe.h"
#include "shell/startup.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // The end-to-end tests' probe answers only when a test hands down its socket.
    const int code = RunQuorin(argc, argv, StartTestProbe);
    // Everything is written by now. A speech engine that never returned still has a thread in
    // its code: end without unloading that code under it.
    if (speech::EngineLeftRunning()) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

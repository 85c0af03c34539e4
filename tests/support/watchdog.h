#pragma once

#include <unistd.h>

// A hostile file may block or run without end; a test that hangs ends as a failure here.
class Watchdog {
public:
    Watchdog() { ::alarm(120); }
    ~Watchdog() { ::alarm(0); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};

// quorin: the desktop program.
#include "shell/startup.h"

int main(int argc, char** argv) {
    return RunQuorin(argc, argv);
}

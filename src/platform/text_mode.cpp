#include "text_mode.h"

namespace platform {

char* TextModeGets(char* buffer, int size, std::FILE* file) {
    if (size <= 0)
        return nullptr;
    // The data files are read a byte at a time: one lock for the line, not one per byte.
    flockfile(file);
    int n = 0;
    while (n < size - 1) {
        int c = getc_unlocked(file);
        if (c == EOF)
            break;
        if (c == '\r') {
            int next = getc_unlocked(file);
            if (next == '\n') {
                c = '\n';
            } else if (next != EOF) {
                std::ungetc(next, file);
            }
        }
        buffer[n++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    funlockfile(file);
    buffer[n] = '\0';
    return n == 0 ? nullptr : buffer;
}

} // namespace platform

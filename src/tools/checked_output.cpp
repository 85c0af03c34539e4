#include "tools/checked_output.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// errno of the first write that failed; 0 while none has.
int firstError = 0;

ssize_t WriteAll(void*, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(STDOUT_FILENO, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (!firstError)
                firstError = n < 0 ? errno : EIO;
            // The stream marks itself failed; what was written stays written.
            return done > 0 ? static_cast<ssize_t>(done) : -1;
        }
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(size);
}

int CloseOutput(void*) {
    if (close(STDOUT_FILENO) != 0 && errno != EINTR) {
        if (!firstError)
            firstError = errno;
        return -1;
    }
    return 0;
}

} // namespace

void UseCheckedOutput() {
    // A reader that went away is a write error to tell, not a signal that ends us unheard.
    std::signal(SIGPIPE, SIG_IGN);
    const cookie_io_functions_t functions{nullptr, WriteAll, nullptr, CloseOutput};
    if (FILE* checked = fopencookie(nullptr, "w", functions)) {
        // glibc's stdout is a variable: printf and puts write through the one set here.
        stdout = checked;
    }
}

int FinishOutput(int code) {
    bool failed = std::fflush(stdout) != 0;
    failed = std::ferror(stdout) != 0 || failed;
    failed = std::fclose(stdout) != 0 || failed; // closed in any case
    if (!failed && !firstError)
        return code;
    std::fprintf(stderr, "quorin-tool: the output could not be written: %s\n",
                 firstError ? std::strerror(firstError) : "a write failed");
    return code != 0 ? code : 1;
}

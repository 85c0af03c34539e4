// quorin-tool whose output cannot be written: a full device, a reader that has gone. Every
// command must fail then, with one line on stderr, never exit 0 on half an output.
#include "fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// exitCode also keeps its -1 when the pipe or the process could not be made, so such a run cannot
// pass for a success. Only RunToolIntoFile fills outBytes.
struct ToolRun {
    std::string err;
    int exitCode = -1; // -1: ended by a signal
    size_t outBytes = 0;
};

std::string ReadAll(int fd) {
    std::string text;
    std::array<char, 4096> buf;
    ssize_t n;
    // A read interrupted by a signal is tried again. A return of 0 means that all write ends are
    // closed, and any other error ends the loop with the text read so far.
    while ((n = read(fd, buf.data(), buf.size())) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            text.append(buf.data(), static_cast<size_t>(n));
    return text;
}

// Runs the tool with `arguments`, its stdout on `out`; stderr is captured.
ToolRun RunToolWithOutput(const std::vector<std::string>& arguments, int out) {
    ToolRun run;
    int err[2];
    if (pipe(err) != 0)
        return run;
    // argv points into these strings, so the vector must be complete before the pointers are taken
    // and must outlive the spawn call.
    std::vector<std::string> words{QUORIN_TOOL_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    pid_t pid = 0;
    // No shell is involved, so each argument arrives as it stands and the exit status is the
    // tool's own.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go before the reading starts, or ReadAll would never
    // see the end of the pipe.
    close(err[1]);
    if (spawned == 0) {
        // Reading comes before waitpid, so that a tool with much to say cannot block on a full
        // pipe while the parent waits for it.
        run.err = ReadAll(err[0]);
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    close(err[0]);
    return run;
}

// Into a file, which takes any size of output.
ToolRun RunToolIntoFile(const std::vector<std::string>& arguments) {
    char path[] = "/tmp/quorin-tool-out-XXXXXX";
    const int file = mkstemp(path);
    if (file < 0)
        return {};
    ToolRun run = RunToolWithOutput(arguments, file);
    // The file may be measured only now, after the tool has ended; its end offset is the number of
    // bytes written.
    run.outBytes = static_cast<size_t>(lseek(file, 0, SEEK_END));
    close(file);
    unlink(path);
    return run;
}

size_t Lines(const std::string& text) {
    size_t n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

// text_ also points QUORIN_DATA_ROOT at its own folder, which holds no word table, so the commands
// name root_ explicitly.
class ToolWriteFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = BundledRoot();
        text_.WriteGbk("text.txt", "天地人口，中国人民。\n");
    }
    std::string root_;
    FixtureRoot text_; // only the text file for "mark"
};

TEST_F(ToolWriteFaultTest, EveryCommandFailsWithOneLineWhenItsOutputCannotBeWritten) {
    // Each command needs at least two words, because the name shown in failures is built from the
    // first two.
    const std::vector<std::vector<std::string>> commands = {
        {"record", "天", root_}, {"check", root_},
        {"tree", "40", root_},   {"mark", text_.File("text.txt"), root_},
        {"page", "poem", root_}, {"page", "home", root_},
        {"find", "tian", root_},
    };
    for (const std::vector<std::string>& command : commands) {
        const std::string name = command[0] + " " + command[1];
        const ToolRun written = RunToolIntoFile(command);
        // A control run: the command must succeed and print something when its output can be
        // written, otherwise the failures below would not show what caused them.
        ASSERT_EQ(written.exitCode, 0) << name << ": " << written.err;
        ASSERT_GT(written.outBytes, 0u) << name;

        // Opening /dev/full works, but writes to it fail with ENOSPC, like a disk without free
        // space.
        const int full = open("/dev/full", O_WRONLY);
        ASSERT_GE(full, 0);
        const ToolRun onFull = RunToolWithOutput(command, full);
        close(full);
        EXPECT_EQ(onFull.exitCode, 1) << name << " into /dev/full";
        EXPECT_EQ(Lines(onFull.err), 1u) << name << " into /dev/full: " << onFull.err;
        EXPECT_NE(onFull.err.find("No space left on device"), std::string::npos) << onFull.err;

        // The reader is gone before the first byte.
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        close(out[0]);
        const ToolRun closed = RunToolWithOutput(command, out[1]);
        close(out[1]);
        // Writing to a pipe without a reader raises SIGPIPE, which by default kills the process
        // and would show here as -1. Code 1 with a message means that the tool survived the signal
        // and reported the error.
        EXPECT_EQ(closed.exitCode, 1) << name << " into a closed pipe";
        EXPECT_EQ(Lines(closed.err), 1u) << name << " into a closed pipe: " << closed.err;
        EXPECT_NE(closed.err.find("Broken pipe"), std::string::npos) << closed.err;
    }
}

// A command that fails for its own reason keeps its code and its message.
TEST_F(ToolWriteFaultTest, AFailureOfItsOwnKeepsItsExitCode) {
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    // The output is the full device again, yet the wrong usage must still give 2 and the unknown
    // word 1.
    const ToolRun usage = RunToolWithOutput({"tree"}, full);
    const ToolRun missing = RunToolWithOutput({"record", "火山火山", root_}, full);
    close(full);
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_EQ(missing.exitCode, 1);
    // Exactly one line: no second message about the output may follow the tool's own.
    EXPECT_EQ(Lines(missing.err), 1u) << missing.err;
}

} // namespace

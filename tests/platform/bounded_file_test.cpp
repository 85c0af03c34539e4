/*
 * Checks the helpers that accept only a regular file within a size limit, using real files in a
 * temporary folder. One table of file kinds goes through both checks, the opening and the reading,
 * which must agree on the fault. The other tests cover binary content, a file that opens but
 * cannot be read, and one without read permission.
 */
#include "platform/bounded_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::FileFault;

class BoundedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X characters, so this must be a writable
        // array and not a pointer to a literal.
        char name[] = "/tmp/quorin-bounded-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir_ = name;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = dir_ + "/" + name;
        // The stream is a temporary and closes at the end of this statement, so the bytes are
        // written out before a test uses the path.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::string dir_;
};

// Every kind of file a user's folder may hold, through all three entry points: none blocks,
// each gives the same fault.
TEST_F(BoundedFileTest, EachFileKindGivesItsFault) {
    // A plain open of a pipe for reading waits for a writer, and there is none here: a helper that
    // opened it that way would hang the test.
    const std::string fifo = dir_ + "/pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = dir_ + "/zero";
    ASSERT_EQ(symlink("/dev/zero", link.c_str()), 0);
    // The limit is inclusive: 3 bytes pass a limit of 3, 4 bytes do not, and an empty file passes
    // a limit of 0. A link is judged by its target, here a device.
    const struct {
        std::string path;
        std::uint64_t limit;
        FileFault fault;
    } cases[] = {
        {Write("small", "abc"), 3, FileFault::None},
        {Write("empty", ""), 0, FileFault::None},
        {Write("big", "abcd"), 3, FileFault::TooLarge},
        {dir_ + "/absent", 100, FileFault::Missing},
        {dir_, 100, FileFault::NotRegular},
        {fifo, 100, FileFault::NotRegular},
        {link, 100, FileFault::NotRegular},
        {"/dev/null", 100, FileFault::NotRegular},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(platform::CheckBoundedFile(c.path, c.limit), c.fault);
        EXPECT_EQ(platform::CheckReadableFile(c.path, c.limit), c.fault);

        // Starts as a fault no row expects, so the None rows also prove that success writes the
        // result.
        FileFault fault = FileFault::ReadError;
        std::FILE* file = platform::OpenBoundedFile(c.path, c.limit, &fault);
        EXPECT_EQ(fault, c.fault);
        EXPECT_EQ(file != nullptr, c.fault == FileFault::None);
        if (file)
            std::fclose(file);

        fault = FileFault::ReadError;
        const auto bytes = platform::ReadBoundedFile(c.path, c.limit, &fault);
        EXPECT_EQ(fault, c.fault);
        EXPECT_EQ(bytes.has_value(), c.fault == FileFault::None);
    }
}

TEST_F(BoundedFileTest, ReadsBinaryContentWhole) {
    // As 7 is odd, i * 7 runs through all 256 byte values before it repeats, zero and 0xFF among
    // them. The limit below is exactly the size, and the caller passes no place for a fault.
    std::string bytes(200000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    const auto read = platform::ReadBoundedFile(Write("bin", bytes), bytes.size(), nullptr);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, bytes);
}

// A regular file whose read fails (the process's own memory, read at address 0) opens, but
// whatever reads it reports the error instead of a short file.
TEST_F(BoundedFileTest, AReadErrorIsAFailureNotAnEnd) {
    const std::string link = dir_ + "/mem";
    ASSERT_EQ(symlink("/proc/self/mem", link.c_str()), 0);
    // The kernel shows this file as a regular one of size 0, within the limit; only an attempt to
    // read it brings out the error, and there the two checks part.
    EXPECT_EQ(platform::CheckBoundedFile(link, 100), FileFault::None);
    EXPECT_EQ(platform::CheckReadableFile(link, 100), FileFault::ReadError);
    FileFault fault = FileFault::None;
    EXPECT_FALSE(platform::ReadBoundedFile(link, 100, &fault).has_value());
    EXPECT_EQ(fault, FileFault::ReadError);
    EXPECT_EQ(platform::FileFaultDetail(fault), ": read error");
    EXPECT_EQ(platform::FileFaultDetail(FileFault::Missing), "")
        << "a missing file is what the message says already";
}

TEST_F(BoundedFileTest, AnUnreadableFileIsMissing) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const std::string path = Write("locked", "x");
    // Mode 0 takes the owner's read permission as well; the fault is then the same as for an
    // absent file.
    chmod(path.c_str(), 0);
    EXPECT_EQ(platform::CheckBoundedFile(path, 10), FileFault::Missing);
}

} // namespace

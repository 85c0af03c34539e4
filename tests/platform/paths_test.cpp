/*
 * Checks where data files are looked for: under QUORIN_DATA_ROOT, or in the share folder beside
 * the executable when that is unset, and how a GBK name with backslashes is joined to it. The
 * tests change the variable within one process, so DataRoot has to follow its present value.
 */
#include "platform/gbk.h"
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Sets or clears QUORIN_DATA_ROOT for one test.
class DataRootEnv {
public:
    explicit DataRootEnv(const char* value) {
        // The old text is copied, since the pointer from getenv may no longer hold once the
        // variable is changed below.
        if (const char* old = std::getenv("QUORIN_DATA_ROOT"))
            old_ = old, had_ = true;
        if (value)
            setenv("QUORIN_DATA_ROOT", value, 1);
        else
            unsetenv("QUORIN_DATA_ROOT");
    }
    ~DataRootEnv() {
        if (had_)
            setenv("QUORIN_DATA_ROOT", old_.c_str(), 1);
        else
            unsetenv("QUORIN_DATA_ROOT");
    }

private:
    std::string old_;
    bool had_ = false;
};

} // namespace

TEST(Paths, DataRootFollowsTheEnvironment) {
    DataRootEnv env("/tmp/some root");
    EXPECT_EQ(platform::DataRoot(), "/tmp/some root/");
}

TEST(Paths, DataRootDefaultsToShareBesideTheExecutable) {
    DataRootEnv env(nullptr);
    EXPECT_EQ(platform::DataRoot(), platform::ExecutableDir() + "/../share/quorin/");
    EXPECT_EQ(platform::DataRoot().front(), '/');
}

TEST(Paths, DataPathTurnsGbkNamesAndBackslashesIntoAFileSystemPath) {
    DataRootEnv env("/data");
    EXPECT_EQ(platform::DataPath("CiBiao.DAT"), "/data/CiBiao.DAT");
    EXPECT_EQ(platform::DataPath(platform::Utf8ToGbk("Reading\\关雎.txt")),
              "/data/Reading/关雎.txt");
    EXPECT_EQ(platform::DataPath("Paraphrase/dongwu.dat"), "/data/Paraphrase/dongwu.dat");
}

/*
 * Makes characters, class codes and mark bytes by arithmetic, so that view tests can fill a data
 * root without listing its contents.
 */
#include "view_fixtures.h"

#include "platform/gbk.h"

#include <cstdio>

std::string NthHanzi(int k) {
    // A lead byte covers 94 characters, so k = 94 gives B1 A1.
    const char gbk[2] = {static_cast<char>(0xB0 + k / 94), static_cast<char>(0xA1 + k % 94)};
    return platform::GbkToUtf8(std::string_view(gbk, 2));
}

std::string ClassCode(int major, int minor) {
    char code[32];
    // Major 0 and minor 0 give 32 + 0 + 1 = 33, so "1033:033".
    std::snprintf(code, sizeof code, "1%03d:033", (major + 1) * 32 + minor + 1);
    return code;
}

void AddFiller(FixtureRoot& root, int count) {
    for (int k = 0; k < count; ++k)
        root.Add("乙丙", "yibi");
}

QByteArray GbkBytes(const char* utf8) {
    return QByteArray::fromStdString(Gbk(utf8));
}

std::string VisitedMarks(int from, int to) {
    std::string marks(7476, '\0');
    for (int i = from; i < to; ++i)
        marks[static_cast<size_t>(i)] = 1;
    return marks;
}

// Writes the skins shipped in share/quorin/Skins/. Run by hand after a change to the looks
// below, and commit its output:
//     build/bin/quorin-make-skins share/quorin/Skins
// Every skin holds the four records "CBListA", "CBListB", "CBSkim", "CBTest" (.dat) and no
// pictures, so it reads the same at any screen scale.

#include "platform/gbk.h"
#include "platform/skin/skin_file.h"
#include "practice/property_record.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Each component must lie between 0 and 255: ColorRef shifts without masking, so a larger value
// would spill into its neighbour.
struct Rgb {
    int r, g, b;
};

// The looks below fill this struct by position, so reordering or inserting a field silently
// changes what their numbers mean. The corner, border and shadow values are stored in one byte
// each and must not exceed 255.
struct Look {
    const char* face; // UTF-8
    int pixels;       // character height
    int weight;
    int corner, border, shadow;
    Rgb list[8];
    Rgb skim[8];
    Rgb test[8];
};

// Packs the colour with red in the lowest byte, the order of a Windows COLORREF: {38, 213, 217}
// becomes 0x00D9D526.
std::uint32_t ColorRef(Rgb c) {
    return static_cast<std::uint32_t>(c.r) | (static_cast<std::uint32_t>(c.g) << 8) |
           (static_cast<std::uint32_t>(c.b) << 16);
}

// Builds the record for one view from the shared font and frame values of the look and that view's
// own colours. Taking the array by reference makes the compiler insist on exactly eight of them.
PropertyRecord Record(const Look& look, const Rgb (&colors)[8]) {
    PropertyRecord r;
    // In a Windows font description a negative height means the height of the characters, without
    // the extra leading; 16 pixels are stored as -16.
    r.font.height = -look.pixels;
    r.font.weight = look.weight;
    r.font.charSet = 134; // GB2312
    const std::string face = platform::Utf8ToGbk(look.face);
    // Copies at most one byte less than the field holds, so a long name is cut and the last byte
    // is left untouched. The length is counted in GBK bytes: 宋体 takes four.
    std::memcpy(r.font.faceName, face.data(), std::min(face.size(), sizeof r.font.faceName - 1));
    for (int i = 0; i < 8; ++i)
        r.colors[static_cast<size_t>(i)] = ColorRef(colors[i]);
    // The one corner value goes into two neighbouring parameters.
    r.params[4] = static_cast<std::uint8_t>(look.corner);
    r.params[5] = static_cast<std::uint8_t>(look.corner);
    r.params[6] = static_cast<std::uint8_t>(look.border);
    r.params[7] = static_cast<std::uint8_t>(look.shadow);
    return r;
}

bool Write(const QString& path, const Look& look) {
    // An existing file is removed first, so records of an earlier run cannot remain in the new
    // skin.
    QFile::remove(path);
    CSkinFile skin;
    skin.Open(path);
    // Pairs record names with colour sets; both list records use the same one. The entries refer
    // to arrays inside look and so are valid only during this call.
    const struct {
        const char* name;
        const Rgb (&colors)[8];
    } views[] = {{"CBListA", look.list},
                 {"CBListB", look.list},
                 {"CBSkim", look.skim},
                 {"CBTest", look.test}};
    for (const auto& v : views) {
        const auto bytes = Record(look, v.colors).Bytes();
        skin.OpenStream(std::string(v.name) + ".dat", true)
            ->Write(bytes.data(), PropertyRecord::kSize);
    }
    // The result of closing with true is what main counts as success or failure for this skin.
    return skin.Close(true);
}

constexpr Rgb kBlack{0, 0, 0};

// The program's own colours: cyan panels, blue borders and texts.
const Look kPlain = {
    "宋体",
    16,
    400,
    20,
    2,
    4,
    {{38, 213, 217},
     {0, 0, 255},
     {0, 0, 255},
     kBlack,
     kBlack,
     {0, 0, 255},
     {255, 255, 255},
     {100, 100, 100}},
    {{38, 213, 217}, {0, 0, 255}, kBlack, {0, 0, 255}, {0, 0, 255}, kBlack, kBlack, kBlack},
    {{38, 213, 217},
     {0, 0, 255},
     {0, 0, 255},
     {0, 0, 255},
     kBlack,
     {0, 255, 0},
     {255, 0, 0},
     {0, 0, 255}},
};

// Dark slate panels with light text; seen characters amber, hidden ones dimmed.
const Look kDark = {
    "宋体",
    16,
    400,
    16,
    2,
    3,
    {{36, 39, 46},
     {98, 150, 224},
     {122, 170, 230},
     kBlack,
     kBlack,
     {226, 228, 232},
     {255, 196, 84},
     {112, 116, 128}},
    {{36, 39, 46},
     {98, 150, 224},
     kBlack,
     {122, 182, 250},
     {232, 234, 238},
     kBlack,
     kBlack,
     kBlack},
    {{36, 39, 46},
     {98, 150, 224},
     {122, 170, 230},
     {122, 182, 250},
     kBlack,
     {110, 210, 130},
     {255, 120, 110},
     {232, 234, 238}},
};

// Black panels, white borders, larger bold text in yellow, white and cyan.
const Look kHighContrast = {
    "黑体",
    20,
    700,
    12,
    3,
    0,
    {{0, 0, 0},
     {255, 255, 255},
     {255, 255, 0},
     kBlack,
     kBlack,
     {255, 255, 255},
     {0, 255, 255},
     {170, 170, 170}},
    {{0, 0, 0}, {255, 255, 255}, kBlack, {255, 255, 0}, {255, 255, 255}, kBlack, kBlack, kBlack},
    {{0, 0, 0},
     {255, 255, 255},
     {255, 255, 0},
     {255, 255, 0},
     kBlack,
     {0, 255, 0},
     {255, 96, 96},
     {255, 255, 255}},
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorin-make-skins FOLDER\n");
        // Wrong usage ends with 2, while a folder or skin that cannot be written ends with 1, so a
        // calling script can tell them apart.
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parent folders, so a nested path can be given directly.
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "quorin-make-skins: cannot make %s\n", argv[1]);
        return 1;
    }
    const struct {
        const char* name;
        const Look& look;
    } skins[] = {
        {"普通风格.skn", kPlain}, {"深色风格.skn", kDark}, {"高对比度.skn", kHighContrast}};
    // A failed skin is reported and counted, but the remaining ones are still written; the exit
    // code is 1 however many failed.
    int failed = 0;
    for (const auto& s : skins) {
        if (!Write(folder.filePath(QString::fromUtf8(s.name)), s.look)) {
            std::fprintf(stderr, "quorin-make-skins: cannot write %s\n", s.name);
            ++failed;
        }
    }
    return failed ? 1 : 0;
}

// GBK to UTF-8 of a 1 MB reading text and of a damaged 64 KB text (every other character a
// byte that is no GBK), against the converter that made its output four times the input's
// size, zero-filled, and enlarged it again at every bad byte.
#include "ratio_main.h"

#include "platform/gbk.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <iconv.h>
#include <string>

namespace {

// Converts until iconv stops; a stop other than a full buffer puts U+FFFD in place of one input
// byte and resumes after it. A lead byte cut off at the end of the input is handled the same way.
std::string ZeroFilledGbkToUtf8(std::string_view in) {
    static const iconv_t cd = iconv_open("UTF-8", "CP936");
    const std::string_view replacement = "\xEF\xBF\xBD";
    std::string out;
    // The descriptor is shared by all calls, so each one starts by resetting its state.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    out.resize(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1))
            break;
        // Taken as an offset because the resizes below may move the buffer and leave `dst`
        // dangling.
        const size_t used = static_cast<size_t>(dst - out.data());
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            dst = out.data() + used;
            dstLeft = out.size() - used;
            continue;
        }
        // Cutting to the converted length first puts the replacement right behind it. After B0 A1
        // FF, `used` is 3, the replacement fills bytes 3 to 5 and output goes on at 6.
        out.resize(used);
        out.append(replacement);
        out.resize(out.size() + srcLeft * 4 + 16);
        dst = out.data() + used + replacement.size();
        dstLeft = out.size() - used - replacement.size();
        ++src;
        --srcLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    // Drops the zero-filled tail from the length but not from the capacity, which is what
    // "reserved" reports.
    out.resize(static_cast<size_t>(dst - out.data()));
    return out;
}

// A line is 42 bytes of GBK, so the text ends at 1,000,020 bytes, on a whole line.
std::string ReadingText() {
    std::string text;
    const std::string line = platform::Utf8ToGbk("关关雎鸠，在河之洲。窈窕淑女，君子好逑。\r\n");
    while (text.size() < 1000000)
        text += line;
    return text;
}

// Each round adds one valid pair and one bad byte; 21846 rounds make 65538 bytes.
std::string DamagedText() {
    std::string text;
    while (text.size() < 65536)
        text += "\xB0\xA1\xFF";
    return text;
}

// Both texts are built on the first call and then shared by reference.
const std::string& Text(bool damaged) {
    static const std::string reading = ReadingText(), broken = DamagedText();
    return damaged ? broken : reading;
}

// The memory each result holds, per input byte ("reserved" in the table).
void CountReserved(benchmark::State& state, const std::string& input, const std::string& out) {
    state.counters["reserved"] =
        static_cast<double>(out.capacity()) / static_cast<double>(input.size());
}

void Sized(benchmark::State& state, bool damaged) {
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::GbkToUtf8(Text(damaged)));
    // Converted once more outside the loop, whose results are thrown away.
    CountReserved(state, Text(damaged), platform::GbkToUtf8(Text(damaged)));
}
void ZeroFilled(benchmark::State& state, bool damaged) {
    // Checked before timing; after SkipWithError the loop runs no iterations.
    if (ZeroFilledGbkToUtf8(Text(damaged)) != platform::GbkToUtf8(Text(damaged)))
        state.SkipWithError("the two converters differ");
    for (auto _ : state)
        benchmark::DoNotOptimize(ZeroFilledGbkToUtf8(Text(damaged)));
    CountReserved(state, Text(damaged), ZeroFilledGbkToUtf8(Text(damaged)));
}

BENCHMARK_CAPTURE(ZeroFilled, reading, false)
    ->Name("GbkToUtf8 1 MB/baseline")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sized, reading, false)
    ->Name("GbkToUtf8 1 MB/fast")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZeroFilled, damaged, true)
    ->Name("GbkToUtf8 64 KB damaged/baseline")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sized, damaged, true)
    ->Name("GbkToUtf8 64 KB damaged/fast")
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksWithRatios(argc, argv);
}

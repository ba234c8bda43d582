// The fuzz targets as plain programs, for builds without libFuzzer: runs the target once on
// each file given, or on every file of a folder given, as libFuzzer's stand-alone runner
// does. The suite replays the seeds and the kept reproducers through it, so a target that
// stops building or a reproducer that fails again is a red build.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

int RunFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return 1;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A copy of exactly the input's size, so that a read past its end is past the block.
    std::vector<uint8_t> input(bytes.begin(), bytes.end());
    // An empty input still comes with a pointer, as libFuzzer gives one.
    static uint8_t none = 0;
    LLVMFuzzerTestOneInput(input.empty() ? &none : input.data(), input.size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int failures = 0;
    int ran = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg(argv[i]);
        std::error_code error;
        if (!std::filesystem::is_directory(arg, error)) {
            failures += RunFile(arg);
            ++ran;
            continue;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(arg, error))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        // In name order, so that a run is the same on every machine.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            failures += RunFile(file);
            ++ran;
        }
    }
    std::printf("ran %d inputs\n", ran);
    return failures == 0 && ran > 0 ? 0 : 1;
}

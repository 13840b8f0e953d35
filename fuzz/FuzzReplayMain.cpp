// The driver of a fuzz target in the ordinary build, where no fuzzing engine is linked:
// it runs every file of the corpus folders given, then, for "-runs=N", mutated copies of
// them until N inputs ran. The mutations come from a fixed generator, so a run repeats
// exactly and a failure names the input (written to replay-crash-<n>) that caused it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

using Input = std::vector<uint8_t>;

Input ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Input(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Generator {
public:
    uint64_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(Next() % n); }

private:
    uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// One to four small changes of the kinds that find most faults in parsers: a flipped bit,
// a byte set to a boundary value, bytes inserted, removed or repeated, a piece of another
// input spliced in.
Input Mutate(const std::vector<Input>& corpus, Generator& g) {
    Input x = corpus.empty() ? Input() : corpus[g.Below(corpus.size())];
    static const uint8_t kBoundaries[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, '\'', '"', ',', '%', '\\', '\n', '['};
    const size_t changes = 1 + g.Below(4);
    for (size_t c = 0; c < changes; ++c) {
        switch (g.Below(6)) {
            case 0:
                if (!x.empty()) x[g.Below(x.size())] ^= static_cast<uint8_t>(1u << g.Below(8));
                break;
            case 1:
                if (!x.empty()) x[g.Below(x.size())] = kBoundaries[g.Below(sizeof kBoundaries)];
                break;
            case 2:
                x.insert(x.begin() + static_cast<std::ptrdiff_t>(g.Below(x.size() + 1)), static_cast<uint8_t>(g.Next()));
                break;
            case 3:
                if (!x.empty()) {
                    const size_t at = g.Below(x.size());
                    const size_t n = 1 + g.Below(x.size() - at);
                    x.erase(x.begin() + static_cast<std::ptrdiff_t>(at), x.begin() + static_cast<std::ptrdiff_t>(at + n));
                }
                break;
            case 4:
                if (!x.empty() && x.size() < 4096) {
                    const size_t at = g.Below(x.size());
                    const size_t n = 1 + g.Below(std::min<size_t>(x.size() - at, 64));
                    Input piece(x.begin() + static_cast<std::ptrdiff_t>(at), x.begin() + static_cast<std::ptrdiff_t>(at + n));
                    x.insert(x.begin() + static_cast<std::ptrdiff_t>(g.Below(x.size() + 1)), piece.begin(), piece.end());
                }
                break;
            default:
                if (!corpus.empty()) {
                    const Input& other = corpus[g.Below(corpus.size())];
                    if (!other.empty()) {
                        const size_t at = g.Below(other.size());
                        x.resize(g.Below(x.size() + 1));
                        x.insert(x.end(), other.begin() + static_cast<std::ptrdiff_t>(at), other.end());
                    }
                }
                break;
        }
    }
    return x;
}

void Run(const Input& input, size_t number) {
    // Kept until the input returns, so that an abort leaves it behind for a rerun.
    const std::string name = "replay-crash-" + std::to_string(number);
    {
        std::ofstream out(name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    }
    LLVMFuzzerTestOneInput(input.data(), input.size());
    std::filesystem::remove(name);
}

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    size_t runs = 0;
    std::vector<Input> corpus;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "-runs=", 6) == 0) {
            runs = static_cast<size_t>(std::strtoull(argv[i] + 6, nullptr, 10));
            continue;
        }
        if (argv[i][0] == '-') continue;  // other engine options mean nothing here
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            std::vector<std::filesystem::path> files;
            for (const auto& e : std::filesystem::directory_iterator(path))
                if (e.is_regular_file()) files.push_back(e.path());
            std::sort(files.begin(), files.end());
            for (const auto& f : files) corpus.push_back(ReadFile(f));
        } else {
            corpus.push_back(ReadFile(path));
        }
    }
    size_t done = 0;
    for (const Input& input : corpus) Run(input, done++);
    Generator g;
    while (done < runs) Run(Mutate(corpus, g), done++);
    std::printf("Done %zu runs (%zu from the corpus)\n", done, corpus.size());
    return 0;
}

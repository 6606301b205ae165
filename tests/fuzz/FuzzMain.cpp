/// Gives the fuzz target each file named on the command line, or the standard input when none is. The fuzzer runs it
/// with one file at a time; a run over the seeds checks them all.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Feed(std::istream& input) {
    const std::string content{std::istreambuf_iterator<char>(input), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(content.data()), content.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) Feed(std::cin);
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::cerr << "Cannot read " << argv[i] << "\n";
            return 2;
        }
        Feed(file);
    }
    return 0;
}

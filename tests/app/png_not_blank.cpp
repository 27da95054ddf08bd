// Exits 0 when the PNG exists and shows more than one colour; otherwise prints why and exits 1.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/png.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: png_not_blank FILE.png\n", stderr);
        return 2;
    }
    // A file that cannot be opened yields no bytes, so the decoder is handed an empty buffer.
    std::ifstream in(argv[1], std::ios::binary);
    const auto image = velnora::DecodePng(velnora::Bytes(std::istreambuf_iterator<char>(in), {}));
    if (!image) {
        std::fprintf(stderr, "%s: not a readable PNG\n", argv[1]);
        return 1;
    }
    std::set<unsigned> colours;
    // Pixels take four bytes; the first three are packed into one number, so 1, 2, 3 becomes
    // 0x010203, and the fourth is ignored. The scan stops at sixteen distinct colours, which is
    // also the pass mark.
    for (size_t i = 0; i + 3 < image->pixels.size() && colours.size() < 16; i += 4)
        colours.insert(image->pixels[i] << 16 | image->pixels[i + 1] << 8 | image->pixels[i + 2]);
    if (colours.size() < 16) {
        std::fprintf(stderr, "%s: blank (%zu colours)\n", argv[1], colours.size());
        return 1;
    }
    return 0;
}

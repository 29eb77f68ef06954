// bake_pictures OUT.cpp: runs the generators of the carried pictures once, at build
// time, and writes their pixels as C++ data, so that start-up only unpacks them.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "resources/carried_pictures.h"

namespace {

using smb3::resources::Picture;

// Runs of equal pixels as (count, pixel) pairs: the pictures are mostly flat areas.
std::vector<uint32_t> runsOf(const Picture& p) {
    std::vector<uint32_t> runs;
    for (size_t i = 0; i < p.pixels.size();) {
        size_t end = i;
        while (end < p.pixels.size() && p.pixels[end] == p.pixels[i])
            ++end;
        runs.push_back(static_cast<uint32_t>(end - i));
        runs.push_back(p.pixels[i]);
        i = end;
    }
    return runs;
}

void writePicture(std::ofstream& out, const char* name, const Picture& p) {
    const std::vector<uint32_t> runs = runsOf(p);
    out << "constexpr uint32_t k" << name << "Runs[] = {";
    for (size_t i = 0; i < runs.size(); ++i)
        out << (i % 12 == 0 ? "\n    " : " ") << "0x" << std::hex << runs[i] << std::dec << ",";
    out << "\n};\n\n";
    out << "Picture baked" << name << "() {\n    return unpack(" << p.width << ", " << p.height
        << ", k" << name << "Runs);\n}\n\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: bake_pictures OUT.cpp\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "// Made at build time by resources/bake_pictures.cpp from the generators of the\n"
           "// carried pictures. Not to be edited: change the generators instead.\n"
           "#include \"resources/baked_pictures.h\"\n\n"
           "namespace smb3::resources {\n\n";
    writePicture(out, "MapTileSheet", smb3::resources::makeMapTileSheet());
    writePicture(out, "MapSpriteSheet", smb3::resources::makeMapSpriteSheet());
    writePicture(out, "MapFrame", smb3::resources::makeMapFrame());
    writePicture(out, "Font", smb3::resources::makeFont());
    out << "} // namespace smb3::resources\n";
    return out ? 0 : 1;
}

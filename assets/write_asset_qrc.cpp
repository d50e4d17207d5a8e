// Writes the Qt resource file that lists every rendered picture (1x and 2x)
// and every clip, relative to the directory the file is written to.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include "assets/asset_names.h"

namespace {
std::string relative(const std::string& path) { return path.substr(2); }  // drop ":/"
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_asset_qrc OUT.qrc\n";
        return 2;
    }
    const std::filesystem::path file(argv[1]);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const auto& picture : assets::allPictures()) {
        out << "  <file>" << relative(picture.path) << "</file>\n";
        out << "  <file>" << relative(assets::at2x(picture.path)) << "</file>\n";
    }
    for (const auto& clip : assets::kClips)
        out << "  <file>" << relative(assets::clipPath(clip.id)) << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    out.close();
    if (!out) {
        std::cerr << "write_asset_qrc: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}

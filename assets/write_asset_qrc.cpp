// Writes the Qt resource files that list every rendered picture and clip,
// relative to the directory they are written to, one file per resource image
// the program carries: the 1x pictures the main window shows from the start
// and the others (stored unpacked), the 2x pictures, and the clips. Kept apart, start-up reads no page of a picture it
// does not show, a 1x screen none of the 2x pictures, and the clips' pages
// can be let go once the game holds its copies.
//   write_asset_qrc OUTDIR
//   (writes pictures.qrc, pictures_later.qrc, pictures2x.qrc, clips.qrc)
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include "assets/asset_names.h"

namespace {

std::string relative(const std::string& path) { return path.substr(2); }  // drop ":/"

bool write(const std::filesystem::path& file, const std::function<void(std::ostream&)>& files) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    files(out);
    out << "</qresource>\n</RCC>\n";
    out.close();
    if (!out) std::cerr << "write_asset_qrc: cannot write " << file << "\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_asset_qrc OUTDIR\n";
        return 2;
    }
    const std::filesystem::path dir(argv[1]);
    std::filesystem::create_directories(dir);
    const auto stored = [](bool atStart) {
        return [atStart](std::ostream& out) {
            for (const auto& picture : assets::allPictures())
                if (picture.atStart == atStart)
                    out << "  <file>" << relative(assets::at1x(picture.name)) << "</file>\n";
        };
    };
    const bool ok =
        write(dir / "pictures.qrc", stored(true)) && write(dir / "pictures_later.qrc", stored(false)) &&
        write(dir / "pictures2x.qrc",
              [](std::ostream& out) {
                  for (const auto& picture : assets::allPictures())
                      out << "  <file>" << relative(assets::at2x(picture.name)) << "</file>\n";
              }) &&
        write(dir / "clips.qrc", [](std::ostream& out) {
            for (const auto& clip : assets::kClips) out << "  <file>" << relative(assets::clipPath(clip.id)) << "</file>\n";
        });
    return ok ? 0 : 1;
}

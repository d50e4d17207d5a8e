// Renders every picture of the game at 1x and 2x into OUTDIR/pictures/...,
// under the names of assets/asset_names.h: the 1x pictures stored unpacked
// (raw_picture.h), the 2x pictures as PNG files.
//   render_pictures ARTDIR OUTDIR [FONTFILE]
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <atomic>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>
#include "assets/asset_names.h"
#include "assets/lettering.h"
#include "assets/raw_picture.h"
#include "assets/symbol_art.h"

namespace {

using Draw = std::function<QImage(const art::Pictures&)>;

// Maps each picture name to a function that draws it; nothing is drawn here. The functions are
// handed the art::Pictures to draw with, so one map serves both scales, and they capture their
// loop values by copy because they run after the loops have ended. Looking names up in the
// finished map from several threads needs no lock.
std::map<std::string, Draw> pictureDrawings() {
    std::map<std::string, Draw> all;
    for (int s = 0; s < machine::kSymbolCount; ++s) {
        const auto symbol = static_cast<machine::Symbol>(s);
        all[assets::cellPicture(symbol)] = [symbol](const art::Pictures& p) { return p.cell(symbol); };
    }
    // List pictures count from 1, up to and including the list's size.
    for (int k = 1; k <= assets::kImageListSizes[assets::kScatterList]; ++k)
        all[assets::imageListPicture(assets::kScatterList, k)] = [k](const art::Pictures& p) {
            return p.scatterFrame(k);
        };
    for (int k = 1; k <= assets::kImageListSizes[assets::kPortraitList]; ++k)
        all[assets::imageListPicture(assets::kPortraitList, k)] = [k](const art::Pictures& p) {
            return p.portraitFrame(k);
        };
    for (int k = 1; k <= assets::kImageListSizes[assets::kBallList]; ++k)
        all[assets::imageListPicture(assets::kBallList, k)] = [k](const art::Pictures& p) {
            return p.ballImage(k);
        };
    for (int i = 1; i <= assets::kButtonPictures; ++i) {
        // Button pictures count from 1 but the lettering arrays from 0, so picture 1 takes element
        // 0.
        const auto line = assets::kLineLettering[static_cast<size_t>(i - 1)];
        const auto play = assets::kPlayLettering[static_cast<size_t>(i - 1)];
        all[assets::linePicture(i)] = [line](const art::Pictures& p) {
            return p.button(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
        };
        all[assets::playPicture(i)] = [play](const art::Pictures& p) {
            return p.button(QString::fromLatin1(play.data(), static_cast<qsizetype>(play.size())));
        };
    }
    all[std::string(assets::kCoinsPicture)] = [](const art::Pictures& p) {
        return p.coinsButton(QString::fromLatin1(assets::kCoinsLettering.data(),
                                                 static_cast<qsizetype>(assets::kCoinsLettering.size())));
    };
    all[std::string(assets::kBackdropPicture)] = [](const art::Pictures& p) { return p.backdrop(); };
    all[std::string(assets::kPicscreenPicture)] = [](const art::Pictures& p) { return p.picscreen(); };
    all[std::string(assets::kIconPicture)] = [](const art::Pictures& p) { return p.icon(); };
    all[std::string(assets::kPaytablePicture)] = [](const art::Pictures& p) {
        return p.paytable(QStringLiteral("dovrane's 243 liner"));
    };
    return all;
}

}  // namespace

// Builds the list of jobs and the map of drawings, lets the worker threads empty the list, and
// reports one failure if there was any. Files finished before a failure stay on disk.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::cerr << "usage: render_pictures ARTDIR OUTDIR [FONTFILE]\n";
        return 2;
    }
    const QString artDir = QString::fromLocal8Bit(argv[1]);
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    if (!lettering::init(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString()))
        std::cerr << "render_pictures: neither Comic Sans MS nor Comic Neue found; lettering in the default font\n";
    // Every picture at both scales, shared out among a few threads; each
    // thread has its own drawings, since an SVG renderer is not shared.
    struct Job {
        assets::PictureSpec spec;
        int scale;
    };
    std::vector<Job> jobs;
    for (int scale : {1, 2})
        for (const auto& spec : assets::allPictures()) jobs.push_back({spec, scale});
    const auto drawingsByName = pictureDrawings();
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::string failure;
    // Body of each thread. The try encloses the drawings too, since an exception leaving a
    // thread's function would end the process.
    auto work = [&] {
        try {
            art::Drawings drawings(artDir);
            const art::Pictures pictures[2] = {{drawings, 1}, {drawings, 2}};
            // next++ hands out an index once: if two threads arrive while it is 0, one gets 0 and
            // the other 1. A thread ends when its index reaches jobs.size().
            for (size_t i = next++; i < jobs.size(); i = next++) {
                const auto& [spec, scale] = jobs[i];
                const auto found = drawingsByName.find(spec.name);
                if (found == drawingsByName.end()) throw std::runtime_error("no drawing for " + spec.name);
                const QImage image = found->second(pictures[scale - 1]).convertToFormat(QImage::Format_ARGB32);
                // The spec's size is for 1x: one of 90 x 80 must come out as 180 x 160 at scale 2.
                if (image.width() != spec.width * scale || image.height() != spec.height * scale)
                    throw std::runtime_error("wrong size for " + spec.name);
                // substr(2) drops the ":/" that starts a resource path, leaving a path relative to
                // outDir.
                const std::string name = (scale == 1 ? assets::at1x(spec.name) : assets::at2x(spec.name)).substr(2);
                const QString file = outDir + "/" + QString::fromStdString(name);
                QDir().mkpath(QFileInfo(file).path());
                bool written = false;
                if (scale == 1) {
                    QFile out(file);
                    // flush pushes out what QFile still buffers, so a failed write shows up here
                    // and not unnoticed on closing.
                    written = out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                              out.write(assets::rawPicture(image)) > 0 && out.flush();
                } else {
                    written = image.save(file, "PNG");
                }
                if (!written) throw std::runtime_error("cannot write " + file.toStdString());
            }
        } catch (const std::exception& e) {
            const std::lock_guard lock(failureLock);
            // With several failures the last one recorded is reported. Moving next to the end lets
            // the other threads finish the picture in hand and then stop.
            failure = e.what();
            next = jobs.size();
        }
    };
    // hardware_concurrency may return 0 when the number is unknown, so at least one thread runs;
    // 16 hardware threads give 8.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t) threads.emplace_back(work);
    // After the joins failure can be read without the lock, and the locals that work refers to are
    // no longer in use.
    for (auto& t : threads) t.join();
    if (!failure.empty()) {
        std::cerr << "render_pictures: " << failure << "\n";
        return 1;
    }
    return 0;
}

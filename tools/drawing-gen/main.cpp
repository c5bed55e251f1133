// drawing-gen CATALOGUE IMAGES_FOLDER
//
// Renders the top and front drawing of every model of the catalogue, and the two stock drawings, into
// IMAGES_FOLDER/top/ and IMAGES_FOLDER/front/ under the file names the catalogue gives. Models that
// share a file name must share their figures; when they do not, or a model's figures cannot be
// drawn, nothing is written and the problems are listed.

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "CabinetDrawing.h"
#include "CabinetGeometry.h"
#include "projector/catalogue/Conversions.h"
#include "projector/catalogue/Document.h"

namespace {

using drawinggen::CabinetGeometry;

struct Drawing {
    CabinetGeometry geometry;
    std::string model;  // the first model that names the file, for messages
};

// Everything to be drawn, collected before any file is touched. Top and front have a map each
// because they go to separate folders, so the same file name may stand in both with different
// figures. The maps are keyed by file name, so a shared file is drawn once.
struct Plan {
    std::map<std::string, Drawing> top;
    std::map<std::string, Drawing> front;
    std::vector<std::string> problems;
};

// Enters one file in the given map, or adds a problem to the plan. The name is later joined to the
// output folder, which is why a name that is not plain is turned away here.
void planOne(Plan& plan, std::map<std::string, Drawing>& drawings, const std::string& file,
             const std::string& model, const std::string& path, const CabinetGeometry& geometry) {
    if (!projector::catalogue::isPlainFileName(file)) {
        plan.problems.push_back(model + ": " + path + " \"" + file + "\" is not a plain file name");
        return;
    }
    // try_emplace leaves an existing entry as it is, so the first model to name a file sets its
    // figures and later ones are compared with that. The comparison is exact: a width of 480
    // against 480.5 is a problem, while equal figures pass without a second entry.
    auto [it, added] = drawings.try_emplace(file, Drawing{geometry, model});
    if (!added && !(it->second.geometry == geometry)) {
        plan.problems.push_back(model + ": " + path + " \"" + file + "\" is also drawn for " +
                                it->second.model + " with other figures");
    }
}

// A problem with one model does not stop the loop, so a single run lists the problems of all
// models.
Plan planFor(const projector::catalogue::Document& catalogue) {
    Plan plan;
    for (const auto& model : catalogue.projectors()) {
        const std::string name = model.text("model") + " (id " + model.attribute("id") + ")";
        const std::string top = model.text("image/top");
        const std::string front = model.text("image/front");
        // A model that names no drawing is passed over before its figures are read, so flaws in
        // them do not block the run.
        if (top.empty() && front.empty()) {
            continue;
        }
        const auto result = drawinggen::geometryOf(model);
        if (!result.geometry) {
            plan.problems.push_back(name + ": " + result.problem);
            continue;
        }
        if (!top.empty()) {
            planOne(plan, plan.top, top, name, "image/top", *result.geometry);
        }
        if (!front.empty()) {
            planOne(plan, plan.front, front, name, "image/front", *result.geometry);
        }
    }
    return plan;
}

// The format is given outright, so the content is PNG whatever ending the catalogue's file name
// has. A failure is reported here and returned, leaving the caller to decide whether to go on.
bool save(const QImage& image, const QDir& folder, const std::string& file) {
    const QString path = folder.filePath(QString::fromStdString(file));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "drawing-gen: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s  %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: drawing-gen CATALOGUE IMAGES_FOLDER\n");
        return 2;
    }
    const auto loaded = projector::catalogue::Document::load(argv[1]);
    if (!loaded.ok()) {
        std::fprintf(stderr, "drawing-gen: %s: %s\n", argv[1], loaded.message.c_str());
        return 1;
    }
    const Plan plan = planFor(*loaded.document);
    // This stands before the folders are made, so a catalogue with problems leaves the images
    // folder untouched.
    if (!plan.problems.empty()) {
        for (const auto& problem : plan.problems) {
            std::fprintf(stderr, "drawing-gen: %s\n", problem.c_str());
        }
        return 1;
    }

    const QDir root(QString::fromLocal8Bit(argv[2]));
    // mkpath also makes missing parent folders and succeeds when the folder already exists, so the
    // tool can be run again over earlier output.
    if (!root.mkpath(QStringLiteral("top")) || !root.mkpath(QStringLiteral("front"))) {
        std::fprintf(stderr, "drawing-gen: cannot create the folders under %s\n", argv[2]);
        return 1;
    }
    const QDir topFolder(root.filePath(QStringLiteral("top")));
    const QDir frontFolder(root.filePath(QStringLiteral("front")));

    bool ok = true;
    for (const auto& [file, drawing] : plan.top) {
        // save stands to the left of && so that it runs even after an earlier failure; the other
        // way round, the first file that cannot be written would keep the rest from being tried.
        ok = save(drawinggen::drawTop(drawing.geometry), topFolder, file) && ok;
    }
    for (const auto& [file, drawing] : plan.front) {
        ok = save(drawinggen::drawFront(drawing.geometry), frontFolder, file) && ok;
    }
    const CabinetGeometry stock = drawinggen::stockGeometry();
    // The stock drawings have fixed names and are written last, so they replace a model's drawing
    // of the same name in that folder.
    ok = save(drawinggen::drawTop(stock, drawinggen::Kind::Stock), topFolder, "available_top.png") && ok;
    ok =
        save(drawinggen::drawFront(stock, drawinggen::Kind::Stock), frontFolder, "available_front.png") && ok;
    return ok ? 0 : 1;
}

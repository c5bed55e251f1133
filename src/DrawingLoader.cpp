#include "DrawingLoader.h"

#include <QDir>
#include <QImageReader>

#include "projector/catalogue/Conversions.h"

namespace projector {

namespace {

constexpr const char* kStockTop = "available_top.png";
constexpr const char* kStockFront = "available_front.png";

QImage readPicture(const QString& dataRoot, DrawingKind kind, const std::string& fileName) {
    if (!catalogue::isPlainFileName(fileName)) {
        return {};
    }
    const QString folder =
        kind == DrawingKind::Top ? QStringLiteral("images/top") : QStringLiteral("images/front");
    QImageReader::setAllocationLimit(kDrawingAllocationLimitMB);
    QImageReader reader(
        QDir(dataRoot).filePath(folder + QLatin1Char('/') + QString::fromStdString(fileName)));
    return reader.read();
}

}  // namespace

QImage readDrawing(const QString& dataRoot, DrawingKind kind, const std::string& fileName) {
    QImage image = readPicture(dataRoot, kind, fileName);
    if (image.isNull()) {
        image = readPicture(dataRoot, kind, kind == DrawingKind::Top ? kStockTop : kStockFront);
    }
    return image;
}

}  // namespace projector

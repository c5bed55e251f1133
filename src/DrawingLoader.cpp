#include "DrawingLoader.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <optional>
#include <utility>

#include "projector/catalogue/Conversions.h"
#include "projector/catalogue/RegularFile.h"

namespace projector {

namespace {

constexpr const char* kStockTop = "available_top.png";
constexpr const char* kStockFront = "available_front.png";

// Decodes a drawing's bytes. The drawings are PNG files and are read as such first, which spares
// loading every picture format the system has to ask each about the bytes; a file of another kind
// is then recognised by its content.
QImage decode(const QByteArray& bytes) {
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader::setAllocationLimit(kDrawingAllocationLimitMB);
    QImage image;
    {
        QImageReader png(&buffer, "png");
        png.setAutoDetectImageFormat(false);
        image = png.read();
    }
    if (image.isNull()) {
        buffer.seek(0);
        QImageReader reader(&buffer);
        image = reader.read();
    }
    return image;
}

// The bytes of a drawing that decode, with its picture's size; nothing for a file that is not read
// or does not decode.
std::optional<std::pair<QByteArray, QSize>> readPicture(const QString& dataRoot, DrawingKind kind,
                                                        const std::string& fileName) {
    if (!catalogue::isPlainFileName(fileName)) {
        return std::nullopt;
    }
    const QString folder =
        kind == DrawingKind::Top ? QStringLiteral("images/top") : QStringLiteral("images/front");
    const std::optional<std::string> read = catalogue::readRegularFile(
        QFile::encodeName(
            QDir(dataRoot).filePath(folder + QLatin1Char('/') + QString::fromStdString(fileName)))
            .toStdString(),
        kDrawingFileLimitBytes);
    if (!read || read->empty()) {
        return std::nullopt;
    }
    QByteArray bytes = QByteArray::fromStdString(*read);
    // Decoded once here, to learn that the file is a drawing and its size; the screen that shows it
    // decodes it again while it is up.
    const QImage image = decode(bytes);
    if (image.isNull()) {
        return std::nullopt;
    }
    return std::pair{std::move(bytes), image.size()};
}

}  // namespace

QImage Drawing::image() const {
    return isNull() ? QImage() : decode(m_bytes);
}

Drawing readDrawingFile(const QString& dataRoot, DrawingKind kind, const std::string& fileName) {
    auto read = readPicture(dataRoot, kind, fileName);
    if (!read) {
        read = readPicture(dataRoot, kind, kind == DrawingKind::Top ? kStockTop : kStockFront);
    }
    Drawing drawing;
    if (read) {
        drawing.m_bytes = std::move(read->first);
        drawing.m_size = read->second;
    }
    return drawing;
}

QImage readDrawing(const QString& dataRoot, DrawingKind kind, const std::string& fileName) {
    return readDrawingFile(dataRoot, kind, fileName).image();
}

}  // namespace projector

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <string>

#include "projector/catalogue/Conversions.h"

namespace projector {

// The two kinds of projector drawing, each read from its own folder below images/.
enum class DrawingKind { Top, Front };

// Largest picture the planner decodes, in megabytes: a drawing whose header claims more fails to
// load instead of exhausting memory.
inline constexpr int kDrawingAllocationLimitMB = 64;

// Largest drawing file the planner reads (16 MB), shared with the catalogue checker.
using catalogue::kDrawingFileLimitBytes;

// A drawing as read: the bytes of its file, known to decode, and the size of its picture. The bytes
// are kept rather than the picture, which takes some 60 times the memory (a drawing of 301 x 293
// pixels is 350 KB of pixels and a 6 KB file) and is wanted only while a screen shows it.
class Drawing {
  public:
    Drawing() = default;
    bool isNull() const { return m_bytes.isEmpty(); }
    QSize size() const { return m_size; }
    // The picture, decoded afresh: a null image for a null drawing.
    QImage image() const;

  private:
    friend Drawing readDrawingFile(const QString& dataRoot, DrawingKind kind, const std::string& fileName);
    QByteArray m_bytes;
    QSize m_size;
};

// Reads a model's drawing from <dataRoot>/images/top/<fileName> or images/front/<fileName>; when that
// fails, reads the stock drawing of the kind instead. A null drawing when both fail. A name that is
// not a plain file name fails without touching the file system, so the catalogue can never make the
// planner read outside the two drawing folders. Only a regular file is read: a named pipe, a device
// or a folder in a drawing's place fails at once instead of waiting for data that never comes, and
// so does a file larger than kDrawingFileLimitBytes.
Drawing readDrawingFile(const QString& dataRoot, DrawingKind kind, const std::string& fileName);

// The same drawing's picture.
QImage readDrawing(const QString& dataRoot, DrawingKind kind, const std::string& fileName);

}  // namespace projector

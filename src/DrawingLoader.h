#pragma once

#include <QImage>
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

// Reads a model's drawing from <dataRoot>/images/top/<fileName> or images/front/<fileName>; when that
// fails, reads the stock drawing of the kind instead. A null image when both fail. A name that is not
// a plain file name fails without touching the file system, so the catalogue can never make the
// planner read outside the two drawing folders. Only a regular file is read: a named pipe, a device
// or a folder in a drawing's place fails at once instead of waiting for data that never comes, and
// so does a file larger than kDrawingFileLimitBytes.
QImage readDrawing(const QString& dataRoot, DrawingKind kind, const std::string& fileName);

}  // namespace projector

#pragma once

#include <string>
#include <string_view>

namespace projector::catalogue {

// The value conversions of the catalogue. Every reader of catalogue values uses these.

// Decimal conversion, white space around allowed; "" gives 0, a text that is no number gives NaN.
double toNumber(std::string_view text);

// The number conversion truncated toward zero and wrapped to a 32-bit signed integer; "" and NaN
// give 0 (so do infinities).
int toInteger(std::string_view text);

// True when the text, lower-cased, is "true".
bool flagAnyCase(std::string_view text);

// True only when the text is exactly "true".
bool flagExact(std::string_view text);

// True when a file name from the catalogue names a file directly inside its folder: not empty, not
// "." or "..", no "/" or "\\", no drive colon, not absolute. Drawings with other names are treated as
// drawings that cannot be loaded.
bool isPlainFileName(std::string_view name);

// Largest drawing file the planner reads, in bytes. The shipped drawings are a few kilobytes; a
// larger file is taken for one that cannot be loaded, before anything of it is read, and the
// catalogue checker reports it.
inline constexpr long long kDrawingFileLimitBytes = 16 * 1024 * 1024;

}  // namespace projector::catalogue

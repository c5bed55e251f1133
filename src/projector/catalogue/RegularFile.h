#pragma once

#include <optional>
#include <string>

namespace projector::catalogue {

// The bytes of a regular file of at most limitBytes; nothing for anything else (a missing file, a
// folder, a named pipe, a device, a larger file). The file is opened without waiting (a named pipe
// would otherwise hold the open until a writer comes) and its kind and size are taken from the
// opened file itself, so nothing can be swapped in between the look and the read. The drawings of
// the catalogue are read through here.
std::optional<std::string> readRegularFile(const std::string& path, long long limitBytes);

}  // namespace projector::catalogue

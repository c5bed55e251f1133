#pragma once

#include <memory>
#include <string>

#include "projector/catalogue/Document.h"

namespace projector::catalogue {

// Reads the catalogue file anew on every series pick, and keeps the text and the document of the
// last read that succeeded. A text the same, byte for byte, gives that read's document again:
// parsing the same text twice gives the same document. The file is compared with the kept text as
// it is read, so an unchanged catalogue is never copied whole. Main holds one for the run.
class DocumentCache {
  public:
    // The catalogue at path, or why it cannot be read. Only a regular file is opened: a named pipe
    // or a device in the catalogue's place would hold the reader on its read for good.
    LoadResult read(const std::string& path);

  private:
    void forget();

    std::string m_text;
    std::shared_ptr<const Document> m_document;
};

}  // namespace projector::catalogue

/*
 * Reads the file in chunks against the kept text, and hands back the kept document when all of it
 * matches; otherwise the new text is gathered and parsed. Text and document are replaced or
 * dropped together, so a match of the one vouches for the other. A failed open or read drops both.
 */
#include "projector/catalogue/DocumentCache.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace projector::catalogue {

void DocumentCache::forget() {
    m_text.clear();
    m_document.reset();
}

LoadResult DocumentCache::read(const std::string& path) {
    std::error_code statusError;
    const auto status = std::filesystem::status(path, statusError);
    // An absent path passes on, so that Document::load words the reason; a refusal here leaves the
    // kept pair.
    if (!statusError && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
        !std::filesystem::is_directory(status)) {
        LoadResult refused;
        refused.message = "is not a regular file";
        return refused;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        forget();
        return Document::load(path);  // says why it is not read
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
    bool same = m_document != nullptr;
    std::size_t matched = 0;
    std::string text;  // the text read, once it differs from the kept one
    char chunk[65536];
    for (std::size_t got; in != nullptr && (got = std::fread(chunk, 1, sizeof chunk, in.get())) > 0;) {
        if (same && matched + got <= m_text.size() && std::memcmp(m_text.data() + matched, chunk, got) == 0) {
            matched += got;
            continue;
        }
        // Matching bytes were only counted: with 100000 kept and a change at byte 70000, the first
        // 65536 are copied from m_text, the rest from the file.
        if (same) {
            same = false;
            text = m_text.substr(0, matched);
        }
        text.append(chunk, got);
    }
    if (in == nullptr || std::ferror(in.get()) != 0) {
        forget();
        return Document::load(path);  // says why it cannot be read
    }
    // A truncated file matches in every chunk too, so the length decides.
    if (same && matched == m_text.size()) {
        LoadResult kept;
        kept.document = m_document;
        return kept;
    }
    if (same) {
        text = m_text.substr(0, matched);  // the file is shorter now
    }
    LoadResult result = Document::parse(text);
    if (result.ok()) {
        m_text = std::move(text);
        m_document = result.document;
    } else {
        forget();
    }
    return result;
}

}  // namespace projector::catalogue

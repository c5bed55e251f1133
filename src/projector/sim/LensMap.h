#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "projector/sim/CLens.h"

namespace projector::sim {

// The lenses of a model by catalogue id, in id order. The screens ask the model for a lens a dozen
// times for every row they show, on every change of an input, so a look-up reads a table rather
// than walking the tree: ids that run close together (the catalogue numbers a model's lenses from
// 1) are looked up directly, others by a search of the sorted ids. The table is made again whenever
// a lens is added or the lenses are cleared, and for a copy; a lens's figures may be changed in
// place.
class LensMap {
  public:
    using Map = std::map<int, CLens>;

    LensMap() = default;
    LensMap(const LensMap& other) : m_lenses(other.m_lenses) { reindex(); }
    LensMap& operator=(const LensMap& other) {
        if (this != &other) {
            m_lenses = other.m_lenses;
            reindex();
        }
        return *this;
    }
    // A moved map keeps its nodes, so the table stays true.
    LensMap(LensMap&&) noexcept = default;
    LensMap& operator=(LensMap&&) noexcept = default;
    ~LensMap() = default;

    CLens& at(int id) { return m_lenses.at(id); }
    const CLens& at(int id) const { return m_lenses.at(id); }
    std::size_t size() const { return m_lenses.size(); }
    bool empty() const { return m_lenses.empty(); }
    Map::iterator begin() { return m_lenses.begin(); }
    Map::iterator end() { return m_lenses.end(); }
    Map::const_iterator begin() const { return m_lenses.begin(); }
    Map::const_iterator end() const { return m_lenses.end(); }
    Map::const_iterator find(int id) const { return m_lenses.find(id); }
    std::size_t count(int id) const { return lens(id) != nullptr ? 1 : 0; }

    void insert_or_assign(int id, CLens&& lens) {
        m_lenses.insert_or_assign(id, std::move(lens));
        reindex();
    }
    void clear() {
        m_lenses.clear();
        reindex();
    }

    // The lens of the id; null when there is none.
    const CLens* lens(int id) const {
        if (!m_direct.empty()) {
            // In unsigned arithmetic an id below the first wraps to a large offset.
            const auto offset =
                static_cast<std::size_t>(static_cast<unsigned int>(id) - static_cast<unsigned int>(m_first));
            return offset < m_direct.size() ? m_direct[offset] : nullptr;
        }
        const auto it = std::lower_bound(m_ids.begin(), m_ids.end(), id);
        return it != m_ids.end() && *it == id ? m_sorted[static_cast<std::size_t>(it - m_ids.begin())]
                                              : nullptr;
    }

  private:
    void reindex() {
        m_direct.clear();
        m_ids.clear();
        m_sorted.clear();
        if (m_lenses.empty()) {
            return;
        }
        m_first = m_lenses.begin()->first;
        const long long span = static_cast<long long>(m_lenses.rbegin()->first) - m_first + 1;
        if (span <= static_cast<long long>(4 * m_lenses.size() + 16)) {
            m_direct.assign(static_cast<std::size_t>(span), nullptr);
            for (const auto& [id, lens] : m_lenses) {
                m_direct[static_cast<std::size_t>(static_cast<long long>(id) - m_first)] = &lens;
            }
            return;
        }
        for (const auto& [id, lens] : m_lenses) {
            m_ids.push_back(id);
            m_sorted.push_back(&lens);
        }
    }

    Map m_lenses;
    int m_first = 0;
    std::vector<const CLens*> m_direct;  // by id less the first id; null for an id without a lens
    std::vector<int> m_ids;              // sorted, when the ids lie too far apart for the table
    std::vector<const CLens*> m_sorted;  // the lens of each of m_ids
};

}  // namespace projector::sim

#pragma once

#include <QSize>
#include <QString>
#include <QtTest/QTest>
#include <ostream>
#include <string>

#include "Main.h"

// Readable failure messages for drawing sizes.
inline void PrintTo(const QSize& size, std::ostream* os) {
    *os << size.width() << "x" << size.height();
}

namespace projector::test {

// The folder of one small fixture catalogue below tests/data/app/.
inline QString fixtureRoot(const char* name) {
    return QStringLiteral(PLANNER_TEST_DATA_DIR "/app/") + QString::fromLatin1(name);
}

// Waits until every queued catalogue read and drawing load has completed.
inline bool waitIdle(const Main& main) {
    return QTest::qWaitFor([&main] { return !main.isBusy(); }, 5000);
}

// Reads the fixture catalogue for a series, as a series button does, and waits for the read.
inline bool readCatalogue(Main& main, const std::string& series = "ZRN-10 Series") {
    main.setSelectedModelSeries(series);
    main.goToInputBasicData();
    return waitIdle(main);
}

// Ids of the entries of a list, in order.
inline std::vector<int> ids(const catalogue::EntryList& list) {
    std::vector<int> out;
    for (const auto& entry : list) {
        out.push_back(entry.id());
    }
    return out;
}

}  // namespace projector::test

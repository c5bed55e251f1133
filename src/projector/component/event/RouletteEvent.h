#pragma once

#include <QMetaType>
#include <QString>

namespace projector::component {

// What a picker reports when a row is selected: the catalogue id of the row's entry, its position in
// the list and its label. A plain value: copying it copies the type and all three fields.
class RouletteEvent {
  public:
    static inline const QString SELECTED = QStringLiteral("selected");

    RouletteEvent() = default;
    RouletteEvent(const QString& type, int id, int index, const QString& label)
        : m_type(type), m_id(id), m_index(index), m_label(label) {}

    const QString& type() const { return m_type; }
    int id() const { return m_id; }
    int index() const { return m_index; }
    const QString& label() const { return m_label; }

    bool operator==(const RouletteEvent&) const = default;

  private:
    QString m_type = SELECTED;
    int m_id = 0;
    int m_index = 0;
    QString m_label;
};

}  // namespace projector::component

Q_DECLARE_METATYPE(projector::component::RouletteEvent)

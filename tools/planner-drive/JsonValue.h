#pragma once

#include <QString>
#include <utility>
#include <variant>
#include <vector>

namespace projector::drive {

// A JSON value that keeps the order of an object's members as they were added, so the driver's
// one-line reports read in a fixed, meaningful order. Numbers are written with the planner's own
// number text; a number that is not finite is written as a string ("NaN", "Infinity").
class JsonValue {
  public:
    using Array = std::vector<JsonValue>;
    using Object = std::vector<std::pair<QString, JsonValue>>;

    JsonValue() = default;  // null
    static JsonValue boolean(bool value);
    static JsonValue number(double value);
    static JsonValue string(const QString& value);
    static JsonValue array(Array values);
    static JsonValue object(Object members);

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isString() const { return std::holds_alternative<QString>(m_value); }
    // The text of a string value; empty for every other kind.
    QString stringValue() const;
    // The member under key of an object value; null when absent or not an object.
    const JsonValue* member(const QString& key) const;
    // The members of an object value in their order; empty for every other kind.
    Object members() const;

    // Compact JSON on one line.
    QString toJson() const;

  private:
    std::variant<std::monostate, bool, double, QString, Array, Object> m_value;
};

// A text as a JSON string: in double quotes, with the escapes JSON needs.
QString jsonString(const QString& text);

}  // namespace projector::drive

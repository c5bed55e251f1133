/*
 * Builds JSON values through static factories and writes them as one line of text. The kind of a
 * value is the alternative its variant holds: the factories set it, the readers test it with
 * get_if, and toJson visits it. Arrays and objects hold further values, so toJson calls itself
 * through them down to the leaves. Reading a value as the wrong kind is no error and yields an
 * empty result or a null pointer.
 */
#include "JsonValue.h"

#include <cmath>

#include "projector/sim/NumberText.h"

namespace projector::drive {

JsonValue JsonValue::boolean(bool value) {
    JsonValue v;
    v.m_value = value;
    return v;
}

// Since this is the one place that stores a double, toJson meets finite numbers only. A value made
// from a non-finite number answers true to isString().
JsonValue JsonValue::number(double value) {
    // JSON has no not-a-number or infinity; the planner's own texts stand for them.
    if (!std::isfinite(value)) {
        return string(QString::fromStdString(sim::numberText(value)));
    }
    JsonValue v;
    v.m_value = value;
    return v;
}

JsonValue JsonValue::string(const QString& value) {
    JsonValue v;
    v.m_value = value;
    return v;
}

JsonValue JsonValue::array(Array values) {
    JsonValue v;
    v.m_value = std::move(values);
    return v;
}

JsonValue JsonValue::object(Object members) {
    JsonValue v;
    v.m_value = std::move(members);
    return v;
}

QString JsonValue::stringValue() const {
    if (const auto* s = std::get_if<QString>(&m_value)) {
        return *s;
    }
    return {};
}

// Searches in order, so with duplicate keys the first one added wins, although toJson writes them
// all. The pointer leads into this value's own storage: it must not outlive the value or an
// assignment to it.
const JsonValue* JsonValue::member(const QString& key) const {
    if (const auto* o = std::get_if<Object>(&m_value)) {
        for (const auto& [name, value] : *o) {
            if (name == key) {
                return &value;
            }
        }
    }
    return nullptr;
}

JsonValue::Object JsonValue::members() const {
    if (const auto* o = std::get_if<Object>(&m_value)) {
        return *o;
    }
    return {};
}

// Also used for object keys, so names and texts are escaped alike.
QString jsonString(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '"':
                out += QLatin1String("\\\"");
                break;
            case '\\':
                out += QLatin1String("\\\\");
                break;
            case '\n':
                out += QLatin1String("\\n");
                break;
            case '\r':
                out += QLatin1String("\\r");
                break;
            case '\t':
                out += QLatin1String("\\t");
                break;
            default:
                if (c.unicode() < 0x20) {
                    out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                } else {
                    // Characters outside the basic plane arrive as two surrogate halves, which
                    // pass through in order and stay a valid pair.
                    out += c;
                }
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString JsonValue::toJson() const {
    struct Writer {
        QString operator()(std::monostate) const { return QStringLiteral("null"); }
        QString operator()(bool b) const { return b ? QStringLiteral("true") : QStringLiteral("false"); }
        QString operator()(double d) const { return QString::fromStdString(sim::numberText(d)); }
        QString operator()(const QString& s) const { return jsonString(s); }
        QString operator()(const Array& a) const {
            QString out = QStringLiteral("[");
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (i > 0) {
                    out += QLatin1Char(',');
                }
                out += a[i].toJson();
            }
            return out + QLatin1Char(']');
        }
        QString operator()(const Object& o) const {
            QString out = QStringLiteral("{");
            for (std::size_t i = 0; i < o.size(); ++i) {
                if (i > 0) {
                    out += QLatin1Char(',');
                }
                out += jsonString(o[i].first) + QLatin1Char(':') + o[i].second.toJson();
            }
            return out + QLatin1Char('}');
        }
    };
    return std::visit(Writer{}, m_value);
}

}  // namespace projector::drive

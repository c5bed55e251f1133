#include "projector/plan/report/PlanText.h"

#include <QStringList>

namespace projector::plan {

namespace {

QString cell(QString text) {
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

void addLine(QString& out, const QStringList& cells) {
    QStringList cleaned;
    for (const QString& c : cells) {
        cleaned << cell(c);
    }
    out += cleaned.join(QLatin1Char('\t'));
    out += QLatin1Char('\n');
}

}  // namespace

QString resultListText(const std::vector<ResultSection>& sections) {
    QString out;
    addLine(out, {QStringLiteral("Section"), QStringLiteral("Item"), QStringLiteral("Value")});
    for (const ResultSection& section : sections) {
        for (const readout::ResultListRecord& row : section.rows) {
            const QString label = QString::fromStdString(row.label);
            if (const auto* text = std::get_if<std::string>(&row.data)) {
                addLine(out, {section.title, label, QString::fromStdString(*text)});
                continue;
            }
            const auto& sizes = std::get<readout::ResultListSizes>(row.data);
            addLine(out, {section.title, label + QStringLiteral(" (Diagonal)"),
                          QString::fromStdString(sizes.diagonal)});
            addLine(out,
                    {section.title, label + QStringLiteral(" (Width)"), QString::fromStdString(sizes.width)});
            addLine(out, {section.title, label + QStringLiteral(" (Height)"),
                          QString::fromStdString(sizes.height)});
        }
    }
    return out;
}

QString lensTableText(const LensTable& table) {
    QString out;
    addLine(out, table.titles);
    for (const QStringList& row : table.rows) {
        addLine(out, row);
    }
    return out;
}

}  // namespace projector::plan

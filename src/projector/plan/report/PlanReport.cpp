#include "projector/plan/report/PlanReport.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <functional>
#include <vector>

#include "Main.h"
#include "projector/drawing/ResultArea.h"
#include "projector/plan/file/PlanFile.h"
#include "projector/plan/report/ReportFigures.h"
#include "projector/theme/Theme.h"

namespace projector::plan {

namespace {

// The report is laid out in points (1/72 inch); fonts are sized in the same unit.
constexpr double marginMm = 15;
constexpr double headerHeight = 30;
constexpr double footerHeight = 22;
constexpr int bodySize = 9;
constexpr int smallSize = 8;
constexpr int sectionSize = 13;
constexpr int titleSize = 18;
constexpr double cellPad = 4;
constexpr double sectionGap = 14;
const QString productName = QStringLiteral("Projector Installation Planner");

// The painter is scaled to points, so a font's pixel size is its size in points on paper.
// Without shaping there are no ligatures, so every word reads back as typed from the PDF's text.
QFont reportFont(int size, bool bold = false) {
    QFont f = theme::font(size, bold);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

double textHeight(const QFont& font, double width, const QString& text) {
    const QFontMetricsF fm(font);
    return fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

QString isoDate(const QDate& date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("unknown");
}

// The pages of the report as blocks placed top to bottom. A block that does not fit in what is
// left of a page starts the next one, so nothing is ever cut at a page edge.
class Pages {
  public:
    using Paint = std::function<void(QPainter&, const QRectF&)>;
    struct Block {
        QRectF box;
        Paint paint;
    };

    Pages(double width, double top, double bottom) : m_width(width), m_top(top), m_bottom(bottom) {
        m_pages.emplace_back();
        m_y = m_top;
    }

    double width() const { return m_width; }
    bool fits(double height) const { return m_y + height <= m_bottom || m_y == m_top; }
    void newPage() {
        m_pages.emplace_back();
        m_y = m_top;
    }
    // Places a block; starts a new page first unless the block and `keep` more fit on this one.
    void add(double height, Paint paint, double keep = 0) {
        if (!fits(height + keep)) {
            newPage();
        }
        m_pages.back().push_back({QRectF(0, m_y, m_width, height), std::move(paint)});
        m_y += height;
    }
    void space(double height) {
        if (m_y != m_top) {
            m_y = std::min(m_y + height, m_bottom);
        }
    }
    const std::vector<std::vector<Block>>& pages() const { return m_pages; }

  private:
    double m_width;
    double m_top;
    double m_bottom;
    double m_y = 0;
    std::vector<std::vector<Block>> m_pages;
};

void drawText(QPainter& p, const QRectF& box, const QFont& font, const QColor& color, const QString& text,
              int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap) {
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, flags, text);
}

void addSectionHeading(Pages& pages, const QString& text, double keep) {
    pages.space(sectionGap);
    const QFont font = reportFont(sectionSize, true);
    const double h = textHeight(font, pages.width(), text) + 6;
    pages.add(
        h,
        [font, text](QPainter& p, const QRectF& box) {
            drawText(p, box, font, theme::ink, text);
            p.fillRect(QRectF(box.left(), box.bottom() - 2, 28, 1.5), theme::accent);
        },
        keep);
}

// A row of cells of the given widths (fractions of the page width), each text wrapped in its cell.
struct RowLook {
    QColor fill = theme::rowGrey;
    bool bold = false;
    QColor ink = theme::ink;
};

double rowHeight(const std::vector<double>& widths, const QStringList& cells, const QFont& font,
                 double total) {
    double h = 0;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        h = std::max(h,
                     textHeight(font, widths[static_cast<std::size_t>(i)] * total - 2 * cellPad, cells[i]));
    }
    return h + 2 * cellPad;
}

Pages::Paint rowPainter(std::vector<double> widths, QStringList cells, QFont font, RowLook look) {
    return [widths = std::move(widths), cells = std::move(cells), font, look](QPainter& p,
                                                                              const QRectF& box) {
        p.setPen(QPen(theme::rowOutline, 0.5));
        p.setBrush(look.fill);
        p.drawRect(box);
        double x = box.left();
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const double w = widths[static_cast<std::size_t>(i)] * box.width();
            if (i > 0) {
                p.setPen(QPen(theme::rowOutline, 0.5));
                p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
            }
            drawText(p, QRectF(x + cellPad, box.top() + cellPad, w - 2 * cellPad, box.height() - 2 * cellPad),
                     font, look.ink, cells[i]);
            x += w;
        }
    };
}

void addRow(Pages& pages, const std::vector<double>& widths, const QStringList& cells, RowLook look,
            const std::function<void()>& onNewPage = {}) {
    const QFont font = reportFont(bodySize, look.bold);
    const double h = rowHeight(widths, cells, font, pages.width());
    if (!pages.fits(h) && onNewPage) {
        pages.newPage();
        onNewPage();
    }
    pages.add(h, rowPainter(widths, cells, font, look));
}

void addInputs(Pages& pages, const std::vector<Figure>& inputs) {
    addSectionHeading(pages, QStringLiteral("Inputs"), 20);
    const std::vector<double> widths{0.45, 0.55};
    for (const Figure& f : inputs) {
        addRow(pages, widths, {f.caption, f.value}, RowLook{theme::panel});
    }
}

// The result area as the result screen draws it, painted as vectors through the painter: the drawing
// of the installation case or the option view, with the value boxes on it.
void addResultView(Pages& pages, const drawing::ResultArea& area, const QString& heading) {
    const double scale = pages.width() / drawing::ResultArea::width;
    const double h = drawing::ResultArea::height * scale;
    addSectionHeading(pages, heading, h);
    pages.add(h, [area, scale](QPainter& p, const QRectF& box) {
        p.save();
        p.translate(box.topLeft());
        p.scale(scale, scale);
        area.paint(p);
        area.paintValues(p);
        p.restore();
        p.setPen(QPen(theme::panelEdge, 0.75));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
    });
}

// The result area of the chosen lens in the named view, with the model's drawings.
drawing::ResultArea resultAreaOf(const Main& main, const QString& view, const QImage& top,
                                 const QImage& front) {
    drawing::ResultArea area;
    area.setContent(drawing::contentOf(main.readout(), main.selectedLensID()));
    area.setDrawings(top, front);
    area.setView(view);
    return area;
}

void addResultList(Pages& pages, const std::vector<ResultSection>& sections) {
    addSectionHeading(pages, QStringLiteral("Result list"), 40);
    const std::vector<double> widths{0.58, 0.42};
    const std::vector<double> sizeWidths{0.58, 0.14, 0.14, 0.14};
    for (const ResultSection& section : sections) {
        addRow(pages, {1.0}, {section.title}, RowLook{theme::accentSoft, true});
        // A section that runs over a page says on the next one whose rows follow.
        const auto continued = [&pages, &section] {
            addRow(pages, {1.0}, {section.title + QStringLiteral(" (continued)")},
                   RowLook{theme::accentSoft, true});
        };
        for (const readout::ResultListRecord& row : section.rows) {
            const QString label = QString::fromStdString(row.label);
            if (const auto* text = std::get_if<std::string>(&row.data)) {
                addRow(pages, widths, {label, QString::fromStdString(*text)}, RowLook{}, continued);
                continue;
            }
            const auto& s = std::get<readout::ResultListSizes>(row.data);
            addRow(pages, sizeWidths,
                   {label, QStringLiteral("Diagonal\n") + QString::fromStdString(s.diagonal),
                    QStringLiteral("Width\n") + QString::fromStdString(s.width),
                    QStringLiteral("Height\n") + QString::fromStdString(s.height)},
                   RowLook{}, continued);
        }
    }
}

void addDistanceTable(Pages& pages, const LensTable& table, const QString& heading) {
    addSectionHeading(pages, heading, 40);
    const std::vector<double> widths{0.34, 0.22, 0.22, 0.22};
    const auto titles = [&] { addRow(pages, widths, table.titles, RowLook{theme::accentSoft, true}); };
    titles();
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        addRow(pages, widths, table.rows[i], RowLook{table.unusable[i] ? theme::naViolet : theme::rowGrey},
               titles);
    }
}

void paintFrame(QPainter& p, const QRectF& area, const ReportDetails& d, int page, int pageCount) {
    drawText(p, QRectF(area.left(), area.top(), area.width(), headerHeight - 8), reportFont(10, true),
             theme::ink, productName, Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, QRectF(area.left(), area.top(), area.width(), headerHeight - 8), reportFont(smallSize),
             theme::inkSoft, QStringLiteral("Report of %1").arg(isoDate(d.date)),
             Qt::AlignRight | Qt::AlignVCenter);
    p.fillRect(QRectF(area.left(), area.top() + headerHeight - 7, area.width(), 0.75), theme::bandRule);
    p.fillRect(QRectF(area.left(), area.top() + headerHeight - 7.5, 28, 1.5), theme::accent);

    const QRectF foot(area.left(), area.bottom() - footerHeight + 8, area.width(), footerHeight - 8);
    p.fillRect(QRectF(area.left(), foot.top() - 4, area.width(), 0.75), theme::bandRule);
    drawText(p, foot, reportFont(smallSize), theme::inkSoft, d.planName, Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, foot, reportFont(smallSize), theme::inkSoft,
             QStringLiteral("page %1 of %2").arg(page).arg(pageCount), Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

ReportDetails detailsOf(const Main& main) {
    ReportDetails d;
    d.planName = QString::fromStdString(main.planName());
    d.notes = QString::fromStdString(main.planNotes());
    d.date = QDate::currentDate();
    d.catalogueDate =
        QFileInfo(QDir(main.dataRoot()).filePath(QStringLiteral("xml/projector.xml"))).lastModified().date();
    return d;
}

QPageSize::PageSizeId pageSizeFor(const QLocale& locale) {
    // Letter is the usual paper across North America and in a few countries that follow it.
    static const QList<QLocale::Territory> letter{
        QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,      QLocale::Chile,
        QLocale::Colombia,     QLocale::Venezuela,  QLocale::Philippines, QLocale::Guatemala,
        QLocale::CostaRica,    QLocale::PuertoRico, QLocale::Panama,      QLocale::DominicanRepublic,
        QLocale::ElSalvador,   QLocale::Honduras,   QLocale::Nicaragua,   QLocale::Bolivia,
    };
    return letter.contains(locale.territory()) ? QPageSize::Letter : QPageSize::A4;
}

void setUpPages(QPagedPaintDevice& device, const QLocale& locale) {
    device.setPageLayout(QPageLayout(QPageSize(pageSizeFor(locale)), QPageLayout::Portrait,
                                     QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                     QPageLayout::Millimeter));
}

int paintReport(const Main& main, QPagedPaintDevice& device, const ReportDetails& details) {
    const ReportFigures figures = collectFigures(main);
    const drawing::ViewChoice choice{main.isCeiling(), main.shiftFlag(), main.readout().variant(),
                                     main.selectModelType()};
    // The name of a lens outside the available list is not taken, as on the result screen.
    const bool offered = main.findAvailableLens(main.selectedLensID()) != nullptr;
    const QString resultViewName =
        drawing::resultViewOf(choice, offered ? main.selectedLensName() : std::string());

    const QRectF area(QPointF(0, 0), device.pageLayout().paintRect(QPageLayout::Point).size());
    Pages pages(area.width(), headerHeight, area.height() - footerHeight);

    const QString title =
        details.planName.isEmpty()
            ? QStringLiteral("Installation plan: %1")
                  .arg(QString::fromStdString(catalogue::shownName(main.selectedModelXML())))
            : details.planName;
    const QFont titleFont = reportFont(titleSize, true);
    pages.add(textHeight(titleFont, area.width(), title) + 4,
              [title, titleFont](QPainter& p, const QRectF& box) {
                  drawText(p, box, titleFont, theme::ink, title);
              });
    const QString meta = QStringLiteral("Report date %1    Catalogue file of %2")
                             .arg(isoDate(details.date), isoDate(details.catalogueDate));
    const QFont metaFont = reportFont(smallSize);
    pages.add(textHeight(metaFont, area.width(), meta) + 4, [meta, metaFont](QPainter& p, const QRectF& box) {
        drawText(p, box, metaFont, theme::inkSoft, meta);
    });
    if (!details.notes.isEmpty()) {
        addSectionHeading(pages, QStringLiteral("Notes"), 20);
        // Notes may be long: one block per paragraph, so they flow over pages like the tables.
        const QFont font = reportFont(bodySize);
        for (const QString& paragraph : details.notes.split(QLatin1Char('\n'))) {
            const QString text = paragraph.isEmpty() ? QStringLiteral(" ") : paragraph;
            pages.add(textHeight(font, area.width(), text), [text, font](QPainter& p, const QRectF& box) {
                drawText(p, box, font, theme::ink, text);
            });
        }
    }

    addInputs(pages, figures.inputs);
    // The drawings are decoded once for the report, as by the screen showing them.
    const QImage top = main.topImageData().image();
    const QImage front = main.frontImageData().image();
    addResultView(pages, resultAreaOf(main, resultViewName, top, front),
                  QStringLiteral("Result: %1").arg(figures.lensName));
    addResultView(pages, resultAreaOf(main, drawing::ResultArea::optionView, top, front),
                  QStringLiteral("Projector dimensions"));
    addResultList(pages, figures.resultList);
    addDistanceTable(
        pages, figures.distances,
        QStringLiteral("Projection distance of every lens at %1 inch diagonal").arg(main.screenSize()));

    QPainter painter;
    if (!painter.begin(&device)) {
        return 0;
    }
    // Points from here on, whatever the device's resolution.
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    painter.setRenderHint(QPainter::Antialiasing);
    const int count = static_cast<int>(pages.pages().size());
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            device.newPage();
        }
        paintFrame(painter, area, details, i + 1, count);
        for (const Pages::Block& block : pages.pages()[static_cast<std::size_t>(i)]) {
            block.paint(painter, block.box);
        }
    }
    painter.end();
    return count;
}

bool writeReportPdf(const Main& main, const QString& path, const ReportDetails& details, QString* error) {
    return saveFile(
        path,
        [&](QIODevice& device, QString* why) {
            // The writer writes as it paints; a write that fails shows in the device, which the
            // save checks once the writer has finished the file.
            QPdfWriter writer(&device);
            setUpPages(writer);
            writer.setCreator(productName);
            writer.setTitle(details.planName.isEmpty() ? QStringLiteral("Installation plan")
                                                       : details.planName);
            if (paintReport(main, writer, details) == 0) {
                *why = QStringLiteral("the report could not be painted");
                return false;
            }
            return true;
        },
        error);
}

}  // namespace projector::plan

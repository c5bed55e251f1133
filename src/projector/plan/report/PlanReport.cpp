#include "projector/plan/report/PlanReport.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <functional>
#include <utility>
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
constexpr int longTitleSize = 14;
constexpr double cellPad = 4;
constexpr double sectionGap = 14;
// The most of the first page's body that the notes take before they continue on the next page.
constexpr double notesShareOfFirstPage = 0.15;
// The smallest share of the page width a result drawing is set at to stay on its page.
constexpr double smallestDrawing = 0.75;
constexpr double captionGap = 5;
const QString productName = QStringLiteral("Projector Installation Planner");

// The painter is scaled to points, so a font's pixel size is its size in points on paper.
// Without shaping there are no ligatures, so every word reads back as typed from the PDF's text.
QFont reportFont(int size, bool bold = false) {
    QFont f = theme::font(size, bold);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// Text is wrapped at word boundaries, and inside a word that is wider than its box, so that no name
// or word ever runs over a margin or out of its cell.
QTextOption wrapping() {
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// A line break of the text starts a new line of the layout.
QString withLineSeparators(QString text) {
    return text.replace(QLatin1Char('\n'), QChar::LineSeparator);
}

// Lays the text out in lines of the width, top to bottom; returns the height of the lines.
double layOut(QTextLayout& layout, double width) {
    layout.setTextOption(wrapping());
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

double textHeight(const QFont& font, double width, const QString& text) {
    QTextLayout layout(withLineSeparators(text), font);
    return layOut(layout, width);
}

// The lines the text takes in the width, each as the part of the text it shows.
QStringList wrappedLines(const QFont& font, double width, const QString& text) {
    QTextLayout layout(text, font);
    layOut(layout, width);
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines << text.mid(line.textStart(), line.textLength());
    }
    return lines;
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
        // What waits for the next page comes first on it (and may itself run over more pages).
        if (m_atNextPage) {
            const std::function<void()> waiting = std::exchange(m_atNextPage, {});
            waiting();
        }
    }
    // Places what `add` gives first on the next page, or on a page of its own at the end.
    void atNextPage(std::function<void()> add) { m_atNextPage = std::move(add); }
    void finish() {
        if (m_atNextPage) {
            newPage();
        }
    }
    double height() const { return m_bottom - m_top; }
    double remaining() const { return m_bottom - m_y; }
    // Places a block; starts a new page first unless the block and `keep` more fit on this one.
    void add(double height, Paint paint, double keep = 0) {
        if (!fits(height + keep)) {
            newPage();
            // What waited for this page may have filled it.
            if (!fits(height + keep)) {
                newPage();
            }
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
    std::function<void()> m_atNextPage;
};

// Draws the text wrapped in the box, from its top left.
void drawText(QPainter& p, const QRectF& box, const QFont& font, const QColor& color, const QString& text) {
    QTextLayout layout(withLineSeparators(text), font);
    layOut(layout, box.width());
    p.setPen(color);
    layout.draw(&p, box.topLeft());
}

// Draws one line of text in the box, cut short with an ellipsis where it would not fit.
void drawLine(QPainter& p, const QRectF& box, const QFont& font, const QColor& color, const QString& text,
              Qt::Alignment align) {
    p.setFont(font);
    p.setPen(color);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
    p.drawText(box, static_cast<int>(align | Qt::TextSingleLine), shown);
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
    // Two figures a row, read left to right, so that the inputs leave room on the first page for the
    // result drawing.
    const std::vector<double> widths{0.2, 0.3, 0.2, 0.3};
    for (std::size_t i = 0; i < inputs.size(); i += 2) {
        QStringList cells{inputs[i].caption, inputs[i].value};
        if (i + 1 < inputs.size()) {
            cells << inputs[i + 1].caption << inputs[i + 1].value;
        } else {
            cells << QString() << QString();
        }
        addRow(pages, widths, cells, RowLook{theme::panel});
    }
}

// The result area as the result screen draws it, painted as vectors through the painter: the drawing
// of the installation case or the option view, with the value boxes on it.
// `caption`, where given, stands under the drawing, on the same page.
void addResultView(Pages& pages, const drawing::ResultArea& area, const QString& heading,
                   const QString& caption = {}) {
    const double fullScale = pages.width() / drawing::ResultArea::width;
    // Where the page has a little less room than the whole width takes, the drawing is set a little
    // smaller (down to smallestDrawing of the width) rather than moved to the next page.
    const QFont headingFont = reportFont(sectionSize, true);
    const QFont captionFont = reportFont(bodySize);
    const double captionHeight =
        caption.isEmpty() ? 0 : textHeight(captionFont, pages.width(), caption) + captionGap;
    const double room =
        pages.remaining() - sectionGap - textHeight(headingFont, pages.width(), heading) - 6 - captionHeight;
    const double fitScale = room / drawing::ResultArea::height;
    const double scale =
        fitScale < fullScale && fitScale >= smallestDrawing * fullScale ? fitScale : fullScale;
    const double h = drawing::ResultArea::height * scale;
    addSectionHeading(pages, heading, h + captionHeight);
    pages.add(h + captionHeight, [area, scale, h, caption, captionFont](QPainter& p, const QRectF& box) {
        const QRectF frame(box.left() + (box.width() - drawing::ResultArea::width * scale) / 2, box.top(),
                           drawing::ResultArea::width * scale, h);
        p.save();
        p.translate(frame.topLeft());
        p.scale(scale, scale);
        area.paint(p);
        area.paintValues(p);
        p.restore();
        p.setPen(QPen(theme::panelEdge, 0.75));
        p.setBrush(Qt::NoBrush);
        p.drawRect(frame);
        if (!caption.isEmpty()) {
            drawText(p, QRectF(box.left(), frame.bottom() + captionGap, box.width(), box.bottom()),
                     captionFont, theme::ink, caption);
        }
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

// A lens table under a heading, its column titles repeated on every page it runs over, the rows the
// screen shades shaded alike.
void addLensTable(Pages& pages, const LensTable& table, const QString& heading) {
    addSectionHeading(pages, heading, 40);
    const std::vector<double> widths{0.34, 0.22, 0.22, 0.22};
    QStringList titles;
    for (qsizetype i = 0; i < table.titles.size(); ++i) {
        titles << table.titleWithUnit(i);
    }
    const auto addTitles = [&] { addRow(pages, widths, titles, RowLook{theme::accentSoft, true}); };
    addTitles();
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        addRow(pages, widths, table.rows[i], RowLook{table.unusable[i] ? theme::naViolet : theme::rowGrey},
               addTitles);
    }
}

void paintFrame(QPainter& p, const QRectF& area, const ReportDetails& d, int page, int pageCount) {
    const QRectF head(area.left(), area.top(), area.width(), headerHeight - 8);
    const QFont small = reportFont(smallSize);
    const QString date = QStringLiteral("Report of %1").arg(isoDate(d.date));
    drawLine(p, head, small, theme::inkSoft, date, Qt::AlignRight | Qt::AlignVCenter);
    drawLine(p, head.adjusted(0, 0, -(QFontMetricsF(small).horizontalAdvance(date) + 12), 0),
             reportFont(10, true), theme::ink, productName, Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(QRectF(area.left(), area.top() + headerHeight - 7, area.width(), 0.75), theme::bandRule);
    p.fillRect(QRectF(area.left(), area.top() + headerHeight - 7.5, 28, 1.5), theme::accent);

    const QRectF foot(area.left(), area.bottom() - footerHeight + 8, area.width(), footerHeight - 8);
    p.fillRect(QRectF(area.left(), foot.top() - 4, area.width(), 0.75), theme::bandRule);
    // The page number always shows; a long plan name gives way to it.
    const QString number = QStringLiteral("page %1 of %2").arg(page).arg(pageCount);
    drawLine(p, foot, small, theme::inkSoft, number, Qt::AlignRight | Qt::AlignVCenter);
    QString name = d.planName;
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    drawLine(p, foot.adjusted(0, 0, -(QFontMetricsF(small).horizontalAdvance(number) + 12), 0), small,
             theme::inkSoft, name, Qt::AlignLeft | Qt::AlignVCenter);
}

// Lines of body text, one block each, so that a page may end between any two of them.
void addLines(Pages& pages, const QStringList& lines, const QFont& font, const QColor& color) {
    const double h = QFontMetricsF(font).lineSpacing();
    for (const QString& line : lines) {
        pages.add(
            h, [line, font, color](QPainter& p, const QRectF& box) { drawText(p, box, font, color, line); });
    }
}

void addParagraph(Pages& pages, const QString& text, const QColor& color = theme::ink) {
    const QFont font = reportFont(bodySize);
    addLines(pages, wrappedLines(font, pages.width(), text), font, color);
}

// The notes take at most a share of the first page, so that the inputs and the result drawing still
// begin there; what does not fit continues at the top of the next page.
void addNotes(Pages& pages, const QString& notes) {
    const QFont font = reportFont(bodySize);
    QStringList lines;
    for (const QString& paragraph : notes.split(QLatin1Char('\n'))) {
        const QStringList wrapped = wrappedLines(font, pages.width(), paragraph);
        lines << (wrapped.isEmpty() ? QStringList{QString()} : wrapped);
    }
    const double lineHeight = QFontMetricsF(font).lineSpacing();
    addSectionHeading(pages, QStringLiteral("Notes"), lineHeight);
    const auto fitting = static_cast<qsizetype>(notesShareOfFirstPage * pages.height() / lineHeight);
    if (lines.size() <= std::max<qsizetype>(fitting, 1)) {
        addLines(pages, lines, font, theme::ink);
        return;
    }
    // The last line of the share says where the rest is.
    const qsizetype first = std::max<qsizetype>(fitting - 1, 1);
    addLines(pages, lines.mid(0, first), font, theme::ink);
    addLines(pages, {QStringLiteral("The notes continue on the next page.")}, font, theme::inkSoft);
    const QStringList rest = lines.mid(first);
    pages.atNextPage([&pages, rest, font, lineHeight] {
        addSectionHeading(pages, QStringLiteral("Notes (continued)"), lineHeight);
        addLines(pages, rest, font, theme::ink);
    });
}

// The notes the distance and result screens show for the model and lens.
void addNotices(Pages& pages, const QStringList& notices) {
    if (notices.isEmpty()) {
        return;
    }
    addSectionHeading(pages, QStringLiteral("Notes on the model and lens"), 12);
    for (const QString& notice : notices) {
        addParagraph(pages, notice);
    }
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
    // A long name is set smaller rather than take the room of the inputs and the drawing.
    QFont titleFont = reportFont(titleSize, true);
    if (textHeight(titleFont, area.width(), title) > 2.5 * QFontMetricsF(titleFont).lineSpacing()) {
        titleFont = reportFont(longTitleSize, true);
    }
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
        addNotes(pages, details.notes);
    }

    addInputs(pages, figures.inputs);
    // The drawings are decoded once for the report, as by the screen showing them.
    const QImage top = main.topImageData().image();
    const QImage front = main.frontImageData().image();
    addResultView(
        pages, resultAreaOf(main, resultViewName, top, front),
        QStringLiteral("Result: %1").arg(figures.lensName),
        figures.shiftLimit.isEmpty() ? QString() : QStringLiteral("Lens shift: ") + figures.shiftLimit);
    addNotices(pages, figures.notices);
    addResultView(pages, resultAreaOf(main, drawing::ResultArea::optionView, top, front),
                  QStringLiteral("Projector dimensions"));
    addResultList(pages, figures.resultList);
    if (figures.fixedPosition) {
        const FixedPositionFigures& fixed = *figures.fixedPosition;
        addLensTable(
            pages, fixed.table,
            QStringLiteral("%1: %2 %3").arg(fixed.direction, fixed.position.caption, fixed.position.value));
    }
    addLensTable(pages, figures.distances,
                 QStringLiteral("Projection distance of every lens at %1").arg(screenSizeText(main)));
    pages.finish();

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

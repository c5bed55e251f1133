#include "projector/shell/AboutView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include "ProductInfo.h"
#include "projector/shell/ActionButton.h"
#include "projector/shell/AppIcon.h"
#include "projector/shell/TextArea.h"
#include "projector/theme/Theme.h"

namespace projector::shell {

namespace {
constexpr int margin = 24;
constexpr int top = 72;
constexpr int panelHeight = 344;
constexpr int factsWidth = 376;
constexpr int gap = 16;
constexpr int iconSize = 64;
constexpr int factsTop = 180;    // the first fact's caption
// Rows 0, 1 and 2 put their captions at y = 180, 252 and 324.
constexpr int factSpacing = 72;  // from one fact's caption to the next
constexpr int factInset = 20;    // text inside the facts panel

// QRect::right() is left + width - 1, here 24 + 376 - 1 = 399, which is why the code below adds 1
// to it to get the first pixel beyond the panel.
const QRect factsPanel(margin, top, factsWidth, panelHeight);

// Returns HTML in either case: when the file cannot be opened, a short message stands in, so the
// caller needs no error path.
QString readNotices(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral(
            "<p style=\"font-size:18px; font-weight:bold\">Third-party notices</p>"
            "<p style=\"font-size:15px\">The notices are missing from this installation.</p>");
    }
    // The notices are written for a browser; their page style (a grey page, wide margins, loose
    // lines) is dropped so they read like the rest of the planner in its text panel.
    static const QRegularExpression pageStyle(
        QStringLiteral("<style[^>]*>.*</style>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return QString::fromUtf8(file.readAll()).remove(pageStyle);
}

// Headings in the planner's type scale: the heading size for the title, body size for sections.
void setHeadingType(QTextDocument* document) {
    // Walks the document block by block, since the heading level is stored in each block's format;
    // level 0 marks ordinary text, which keeps its type.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0) {
            continue;
        }
        QTextCursor cursor(block);
        // The whole heading has to be selected, because setCharFormat changes only the selected
        // text. The format read back is that of the character before the cursor, so the heading's
        // last character supplies the properties that are kept, such as its colour.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        // The heading's own point size would win over a pixel size, so the format is replaced.
        QTextCharFormat format = cursor.charFormat();
        format.clearProperty(QTextFormat::FontPointSize);
        format.clearProperty(QTextFormat::FontSizeAdjustment);
        format.setFont(theme::font(level == 1 ? theme::headingSize : theme::bodySize + 1, true));
        cursor.setCharFormat(format);
    }
}

void setInk(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::Base, theme::panel);
    widget->setPalette(palette);
}
// The data folder: a read-only line whose path can be selected and copied. Qt selects a line's
// whole text when the focus comes by Tab, as it does when the view opens on it; a field that is only
// read keeps its text unselected until the person selects it.
class ReadOnlyLine : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void focusInEvent(QFocusEvent* event) override {
        const bool selected = hasSelectedText();
        QLineEdit::focusInEvent(event);
        if (!selected && hasSelectedText()) {
            deselect();
            setCursorPosition(0);
        }
    }
};

}  // namespace

AboutView::AboutView(const QString& dataRoot, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("about"));
    setFixedSize(theme::windowWidth, theme::windowHeight);

    const int textLeft = factsPanel.left() + factInset;
    const int textWidth = factsPanel.width() - 2 * factInset;
    auto* name = new QLabel(QString::fromLatin1(product::displayName), this);
    name->setObjectName(QStringLiteral("productName"));
    name->setFont(theme::font(theme::headingSize, true));
    name->setWordWrap(true);
    setInk(name, theme::ink);
    const int nameLeft = textLeft + iconSize + gap;
    name->setGeometry(nameLeft, top + 20, factsPanel.right() - factInset - nameLeft, iconSize);

    addFact(QStringLiteral("Version"), QStringLiteral("version"), QString::fromLatin1(product::version), 0);
    addFact(QStringLiteral("Catalogue date (xml/projector.xml)"), QStringLiteral("catalogueDate"),
            catalogueDate(dataRoot), 1);

    // A path may be longer than the panel is wide: a read-only line scrolls, and the whole path can
    // be selected and copied.
    addCaption(QStringLiteral("Data folder"), 2);
    auto* folder = new ReadOnlyLine(QDir::toNativeSeparators(QDir(dataRoot).absolutePath()), this);
    folder->setObjectName(QStringLiteral("dataFolder"));
    folder->setAccessibleName(QStringLiteral("Data folder"));
    folder->setReadOnly(true);
    folder->setFrame(false);
    folder->setFont(theme::font(theme::bodySize, true));
    folder->setCursorPosition(0);
    setInk(folder, theme::ink);
    folder->setGeometry(textLeft - 1, factsTop + 2 * factSpacing + 18, textWidth, 26);

    auto* notices = createTextArea(this);
    notices->setObjectName(QStringLiteral("notices"));
    nameTextArea(notices, QStringLiteral("Third-party notices"));
    notices->setGeometry(factsPanel.right() + 1 + gap, top,
                         theme::windowWidth - margin - (factsPanel.right() + 1 + gap), panelHeight);
    setTextAreaHtml(notices, readNotices(QDir(dataRoot).filePath(QStringLiteral("text/notices.html"))));
    setHeadingType(notices->document());

    auto* back = new ActionButton(QStringLiteral("Back"), ActionButton::Kind::Secondary,
                                  ActionButton::Arrow::Backward, this);
    back->setObjectName(QStringLiteral("aboutBack"));
    back->move(16, 432);
    connect(back, &QAbstractButton::clicked, this, &AboutView::closed);
}

// The date is the file system's modification time, not anything read from the XML, so copying or
// touching the file can change it. A folder of that name counts as no catalogue.
QString AboutView::catalogueDate(const QString& dataRoot) {
    const QFileInfo catalogue(QDir(dataRoot).filePath(QStringLiteral("xml/projector.xml")));
    if (!catalogue.isFile()) {
        return QStringLiteral("no catalogue found");
    }
    return catalogue.lastModified().date().toString(Qt::ISODate);
}

void AboutView::addCaption(const QString& caption, int row) {
    auto* label = new QLabel(caption, this);
    label->setFont(theme::font(theme::smallSize));
    setInk(label, theme::inkSoft);
    label->setGeometry(factsPanel.left() + factInset, factsTop + row * factSpacing,
                       factsPanel.width() - 2 * factInset, 16);
}

void AboutView::addFact(const QString& caption, const QString& objectName, const QString& text, int row) {
    addCaption(caption, row);
    auto* value = new QLabel(text, this);
    value->setObjectName(objectName);
    value->setFont(theme::font(theme::bodySize, true));
    // Lets the value be marked with the mouse and copied, for instance into a support request.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setInk(value, theme::ink);
    value->setGeometry(factsPanel.left() + factInset, factsTop + row * factSpacing + 18,
                       factsPanel.width() - 2 * factInset, 26);
}

// A widget paints before its children, so the panel lies behind the labels and the data folder
// line.
void AboutView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme::panelEdge, 1.0));
    p.setBrush(theme::panel);
    // The half-pixel inset puts the one-pixel outline on pixel centres, from 24.5 to 399.5 across,
    // so its straight edges stay sharp under antialiasing.
    p.drawRoundedRect(QRectF(factsPanel).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

    // Drawn at the same top + 20 as the name label, so the two offsets must change together. A
    // missing drawing gives a null pixmap, and only the icon's place stays empty.
    const QPixmap icon = appIconPixmap(iconSize, devicePixelRatioF());
    p.drawPixmap(factsPanel.left() + factInset, top + 20, icon);

    // Thin rules between the facts, as the result list divides its rows.
    p.setPen(QPen(theme::panelEdge, 1.0));
    for (int i = 0; i < 3; ++i) {
        // Gives y = 167.5, 239.5 and 311.5, each 12.5 above a caption; the half keeps the thin
        // line on a single pixel row.
        const qreal y = factsTop - 12.5 + i * factSpacing;
        p.drawLine(QPointF(factsPanel.left() + factInset, y), QPointF(factsPanel.right() - factInset, y));
    }
}

}  // namespace projector::shell

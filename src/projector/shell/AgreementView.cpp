#include "projector/shell/AgreementView.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include "projector/shell/ActionButton.h"
#include "projector/ui/Theme.h"

namespace projector::ui {

namespace {
constexpr int textLeft = 24;
constexpr int textTop = 72;
constexpr int textWidth = 806;
constexpr int textHeight = 344;

struct AgreementText {
    QString html;
    bool supplied = false;  // the product's own agreement, which always runs longer than the area
};

AgreementText readAgreement(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Without the file the view still says what it is; Agree and Cancel keep working.
        return {QStringLiteral(
                    "<p style=\"font-size:24px; font-weight:bold\">End-User License Agreement</p>"
                    "<p style=\"font-size:15px\">The agreement text is missing from this installation.</p>"),
                false};
    }
    return {QString::fromUtf8(file.readAll()), true};
}

// Paragraphs are set apart by exactly one empty line of body text, whatever margins the supplied
// text carries, so a heading sits as far from its section as one section from the next.
void separateParagraphs(QTextDocument* document) {
    const qreal emptyLine = QFontMetricsF(theme::font(theme::bodySize)).lineSpacing();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(0);
        format.setBottomMargin(block.next().isValid() ? emptyLine : 0);
        QTextCursor(block).setBlockFormat(format);
    }
}

QString textAreaStyle() {
    return QStringLiteral(
               "QTextBrowser { background: %1; color: %2; border: 1px solid %3; border-radius: 8px;"
               " padding: 12px 8px 12px 18px; }"
               "QScrollBar:vertical { background: transparent; width: 10px; margin: 8px 2px 8px 0; }"
               "QScrollBar::handle:vertical { background: %4; border-radius: 4px; min-height: 32px; }"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
        .arg(theme::panel.name(), theme::ink.name(), theme::panelEdge.name(), theme::rowOutline.name());
}
}  // namespace

AgreementView::AgreementView(const QString& dataRoot, QWidget* parent)
    : QWidget(parent), m_textFolder(QDir(dataRoot).filePath(QStringLiteral("text"))) {
    setObjectName(QStringLiteral("agreement"));
    setFixedSize(theme::windowWidth, theme::windowHeight);

    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("txtAgreement"));
    m_text->setGeometry(textLeft, textTop, textWidth, textHeight);
    m_text->setStyleSheet(textAreaStyle());
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Link, theme::accent);
    m_text->setPalette(palette);
    m_text->setFont(theme::font(theme::bodySize));
    m_text->setOpenLinks(false);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const AgreementText agreement =
        readAgreement(QDir(m_textFolder).filePath(QStringLiteral("agreement.html")));
    // The supplied agreement scrolls in any case. With its scroll bar there from the start, the text
    // is laid out once, at the width it is shown at, instead of once across the whole area and
    // again when the scroll bar appears.
    if (agreement.supplied) {
        m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    m_text->document()->setDefaultFont(theme::font(theme::bodySize));
    m_text->document()->setDocumentMargin(6);
    m_text->setHtml(agreement.html);
    separateParagraphs(m_text->document());
    connect(m_text, &QTextBrowser::anchorClicked, this, &AgreementView::openLink);

    auto* cancel = new ActionButton(QStringLiteral("Cancel"), ActionButton::Kind::Secondary,
                                    ActionButton::Arrow::None, this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->move(16, 432);
    connect(cancel, &QAbstractButton::clicked, this, &AgreementView::cancelled);

    auto* agree = new ActionButton(QStringLiteral("Agree"), ActionButton::Kind::Primary,
                                   ActionButton::Arrow::None, this);
    agree->setObjectName(QStringLiteral("agreeButton"));
    agree->move(718, 432);
    connect(agree, &QAbstractButton::clicked, this, &AgreementView::agreed);
}

QUrl AgreementView::resolveLink(const QUrl& link) const {
    if (link.isRelative()) {
        return QUrl::fromLocalFile(QDir(m_textFolder).filePath(link.path()));
    }
    return link;
}

void AgreementView::openLink(const QUrl& link) {
    const QUrl target = resolveLink(link);
    // Only documents and web pages leave the planner; anything else in the text is ignored.
    const QString scheme = target.scheme();
    if (scheme == QLatin1String("file") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("http")) {
        QDesktopServices::openUrl(target);
    }
}

}  // namespace projector::ui

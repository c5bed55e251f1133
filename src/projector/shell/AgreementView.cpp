#include "projector/shell/AgreementView.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTextBrowser>

#include "projector/shell/ActionButton.h"
#include "projector/shell/TextArea.h"
#include "projector/theme/Theme.h"

namespace projector::shell {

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

}  // namespace

AgreementView::AgreementView(const QString& dataRoot, QWidget* parent)
    : QWidget(parent), m_textFolder(QDir(dataRoot).filePath(QStringLiteral("text"))) {
    setObjectName(QStringLiteral("agreement"));
    setFixedSize(theme::windowWidth, theme::windowHeight);

    m_text = createTextArea(this);
    m_text->setObjectName(QStringLiteral("txtAgreement"));
    nameTextArea(m_text, QStringLiteral("End-User License Agreement"));
    m_text->setGeometry(textLeft, textTop, textWidth, textHeight);
    const AgreementText agreement =
        readAgreement(QDir(m_textFolder).filePath(QStringLiteral("agreement.html")));
    // The supplied agreement scrolls in any case. With its scroll bar there from the start, the text
    // is laid out once, at the width it is shown at, instead of once across the whole area and
    // again when the scroll bar appears.
    if (agreement.supplied) {
        m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    setTextAreaHtml(m_text, agreement.html);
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

}  // namespace projector::shell

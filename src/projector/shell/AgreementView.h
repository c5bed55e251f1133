#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace projector::shell {

class ActionButton;

// The first view at start-up: the end-user agreement in a scrolling rich-text area `txtAgreement`,
// read from text/agreement.html of the data folder, with Agree (`agreeButton`) and Cancel
// (`cancelButton`). A link in the text (the notices of the libraries and fonts) opens in the
// system's browser, resolved against the text folder.
class AgreementView : public QWidget {
    Q_OBJECT

  public:
    explicit AgreementView(const QString& dataRoot, QWidget* parent = nullptr);

    // Where a link of the agreement leads: relative links point into the data's text folder.
    QUrl resolveLink(const QUrl& link) const;

  signals:
    void agreed();
    void cancelled();

  private:
    void openLink(const QUrl& link);

    QString m_textFolder;
    QTextBrowser* m_text = nullptr;
};

}  // namespace projector::shell

// The components of the idle window: the result panel, the look-up boxes,
// the comment box, the lexicon labels and the Output box.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "app/components.h"
#include "app/tform1.h"
#include "app/welcome_text.h"

namespace vokabo {

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, int x, int y, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    l->resize(std::max(l->sizeHint().width(), 20), 15);
    return l;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& g, const QString& text) {
    return makeComponent<QLineEdit>(parent, QString::fromLatin1(name), g, text);
}

} // namespace

void TForm1::buildIdleWindow() {
    panelAlt1_ = new QFrame(client_);
    panelAlt1_->setObjectName(QStringLiteral("PanelAlt1"));
    panelAlt1_->setFrameShape(QFrame::Panel);
    panelAlt1_->setFrameShadow(QFrame::Raised);
    panelAlt1_->setGeometry(1, 0, 215, 102);
    for (int i = 0; i < 3; ++i) {
        QString name = QStringLiteral("EditPAlt%1").arg(i + 1);
        const int tops[] = {15, 40, 64};
        editPAlt_[i] = makeEdit(panelAlt1_, name.toLatin1().constData(),
                                QRect(15, tops[i], 200, 24), QStringLiteral("Utordruta"));
    }
    labelPAlt1_ = makeLabel(panelAlt1_, "LabelPAlt1", 15, 1, QString());
    labelPAlt1_->hide();
    labelPAlt2_ = makeLabel(panelAlt1_, "LabelPAlt2", 15, 88, QString());

    edit1_ = makeEdit(client_, "Edit1", QRect(1, 104, 99, 24), QStringLiteral("Inordruta"));
    edit2_ = makeEdit(client_, "Edit2", QRect(104, 104, 104, 24), QStringLiteral("Uppslagsord"));

    synEdit3_ = new QPlainTextEdit(client_);
    synEdit3_->setObjectName(QStringLiteral("SynEdit3"));
    synEdit3_->setGeometry(240, 1, 530, 96);
    synEdit3_->setPlainText(QStringLiteral("Kommentarer"));
    synEdit3_->setLineWrapMode(QPlainTextEdit::NoWrap);

    label1_ = makeLabel(client_, "Label1", 240, 98, QString());
    label2_ = makeLabel(client_, "Label2", 280, 98, QString());
    label13_ = makeLabel(client_, "Label13", 240, 112, QString());
    label14_ = makeLabel(client_, "Label14", 280, 112, QString());
    label15_ = makeLabel(client_, "Label15", 600, 98, QStringLiteral("VokaboTrans2Qvaolett.htm"));
    label22_ = makeLabel(client_, "Label22", 600, 114, QString());

    synEdit2_ = new OutputBox(client_);
    synEdit2_->setObjectName(QStringLiteral("SynEdit2"));
    synEdit2_->setGeometry(0, 129, 950, 320);
    synEdit2_->setLines(welcomeText());
    synEdit2_->setErrorSink([this](const std::exception& e) { showError(e); });
}

} // namespace vokabo

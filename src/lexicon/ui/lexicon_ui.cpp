#include "lexicon/ui/lexicon_ui.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/tform1.h"

namespace vokabo {

namespace {

template <class W> W* child(QWidget* parent, const char* name, const QRect& g) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(g);
    return w;
}

// A lexicon choice panel with the boxes start-up fills in.
void lexiconPanel(TForm1& f, const char* panel, const char* prefix, const char* edit, int top) {
    QFrame* p = f.addPanel(QString::fromLatin1(panel), QRect(240, top, 560, 129));
    const QString pre = QString::fromLatin1(prefix);
    child<QLabel>(p, (pre + "1").toLatin1().constData(), QRect(6, 4, 540, 16));
    child<QLabel>(p, (pre + "2").toLatin1().constData(), QRect(6, 30, 80, 16));
    child<QLineEdit>(p, edit, QRect(90, 26, 460, 24));
    child<QLabel>(p, (pre + "3").toLatin1().constData(), QRect(6, 100, 540, 16));
}

} // namespace

void buildLexiconUi(TForm1& f) {
    lexiconPanel(f, "PanelLex1", "LabelPLex", "EditPLex1", 0);
    lexiconPanel(f, "PanelLex2", "LabelP2Lex", "EditP2Lex1", 0);
    f.addPanel(QStringLiteral("PanelTab1"), QRect(528, -1, 360, 104));
    child<QLineEdit>(f.client(), "Edit2a", QRect(280, 88, 400, 22))->hide();
    child<QLineEdit>(f.client(), "Edit14a", QRect(280, 102, 400, 22))->hide();

    f.addPanel(QStringLiteral("PanelTrans1"), QRect(854, 470, 290, 150));
    auto* fras = child<QLineEdit>(f.client(), "EditFras2", QRect(304, 80, 160, 24));
    fras->setStyleSheet(QStringLiteral("background: yellow"));
    fras->hide();
    child<QPlainTextEdit>(f.client(), "SynEdit6", QRect(819, 10, 150, 150))->hide();
    auto* find = child<QPushButton>(f.client(), "ButtonFindList", QRect(620, 110, 120, 24));
    find->setText(QStringLiteral("Sök i Ordlista"));
    find->hide();
    auto* perm = child<QLabel>(f.client(), "LabelPermFras", QRect(856, 10, 16, 119));
    perm->setStyleSheet(QStringLiteral("background: red"));
    perm->hide();
    auto* visa = child<QPushButton>(f.client(), "VisaLex1", QRect(600, 98, 110, 24));
    visa->setText(QStringLiteral("Visa lexikon"));
    visa->hide();
    child<QLineEdit>(f.client(), "EditCom1", QRect(240, 1, 530, 24))->hide();
}

} // namespace vokabo

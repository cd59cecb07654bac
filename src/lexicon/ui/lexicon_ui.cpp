#include "lexicon/ui/lexicon_ui.h"

#include <QColor>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

#include "app/tform1.h"
#include "lexicon/colour_codes.h"
#include "lexicon/ui/qt_output_editor.h"

namespace vokabo {

QColor toQColor(Colour c) {
    if (isSystemColour(c)) {
        switch (c & 0xFF) {
        case 0x05: return QPalette().color(QPalette::Base);   // window
        case 0x0F: return QPalette().color(QPalette::Button); // button face
        case 0x1B: return QColor(0xD7, 0xE4, 0xF2);           // inactive caption gradient
        default: return QPalette().color(QPalette::Window);
        }
    }
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

namespace {

void setColours(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    if (p.color(role) == c) return;
    p.setColor(role, c);
    w->setPalette(p);
}

} // namespace

LexiconUi::LexiconUi(TForm1& form) : QObject(&form), f_(form) {
    setObjectName(QStringLiteral("lexiconUi"));
    editor_ = std::make_unique<QtOutputEditor>(form);
    lookup_ = std::make_unique<Lookup>(f_.lex, st, view, f_.code, paths_);
    input_ = std::make_unique<LookupInput>(*lookup_, *editor_, paths_);
    buildPanels();

    // Edit1: whatever changes it, typing into it too, runs the look-up.
    connect(f_.Edit1(), &QLineEdit::textChanged, this, f_.guard([this] { Edit1Change(); }));
    for (int k = 1; k <= 3; ++k) {
        QLineEdit* b = f_.EditPAlt(k);
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
    f_.PanelAlt1()->setMouseTracking(true);
    f_.PanelAlt1()->setAutoFillBackground(true);
    f_.PanelAlt1()->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(f_.LabelPAlt1()), static_cast<QWidget*>(f_.LabelPAlt2()),
                       static_cast<QWidget*>(f_.Label1()), static_cast<QWidget*>(f_.Label2()),
                       static_cast<QWidget*>(f_.Label13()), static_cast<QWidget*>(f_.Label14())})
        w->installEventFilter(this);

    OutputBox* box = f_.SynEdit2();
    box->addKeyPressHook([this](QString& ch, bool& handled) {
        if (ch.isEmpty()) return;
        paths();
        const char32_t typed = ch.toUcs4().value(0);
        const char32_t put = input_->SynEdit2KeyPress(typed);
        pushShared();
        syncView();
        if (put == 0) handled = true;
        else if (put != typed) ch = QString::fromUcs4(&put, 1);
    });
    auto selectionLookUp = [this] {
        paths();
        input_->selectionMaybeChanged();
        pushShared();
        syncView();
    };
    box->addKeyUpHook([selectionLookUp](int&, ShiftState) { selectionLookUp(); });
    box->addMouseUpHook([selectionLookUp](Qt::MouseButton, ShiftState, QPoint) { selectionLookUp(); });
    box->addMouseEnterHook([this] {
        for (const char* n : {"Edit2a", "Edit14a"})
            if (QWidget* w = f_.component(QString::fromLatin1(n))) w->hide();
    });

    f_.lexiconHooks.ButtonPLex2Click = [this] { ButtonPLex2Click(); };
    f_.lexiconHooks.ButtonP2Lex2Click = [this] { ButtonP2Lex2Click(); };
    f_.lexiconHooks.LasLexlista = [this](int n) { LasLexlista(n); };
    f_.lexiconHooks.LasInst = [this] { LasInst(); };
}

LexiconUi::~LexiconUi() = default;

const PathStyle& LexiconUi::paths() {
    paths_.Sep = f_.app.Sep;
    paths_.LinuxMod = f_.app.LinuxMod;
    // Flags the window shares with other features.
    st.SokBytMod = f_.app.SokBytMod;
    st.MarkSokOk = f_.app.MarkSokOk;
    st.PrePa = f_.app.PrePa;
    return paths_;
}

void LexiconUi::pushShared() {
    f_.app.OrdMod = st.OrdMod;
    f_.app.MarkSokOk = st.MarkSokOk;
}

void LexiconUi::Edit1Change() {
    if (syncing_) return;
    const std::string text = f_.Edit1()->text().toStdString();
    if (text == view.Edit1) return;
    paths();
    lookup_->setEdit1(text);
    syncView();
}

void LexiconUi::syncView() {
    syncing_ = true;
    if (f_.Edit1()->text().toStdString() != view.Edit1)
        f_.Edit1()->setText(QString::fromStdString(view.Edit1));
    f_.Edit2()->setText(QString::fromStdString(view.Edit2));
    setColours(f_.Edit2(), QPalette::Base, toQColor(view.Edit2Colour));
    const QColor panel = toQColor(view.PanelColour);
    setColours(f_.PanelAlt1(), QPalette::Window, panel);
    // The paging labels stay readable on the dark blue of Lexicon 2.
    const int luma = (299 * panel.red() + 587 * panel.green() + 114 * panel.blue()) / 1000;
    const QColor ink = luma < 128 ? Qt::white : Qt::black;
    for (QLabel* l : {f_.LabelPAlt1(), f_.LabelPAlt2()}) setColours(l, QPalette::WindowText, ink);
    for (int k = 0; k < 3; ++k) {
        QLineEdit* b = f_.EditPAlt(k + 1);
        const BoxView& v = view.box[k];
        const QString t = QString::fromStdString(v.text);
        if (b->text() != t) {
            b->setText(t);
            b->setCursorPosition(0);
        }
        b->setVisible(v.visible);
        setColours(b, QPalette::Text, toQColor(v.font));
        setColours(b, QPalette::Base, toQColor(v.background));
    }
    f_.LabelPAlt1()->setVisible(view.LabelPAlt1Visible);
    f_.LabelPAlt2()->setVisible(view.LabelPAlt2Visible);

    QPlainTextEdit* com = f_.SynEdit3();
    com->setVisible(view.SynEdit3Visible);
    QStringList lines;
    for (const auto& l : view.comments) lines << QString::fromStdString(l);
    const QString text = lines.join(QLatin1Char('\n'));
    if (com->toPlainText() != text) {
        com->setPlainText(text);
        com->moveCursor(QTextCursor::Start);
    }
    if (auto* e = f_.component<QLineEdit>(QStringLiteral("EditCom1"))) {
        e->setText(QString::fromStdString(view.EditCom1));
        e->setVisible(view.EditCom1Visible);
        if (view.EditCom1Visible) e->raise();
        // The remark lies over the top of the comment box; the box then starts
        // below it, so that no comment line is hidden behind the remark.
        const int top = view.EditCom1Visible ? e->y() + e->height() : 1;
        const QRect g = com->geometry();
        if (g.y() != top) com->setGeometry(g.x(), top, g.width(), 97 - top);
    }
    if (!view.Label22.empty()) {
        TForm1::setLabelCaption(f_.Label22(), QString::fromStdString(view.Label22));
        f_.Label22()->raise();
        view.Label22.clear();
    }
    syncing_ = false;
}

void LexiconUi::EditPAltClick(int k) {
    paths();
    input_->EditPAltClick(k);
    pushShared();
    syncView();
}

void LexiconUi::LabelPAlt1Click() {
    lookup_->LabelPAlt1Click();
    syncView();
}

void LexiconUi::LabelPAlt2Click() {
    lookup_->LabelPAlt2Click();
    syncView();
}

void LexiconUi::boxMouseMove(int k) {
    QLineEdit* b = f_.EditPAlt(k);
    b->setFocus();
    if (b->text().size() < 21) return;
    QFrame* p = f_.PanelAlt1();
    p->resize(680, p->height());
    p->raise();
    for (int i = 1; i <= 3; ++i) f_.EditPAlt(i)->resize(650, f_.EditPAlt(i)->height());
}

void LexiconUi::panelMouseMove() {
    QFrame* p = f_.PanelAlt1();
    p->resize(253, p->height());
    for (int i = 1; i <= 3; ++i) f_.EditPAlt(i)->resize(220, f_.EditPAlt(i)->height());
}

bool LexiconUi::eventFilter(QObject* w, QEvent* e) {
    const QEvent::Type t = e->type();
    auto run = [this](auto&& f) { f_.runGuarded(f); };
    for (int k = 1; k <= 3; ++k) {
        if (w != f_.EditPAlt(k)) continue;
        if (t == QEvent::MouseButtonRelease) run([this, k] { EditPAltClick(k); });
        else if (t == QEvent::MouseMove || t == QEvent::Enter) boxMouseMove(k);
        return false;
    }
    if (w == f_.PanelAlt1() && t == QEvent::MouseMove) panelMouseMove();
    if (t == QEvent::MouseButtonRelease) {
        if (w == f_.LabelPAlt1()) run([this] { LabelPAlt1Click(); });
        else if (w == f_.LabelPAlt2()) run([this] { LabelPAlt2Click(); });
        else if (w == f_.Label1() || w == f_.Label2()) run([this] { Lex1ValClick(); });
        else if (w == f_.Label13() || w == f_.Label14()) run([this] { Lex2ValClick(); });
        else if (w->property("acceptsLex2").toBool()) run([this] { LabelP2Lex2Click(); });
    }
    if (t == QEvent::Enter) {
        if (w == f_.Label2()) showPathPopup(f_.Label2(), "Edit2a");
        else if (w == f_.Label14()) showPathPopup(f_.Label14(), "Edit14a");
    }
    return false;
}

void LexiconUi::showPathPopup(QLabel* label, const char* popup) {
    auto* e = f_.component<QLineEdit>(QString::fromLatin1(popup));
    if (!e || label->text().size() <= 20) return;
    e->move(label->x(), label->y() - 10);
    e->setText(label->text());
    e->show();
    e->raise();
}

void LexiconUi::focusOutputBox() { editor_->focus(); }

void buildLexiconUi(TForm1& form) { new LexiconUi(form); }

} // namespace vokabo

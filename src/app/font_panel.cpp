/*
 * Lets the user pick a font in a panel and gives it to the window and its text boxes. The panel's
 * frame is made at once, its contents by ensureBuilt at the first use. "Ny Font" only fills the
 * four edit boxes; nothing changes until "OK" reads them into chosen_, applies that to the
 * components found by name and has fitToFont lay the window out again. chosen_ then stays, so that
 * fitTextBox can give the same font to a box made later.
 */
#include "app/font_panel.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "app/font_fit.h"
#include "app/tform1.h"

namespace vokabo {

namespace {

// The character set as the platform takes it: ISO 10646 (4) for Unicode.
constexpr int kDefaultCharset = 1;
// The largest size of the text boxes; a size read from the box is bounded.
constexpr int kMaxTextPointSize = 72;

// Only 255 is translated, to 4; other numbers pass through, so 0 stays 0.
int platformCharset(int fontCharset) {
    return fontCharset == 255 ? 4 : fontCharset;
}

// Spaces around the number are allowed, but an empty box or "10,5" throws.
int strToInt(const QString& text) {
    bool ok = false;
    int n = text.trimmed().toInt(&ok);
    if (!ok) throw std::runtime_error("\"" + text.toStdString() + "\" är inget giltigt heltal.");
    return n;
}

// apply compares the style box with these exact texts, so the spelling and the order
// "fsBold,fsItalic" must be the same in both places.
QString styleText(const QFont& f) {
    if (f.bold() && f.italic()) return QStringLiteral("fsBold,fsItalic");
    if (f.bold()) return QStringLiteral("fsBold");
    if (f.italic()) return QStringLiteral("fsItalic");
    return QString();
}

} // namespace

FontPanel::FontPanel(TForm1& form) : f_(form) {
    panel_ = form.addPanel(QStringLiteral("PanelFont"), QRect(576, -1, 345, 304));
    // What the panel holds comes when it is first opened.
    form.buildWhenAsked([this] { ensureBuilt(); });
    form.onAction(QStringLiteral("Font1"), [this] { Font1Click(); });
}

void FontPanel::ensureBuilt() {
    // The first edit box doubles as the mark that the panel is built.
    if (edits_[0]) return;
    TForm1& form = f_;
    struct L {
        const char* name;
        int x, y;
        const char* text;
    };
    const L labels[] = {
        {"LabelPF1", 6, 6, "Du kan ändra  Utfilrutans font men val av"},
        {"LabelPF2", 6, 22, "en font som inte har hela Unicode kan"},
        {"LabelPF3", 6, 38, "ge egendomligt resultat. Fontval sparas "},
        {"LabelFP8", 6, 54, "inte när du sparar filen."},
        {"LabelPF4", 6, 80, "FontNamn"},
        {"LabelPF5", 6, 110, "Storlek"},
        {"LabelPF6", 6, 137, "Charset nummer UNICODE= 4 eller 255"},
        {"LabelPF9", 6, 153, "ANSI =  ANSI_CHARSET eller 0"},
        {"LabelPF7", 6, 210, "Stil"},
    };
    for (const L& l : labels) {
        auto* w = new QLabel(QString::fromUtf8(l.text), panel_);
        w->setObjectName(QString::fromLatin1(l.name));
        w->move(l.x, l.y);
        // The width follows the text in the font the label has now; placeChildrenAtScale counts on
        // that when it works a label's design size back.
        w->resize(w->sizeHint().width(), 15);
    }
    const struct {
        const char* name;
        QRect g;
        const char* text;
    } edits[] = {
        {"EditPF1", {90, 76, 245, 24}, "Courier New"},
        {"EditPF2", {90, 106, 60, 24}, "10"},
        {"EditPF3", {90, 172, 245, 24}, "ANSI_CHARSET"},
        {"EditPF4", {90, 206, 245, 24}, ""},
    };
    for (int i = 0; i < 4; ++i) {
        edits_[i] = new QLineEdit(QString::fromLatin1(edits[i].text), panel_);
        edits_[i]->setObjectName(QString::fromLatin1(edits[i].name));
        edits_[i]->setGeometry(edits[i].g);
    }
    const struct {
        const char* name;
        int x;
        const char* text;
        void (FontPanel::*handler)();
    } buttons[] = {
        {"ButtonPF1", 6, "Ny Font", &FontPanel::ButtonPF1Click},
        {"ButtonPF2", 120, "OK", &FontPanel::ButtonPF2Click},
        {"ButtonPF3", 234, "Avbryt", &FontPanel::ButtonPF3Click},
    };
    for (const auto& b : buttons) {
        auto* w = new QPushButton(QString::fromUtf8(b.text), panel_);
        w->setObjectName(QString::fromLatin1(b.name));
        w->setGeometry(b.x, 256, 105, 30);
        // A copy for the lambda to hold: `b` refers to a local array that is gone when the button
        // is clicked.
        auto handler = b.handler;
        QObject::connect(w, &QPushButton::clicked, panel_,
                         form.guard([this, handler] { (this->*handler)(); }));
    }
    // Must come once, after everything is made, as it takes the present places for design places:
    // at scale 1.5 an x of 90 becomes 135, and a second call would make it 203.
    placeChildrenAtScale(f_, panel_);
}

// `i` counts from 1 and is not checked; 0 or 5 would read outside the array.
QLineEdit* FontPanel::EditPF(int i) {
    ensureBuilt();
    return edits_[i - 1];
}

void FontPanel::Font1Click() {
    ensureBuilt();
    panel_->show();
    panel_->raise();
}

// The two names must match exactly, capitals included, while a number may have spaces around it:
// "unicode" gives 0, " 4 " gives 4.
int FontPanel::charsetNumber(const QString& text) {
    if (text == QLatin1String("UNICODE")) return 255;
    if (text == QLatin1String("ANSI_CHARSET")) return 0;
    bool ok = false;
    int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

void FontPanel::ButtonPF1Click() {
    ensureBuilt();
    ValdFont = f_.TextFont;
    // If the dialog returns no font, ValdFont remains the text font and the boxes are filled from
    // that.
    if (auto chosen = f_.dialogs().chooseFont(&f_, ValdFont)) ValdFont = *chosen;
    edits_[0]->setText(ValdFont.family());
    // QFontInfo gives a point size even for a font set in pixels, where QFont::pointSize would
    // return -1.
    edits_[1]->setText(QString::number(QFontInfo(ValdFont).pointSize()));
    edits_[2]->setText(QString::number(kDefaultCharset));
    edits_[3]->setText(styleText(ValdFont));
}

void FontPanel::ButtonPF2Click() {
    ensureBuilt();
    // The size is checked first, so a bad number changes no font at all.
    const int size = strToInt(edits_[1]->text());
    // FontCharset keeps the panel's number and chosen_ the platform's: "UNICODE" is stored as 255
    // here and as 4 there.
    FontCharset = charsetNumber(edits_[2]->text());
    chosen_ = Chosen{edits_[0]->text(), size, edits_[3]->text(), platformCharset(FontCharset)};
    // The window's captions and one-line boxes grow up to the size at which
    // the window can still be laid out; the text boxes take any size.
    // Parts not built yet are left so: they are placed at the window's scale
    // when they are made (placeAtScale), and a text box made then takes the
    // font here (fitTextBox).
    apply(&f_, true, kMaxWindowPointSize);
    for (const char* n : {"SynEdit2", "SynEdit3", "SynEdit6", "SynEditKinteck", "MemoWW"})
        apply(f_.findChild<QWidget*>(QString::fromLatin1(n)), true, kMaxTextPointSize);
    // One-line boxes never become bold or italic, whatever the style box says.
    for (const char* n : {"Edit1", "Edit2", "EditPAlt1", "EditPAlt2", "EditPAlt3"})
        apply(f_.findChild<QWidget*>(QString::fromLatin1(n)), false, kMaxWindowPointSize);
    // Has to follow apply on the window, whose new font it measures to find the scale.
    fitToFont(f_);
    panel_->hide();
    f_.SynEdit2()->setFocus();
}

// A null `w`, from a name findChild did not find, is passed over, and so is everything before the
// first "OK". The size is capped for each kind of component: 40 gives captions 16 and text boxes
// 40, and 100 gives text boxes 72. A size of 0 or less leaves the component's size as it was.
void FontPanel::apply(QWidget* w, bool withStyle, int maxSize) const {
    if (!w || !chosen_) return;
    const Chosen& c = *chosen_;
    QFont font = w->font();
    font.setFamily(c.name);
    if (c.size > 0) font.setPointSize(std::min(c.size, maxSize));
    // A style text other than the ones styleText writes turns both bold and italic off.
    font.setBold(withStyle && (c.style == QLatin1String("fsBold") ||
                               c.style == QLatin1String("fsBold,fsItalic")));
    font.setItalic(withStyle && (c.style == QLatin1String("fsItalic") ||
                                 c.style == QLatin1String("fsBold,fsItalic")));
    w->setFont(font);
    w->setProperty("fontCharset", c.charset);
}

void FontPanel::fitTextBox(QWidget* box) const { apply(box, true, kMaxTextPointSize); }

// The fonts stay as they are, and so does what was typed in the boxes.
void FontPanel::ButtonPF3Click() {
    panel_->hide();
    f_.SynEdit2()->setFocus();
}

} // namespace vokabo

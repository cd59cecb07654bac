// The hacker picture (PanelHack): a range of a file as hex digits and
// characters in two boxes, edited and saved as a new file.
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <array>
#include <functional>

#include "app/components.h"
#include "app/font_fit.h"
#include "app/tform1.h"
#include "document/byte_files.h"
#include "document/ui/byte_tools_ui.h"

namespace vokabo {
namespace {

// The design places of the hex box, the character box and the buttons (KÖR,
// Spara som, Ny Fil, Stäng) right of the range fields.
constexpr QRect kHexBox(1, 64, 530, 425), kCharBox(544, 61, 250, 425);
constexpr QRect kButtons[] = {{440, 29, 60, 26}, {506, 29, 100, 26}, {612, 29, 80, 26}, {698, 29, 80, 26}};
constexpr int kButtonRow = 30; // the design height of a row of buttons

// Runs a step each time a widget's size changes.
class OnResize : public QObject {
  public:
    OnResize(QWidget* w, std::function<void()> step) : QObject(w), step_(std::move(step)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) step_();
        return false;
    }

  private:
    std::function<void()> step_;
};

// The boxes and buttons stand at their design places. In a panel too narrow
// for them (a narrow window at a large font) the buttons take a row of their
// own under the range fields, and the two boxes share the width in the same
// proportion, so that the character box and "Stäng" stay in sight.
void fitToWidth(QFrame* panel, const std::array<QPushButton*, 4>& buttons, QPlainTextEdit* hex,
                QPlainTextEdit* chars, const WindowScale& s) {
    const int right = panel->contentsRect().right();
    const bool ownRow = s.rect(kButtons[3]).right() > right;
    for (size_t i = 0; i < buttons.size(); ++i) {
        QRect r = s.rect(kButtons[i]);
        if (ownRow) r.moveTo(s.x(kButtons[i].x() - kButtons[0].x() + 8), s.y(kButtons[i].y() + kButtonRow));
        if (r != buttons[i]->geometry()) placeFitted(buttons[i], r, s);
    }
    const int down = ownRow ? s.y(kButtonRow) : 0;
    QRect a = s.rect(kHexBox), b = s.rect(kCharBox);
    if (b.right() > right) {
        const int gap = b.x() - a.right() - 1;
        const int room = right + 1 - a.x() - gap;
        a.setWidth(room * kHexBox.width() / (kHexBox.width() + kCharBox.width()));
        b.moveLeft(a.right() + 1 + gap);
        b.setRight(right);
    }
    // The bottoms are the panel's fit to the window.
    for (const auto& [box, r] : {std::pair{hex, a}, std::pair{chars, b}}) {
        const QRect g(QPoint(r.x(), r.y() + down), QPoint(r.right(), box->geometry().bottom()));
        if (g != box->geometry()) placeFitted(box, g, s);
    }
}

} // namespace

void ByteToolsUi::buildHackPanel() {
    if (memoPH1_) return;
    // The labels take their design sizes from their texts.
    buildAtScale(f_, panelHack_, [this] { makeHackPanel(); });
}

void ByteToolsUi::makeHackPanel() {
    QFrame* p = panelHack_;
    auto label = [p](const char* name, const QString& text, int x, int y) {
        auto* l = makeComponent<QLabel>(p, QString::fromLatin1(name), QRect(x, y, 10, 18), text);
        l->adjustSize();
        return l;
    };
    label("LabelPH1", QStringLiteral("Visar innehållet i diskfilen:"), 8, 6);
    labelPH2_ = label("LabelPH2", {}, 260, 6);
    label("LabelPH3", QStringLiteral("Från bytenr x16"), 8, 34);
    editPH1_ = makeComponent<QLineEdit>(p, QStringLiteral("EditPH1"), QRect(140, 30, 70, 24), QStringLiteral("0"));
    label("LabelPH4", QStringLiteral("Till  bytenr x16"), 222, 34);
    editPH2_ = makeComponent<QLineEdit>(p, QStringLiteral("EditPH2"), QRect(360, 30, 70, 24), QStringLiteral("25"));
    run_ = makeComponent<QPushButton>(p, QStringLiteral("ButtonPH5"), kButtons[0], QStringLiteral("KÖR"));
    saveAs_ = makeComponent<QPushButton>(p, QStringLiteral("ButtonPH3"), kButtons[1], QStringLiteral("Spara som"));
    auto* newFile = makeComponent<QPushButton>(p, QStringLiteral("ButtonPH4"), kButtons[2], QStringLiteral("Ny Fil"));
    auto* close = makeComponent<QPushButton>(p, QStringLiteral("ButtonPH1"), kButtons[3], QStringLiteral("Stäng"));
    memoPH1_ = makeComponent<QPlainTextEdit>(p, QStringLiteral("MemoPH1"), kHexBox);
    memoPH2_ = makeComponent<QPlainTextEdit>(p, QStringLiteral("MemoPH2"), kCharBox);
    new OnResize(p, [this, p, buttons = std::array{run_, saveAs_, newFile, close}] {
        fitToWidth(p, buttons, memoPH1_, memoPH2_, f_.scale);
    });
    for (QPlainTextEdit* m : {memoPH1_, memoPH2_}) {
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    // The two boxes show the same lines: each scrolls the other, line for line.
    QScrollBar *hex = memoPH1_->verticalScrollBar(), *chars = memoPH2_->verticalScrollBar();
    QObject::connect(hex, &QScrollBar::valueChanged, chars, &QScrollBar::setValue);
    QObject::connect(chars, &QScrollBar::valueChanged, hex, &QScrollBar::setValue);
    // The page and arrow keys move the text without that signal.
    for (const auto& pair : {std::pair{memoPH1_, chars}, std::pair{memoPH2_, hex}}) {
        QPlainTextEdit* box = pair.first;
        QScrollBar* other = pair.second;
        QObject::connect(box, &QPlainTextEdit::updateRequest, other, [box, other](const QRect&, int dy) {
            if (dy != 0) other->setValue(box->verticalScrollBar()->value());
        });
    }

    QObject::connect(run_, &QPushButton::clicked, p, f_.guard([this] { ButtonPH5Click(); }));
    QObject::connect(saveAs_, &QPushButton::clicked, p, f_.guard([this] { ButtonPH3Click(); }));
    QObject::connect(newFile, &QPushButton::clicked, p, f_.guard([this] { Hack1Click(); }));
    QObject::connect(close, &QPushButton::clicked, p, [p] { p->hide(); });
    // The picture no longer shows the range in the fields.
    for (QLineEdit* e : {editPH1_, editPH2_})
        QObject::connect(e, &QLineEdit::textChanged, p, [this] {
            run_->setEnabled(true);
            saveAs_->setEnabled(false);
        });
}

void ByteToolsUi::Hack1Click() {
    buildHackPanel();
    std::string& hackFil = f_.doc.HackFil;
    if (auto name = f_.dialogs().openFile(&f_, {{}, {}, QString::fromStdString(hackFil), {}}))
        hackFil = name->toStdString();
    panelHack_->show();
    panelHack_->raise();
    TForm1::setLabelCaption(labelPH2_, QString::fromStdString(hackFil));
    VisaHackerbild();
}

// Clearing the boxes and locking the save button come first: an early return or an exception then
// leaves no old picture that could be saved with the wrong range.
void ByteToolsUi::VisaHackerbild() {
    memoPH1_->clear();
    memoPH2_->clear();
    saveAs_->setEnabled(false);
    const std::string& hackFil = f_.doc.HackFil;
    if (hackFil.empty()) return;
    const auto first = parseWholeNumber(editPH1_->text().toStdString());
    const auto last = parseWholeNumber(editPH2_->text().toStdString());
    if (!first || !last)
        throw FileError("\"Från\" och \"Till\" ska vara heltal: radnummer om 16 byte.");
    // The qualified name is needed, as the plain one would find this member function, which takes
    // no arguments.
    const HackPicture pic = vokabo::VisaHackerbild(hackFil, *first, *last, f_.app.LinuxMod);
    memoPH1_->setPlainText(QString::fromUtf8(pic.hex));
    memoPH2_->setPlainText(QString::fromUtf8(pic.chars));
    // The range is taken from the picture that was made, not from the fields, so that saving puts
    // the edited digits where they were read.
    s_.hackFrom = pic.from;
    s_.hackEnd = pic.end;
    saveAs_->setEnabled(true);
}

void ByteToolsUi::ButtonPH5Click() {
    VisaHackerbild();
}

// Only the hex box is read back; edits in the character box are not saved. HackFil changes after
// the write, so if SparaHackerbild() throws, the panel still refers to the source file, while the
// chosen name is already kept as the next proposal.
void ByteToolsUi::ButtonPH3Click() {
    auto name = f_.dialogs().saveFile(&f_, {QStringLiteral("Spara som"), {},
                                            QString::fromStdString(s_.HackSparaFil), {}});
    if (!name) return;
    s_.HackSparaFil = name->toStdString();
    SparaHackerbild(f_.doc.HackFil, s_.HackSparaFil, s_.hackFrom, s_.hackEnd,
                    memoPH1_->toPlainText().toStdString());
    f_.doc.HackFil = s_.HackSparaFil;
    TForm1::setLabelCaption(labelPH2_, QString::fromStdString(f_.doc.HackFil));
    // Reads the range again from the file just written, which also brings the character box in
    // line with the edited digits.
    ButtonPH5Click();
}

} // namespace vokabo

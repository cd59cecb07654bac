// Start-up, activation, closing and the Output box's change handler. Each
// step that belongs to a feature is the feature's own, called through the
// Feature interface.
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <filesystem>

#include "app/font_fit.h"
#include "app/tform1.h"
#include "document/ui/document_ui.h"
#include "lexicon/lexicon_state.h"
#include "textcode/files.h"

namespace vokabo {

void TForm1::FormCreate() {
    app.FirstActivate = true;
    Uppstart();
    code.TvaByteMod = false;
}

void TForm1::Uppstart() {
    move(50, 20);
    resize(950, 600);
    synEdit2_->setGeometry(0, 129, 950, 320);
    app.UtfilHojd = 320;

    std::error_code ec;
    app.ProgDir = std::filesystem::current_path(ec).string();
    doc.UtfilNamn = kMirrorName;
    app.LinuxMod = false;

    // The folder layout decides the separator: a Tillb folder reached with
    // "/" and not with "\" means "/" paths throughout.
    app.TillbDir = app.ProgDir + "\\Tillb";
    if (!fileExists(app.TillbDir + "\\OrdFras2.tab") &&
        fileExists(app.ProgDir + "/Tillb/OrdFras2.tab"))
        app.LinuxMod = true;
    app.Sep = app.LinuxMod ? "/" : "\\";
    app.TillbDir = app.ProgDir + app.Sep + "Tillb";
    TextFont = font();
    // The text modes start cleared before the features open their files, so
    // that the character table of Lexicon 1 (a UTF-8 lexicon, say) stays in force.
    code.Bias = 0;
    code.TvaByteMod = false;
    code.AllaByteMod = false;
    doc.UtfilAnsi = false;

    for (Feature* f : features_) f->startUp();
    layoutOutputBox();
}

// A screen smaller than the design size (a desktop that scales its pixels)
// gets a window that fits on it, frame and all.
void TForm1::fitToScreen() {
    QScreen* s = screen();
    if (!s || isMaximized() || isFullScreen()) return;
    const QRect a = s->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    const QSize fits = size().boundedTo(a.size() - frame);
    if (fits != size()) {
        resize(fits);
        if (layout()) layout()->activate(); // the client area takes the new size now
        keepInsideWindow(*this);
        layoutOutputBox();
    }
    const QRect g = frameGeometry();
    const int x = std::clamp(g.x(), a.left(), std::max(a.left(), a.right() + 1 - g.width()));
    const int y = std::clamp(g.y(), a.top(), std::max(a.top(), a.bottom() + 1 - g.height()));
    if (QPoint(x, y) != g.topLeft()) move(x, y);
}

void TForm1::FormActivate() {
    const bool first = app.FirstActivate;
    if (first) fitToScreen();
    if (first) synEdit2_->setFocus();
    app.FirstActivate = false;
    for (Feature* f : features_) f->activate(first);
}

void TForm1::Exit1Click() {
    if (!doc.UtfilChanged) {
        halt();
        return;
    }
    synEdit2_->show();
    doc.ExitAction = ExitQuit;
    document_->AskSaveUtfil();
}

void TForm1::hideTransient() {
    for (Feature* f : features_) f->hideTransient();
}

void TForm1::SynEdit2Change() {
    hideTransient();
    doc.UtfilChanged = true;
    layoutOutputBox();
    synEdit2_->setFocus();
    for (Feature* f : features_) f->outputChanged();
}

int TForm1::outputRoom() const {
    const int bottom = isVisible() ? client_->height() : height() - menuBar()->sizeHint().height();
    return bottom - synEdit2_->y() - 2;
}

int TForm1::reservedByOthers(const Feature& self) const {
    int h = 0;
    for (const Feature* f : features_)
        if (f != &self) h += f->reservedHeight();
    return h;
}

int TForm1::reservedAbove(const Feature& self) const {
    int h = 0;
    bool after = false;
    for (const Feature* f : features_) {
        if (after) h += f->reservedHeight();
        if (f == &self) after = true;
    }
    return h;
}

void TForm1::layoutOutputBox() {
    // The box starts at its design top (129), or below what a feature shows
    // above it; the panels below it take their room first.
    int top = scale.y(129);
    for (const Feature* f : features_) top = std::max(top, f->reservedTop());
    if (synEdit2_->y() != top) synEdit2_->move(synEdit2_->x(), top);
    int reservedHeight = 0, reservedWidth = 0;
    for (const Feature* f : features_) {
        reservedHeight += f->reservedHeight();
        reservedWidth += f->reservedWidth();
    }
    // A narrow window keeps a margin below the box, as it always had.
    int h = outputRoom() - reservedHeight - (width() < 775 ? scale.y(30) : 0);
    // A box squeezed by a large font or an open board: the window grows
    // downwards, as far as the screen allows, to keep a few lines of text.
    const int fewLines = synEdit2_->fontMetrics().lineSpacing() * 6;
    if (h < fewLines && isVisible() && !isMaximized() && !isFullScreen()) {
        if (QScreen* s = screen()) {
            const int room = s->availableGeometry().bottom() - frameGeometry().bottom();
            const int grow = std::min(fewLines - h, room);
            if (grow > 0) resize(width(), height() + grow); // lays the box out again
        }
    }
    const int w = reservedWidth > 0 ? width() - reservedWidth : width() - 5;
    synEdit2_->resize(w, std::max(h, 20));
    for (Feature* f : features_) f->outputLaidOut(synEdit2_->geometry());
}

} // namespace vokabo

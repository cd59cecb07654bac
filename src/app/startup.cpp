// Start-up, activation, closing and the Output box's change handler. Each
// step that belongs to a feature is the feature's own, called through the
// Feature interface.
#include <QLabel>
#include <QScreen>
#include <filesystem>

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
}

void TForm1::FormActivate() {
    const bool first = app.FirstActivate;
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

void TForm1::layoutOutputBox() {
    int reservedHeight = 0, reservedWidth = 0;
    for (const Feature* f : features_) {
        reservedHeight += f->reservedHeight();
        reservedWidth += f->reservedWidth();
    }
    int h = width() < 775 ? height() - 180 - reservedHeight - 2
                          : height() - 140 - reservedHeight - 12;
    // A larger font or an open board moves the box down from its design top
    // (129): the box still ends inside the window.
    if (isVisible()) h = std::min(h, client_->height() - synEdit2_->y() - 2);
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

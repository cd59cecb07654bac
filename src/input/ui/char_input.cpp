/*
 * Loads the character table of the current keyboard and runs the two-byte look-ups on the shared
 * state st and two. Results reach the widgets through three listener lists: loaded_ after a load,
 * even a failed one, page_ with a filled page, and biasShown_ when the bias may have to be shown
 * anew. TangbordNr must be set before LoadCharTables, as it decides the candidate files.
 */
#include "input/ui/char_input.h"

#include <QWidget>
#include <algorithm>

#include "app/tform1.h"
#include "textcode/files.h"

namespace vokabo {

CharInput::CharInput(TForm1& form) : f_(form) {}

void CharInput::startUp() { st.TangbordBias = 64; }

// The highest bias is 0x100000, so an offset of up to 0xFFFF added to it ends at 0x10FFFF, the
// last code point.
long CharInput::boundedBias(long bias) { return std::clamp(bias, 0L, 0x10FFFFL - 0xFFFF); }

void CharInput::setTangbordBias(long bias) { st.TangbordBias = boundedBias(bias); }

bool CharInput::gridAllBytes() const {
    return gridPanel_ && !gridPanel_->isHidden() && f_.code.AllaByteMod;
}

std::string CharInput::shown(std::string_view entry) const {
    return displayText(entry, f_.code.Bias);
}

void CharInput::LoadCharTables() {
    st.tables.reset();
    st.tables.TangbordNamn.clear();
    st.MusteckFil.clear();
    const std::string& sep = f_.app.Sep;
    // The loop goes on after a hit, so a later candidate takes precedence over an earlier one.
    for (const std::string& c : charTableCandidates(st.TangbordNr, f_.app.ProgDir, f_.app.TillbDir,
                                                    f_.lex.Lex1Dir, sep))
        if (fileExists(c)) st.MusteckFil = c;
    try {
        if (st.MusteckFil.size() > 1) readCharTable(st.MusteckFil, st.tables, st.TangbordBias);
    } catch (const FileError&) {
        // A broken table leaves an empty board, as a missing one does.
        st.tables.reset();
        st.MusteckFil.clear();
        // Listeners run before the error is passed on, so that they can drop what they show of the
        // previous table.
        for (auto& l : loaded_) l();
        throw;
    }
    for (auto& l : loaded_) l();
    if (st.tables.hexForm)
        for (auto& b : biasShown_) b();
}

bool CharInput::LookupTwoByteCode() {
    const TwoByteContext cx{st.tables, st.MusteckFil.size() > 1, f_.code, st.TangbordBias,
                            gridAllBytes()};
    // The qualifier picks the free function; the bare name would be this member.
    const bool bias = vokabo::LookupTwoByteCode(two, cx);
    if (bias)
        for (auto& b : biasShown_) b();
    return bias;
}

void CharInput::FillTwoBytePage() {
    // Without a chosen group there is no page; the grid keeps its cells.
    if (two.TvaByteBuf.empty()) return;
    const auto page = vokabo::FillTwoBytePage(two, st.tables, st.MusteckFil.size() > 1, f_.code,
                                              st.TangbordBias, gridAllBytes());
    // With an empty page the listeners are not called and keep what they show.
    if (page.empty()) return;
    for (auto& p : page_) p(page);
}

} // namespace vokabo

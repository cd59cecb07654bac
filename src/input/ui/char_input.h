// The character tables and the two-byte composition that the on-screen
// boards and the mouse grid share: which table file is in use, its loaded
// entries, the keyboard number and bias, and the look-up of two-byte codes.
// The feature has no panel of its own; the boards and the grid listen to its
// loads and page fills.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/feature.h"
#include "input/char_tables.h"

class QWidget;

namespace vokabo {

class TForm1;

struct CharTableState {
    CharTables tables;
    std::string MusteckFil; // the table file in use; empty when none
    int TangbordNr = 0;     // the chosen keyboard
    long TangbordBias = 64; // base of the "+" entries
};

class CharInput : public Feature {
  public:
    explicit CharInput(TForm1& form);

    void startUp() override;

    CharTableState st;
    TwoByteState two;
    const CharTables& tables() const { return st.tables; }

    // The settings file's start value; kept so that every "+" entry stays
    // within the code space.
    void setTangbordBias(long bias);
    static long boundedBias(long bias);

    // LoadCharTables: the tables of the current keyboard, from the last
    // candidate file that exists. Listeners update their widgets.
    void LoadCharTables();
    // LookupTwoByteCode on `two`; true when a "+" entry was read.
    bool LookupTwoByteCode();
    // FillTwoBytePage on `two` while a group is chosen; listeners get the
    // page (codes 1..63).
    void FillTwoBytePage();

    // A panel shown while AllaByteMod makes the grid convert pairs directly.
    void setGridPanel(const QWidget* panel) { gridPanel_ = panel; }
    void onLoaded(std::function<void()> f) { loaded_.push_back(std::move(f)); }
    void onPage(std::function<void(const std::vector<std::string>&)> f) {
        page_.push_back(std::move(f));
    }
    void onBiasShown(std::function<void()> f) { biasShown_.push_back(std::move(f)); }

    // The table's text of a code for a widget, with the current Bias.
    std::string shown(std::string_view entry) const;

  private:
    bool gridAllBytes() const;

    TForm1& f_;
    const QWidget* gridPanel_ = nullptr;
    std::vector<std::function<void()>> loaded_, biasShown_;
    std::vector<std::function<void(const std::vector<std::string>&)>> page_;
};

} // namespace vokabo

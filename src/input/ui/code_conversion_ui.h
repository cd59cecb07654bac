// The code conversion and a lexicon's character table. KodOmv.tab (in the
// Tillb folder, then in Lexicon 1's folder) replaces each typed letter by a
// text of its own while "Tangentbord" → Kodomv1 has it on; its key step runs
// last among the Output box's steps. The keyboard line of the character
// table's code block opens or closes the on-screen keyboard when the table
// is run (the question PanelTab1 of the lexicon choice).
#pragma once

#include <QObject>
#include <string>

#include "app/feature.h"
#include "app/key_dispatcher.h"
#include "input/code_conversion.h"
#include "textcode/code_block.h"

namespace vokabo {

class TForm1;
class KeyboardUi;
class MouseGridUi;
class PhysicalKeysUi;

class CodeConversionUi : public QObject, public Feature {
    Q_OBJECT
  public:
    CodeConversionUi(TForm1& form, PhysicalKeysUi& keys, KeyboardUi& keyboard, MouseGridUi& grid);

    void activate(bool first) override;

    KodOmvState st;
    const KodOmvState& state() const { return st; }

    // Looks for KodOmv.tab in the Tillb folder and in Lexicon 1's folder and
    // reads each that exists, the lexicon's last.
    void findKodOmv();
    void Kodomv1Click();
    // The rest of "Ja" once the lexicon's code line is applied: the grid's
    // modes, then the keyboard that the table names.
    void characterTableRun(const CodeBlock& block);

  private:
    struct Step : KeyStep {
        explicit Step(CodeConversionUi& u) : ui(u) {}
        Verdict keyPress(OutputKey& k) override;
        CodeConversionUi& ui;
    };
    void convert(OutputKey& k);
    void setCaption();

    TForm1& f_;
    PhysicalKeysUi& keys_;
    KeyboardUi& keyboard_;
    MouseGridUi& grid_;
    Step step_{*this};
    bool activated_ = false;
    std::string searchedDir_; // Lexicon 1's folder when the tables were last looked for
};

} // namespace vokabo

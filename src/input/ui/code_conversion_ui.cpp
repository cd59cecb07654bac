/*
 * Swaps a typed letter for its text from the conversion table, and opens the on-screen keyboard
 * that a lexicon's character table names. The tables are read at the first activation and again
 * when Lexicon 1's folder changes; the menu action switches the conversion on and off. For a key
 * press, the step added to the Output box calls convert(), which finds the table entry by the last
 * physical key and rewrites the pending text, keeping the lexicon look-up's word and length in
 * step.
 */
#include "input/ui/code_conversion_ui.h"

#include <QAction>
#include <stdexcept>

#include "app/feature_of.h"
#include "app/qt_text.h"
#include "app/tform1.h"
#include "input/ui/char_input.h"
#include "input/ui/keyboard_ui.h"
#include "input/ui/physical_keys_ui.h"
#include "lexicon/ui/lexicon_ui.h"
#include "mousegrid/ui/mouse_grid_ui.h"
#include "textcode/files.h"

namespace vokabo {

CodeConversionUi::CodeConversionUi(TForm1& form, PhysicalKeysUi& keys, KeyboardUi& keyboard,
                                   MouseGridUi& grid)
    : f_(form), keys_(keys), keyboard_(keyboard), grid_(grid) {
    f_.SynEdit2()->keys().add(KeyStage::CodeConversion, &step_);
    f_.onAction(QStringLiteral("Kodomv1"), [this] { Kodomv1Click(); });
    LexiconUi& lexicon = f_.lexicon();
    lexicon.afterLexicon1 = [this] {
        // The settings file chooses its Lexicon 1 again at every activation:
        // only another folder reads the tables again, so that the conversion
        // the user switched on stays on.
        if (activated_ && f_.lex.Lex1Dir != searchedDir_) findKodOmv();
    };
    lexicon.afterCharacterTable = [this](const CodeBlock& b) { characterTableRun(b); };
}

void CodeConversionUi::activate(bool first) {
    if (!first) return;
    // Until this is set, the afterLexicon1 callback reads nothing.
    activated_ = true;
    findKodOmv();
}

void CodeConversionUi::setCaption() {
    if (QAction* a = f_.action(QStringLiteral("Kodomv1")))
        a->setText(st.KodOmvPa ? QStringLiteral("Stäng kodomvandling")
                               : QStringLiteral("Öppna kodomvandling"));
}

void CodeConversionUi::findKodOmv() {
    searchedDir_ = f_.lex.Lex1Dir;
    const std::string& sep = f_.app.Sep;
    for (const std::string& dir : {f_.app.TillbDir, f_.lex.Lex1Dir}) {
        // With an empty folder name the path would begin at the separator and point to the root.
        if (dir.empty()) continue;
        const std::string path = dir + sep + "KodOmv.tab";
        if (!fileExists(nameOnDisk(path))) continue;
        // The last file found stays here, so Lexicon 1's table wins over the Tillb one, and its
        // entries are read over the earlier ones.
        f_.lex.KodOmvFil = path;
        if (QAction* a = f_.action(QStringLiteral("Kodomv1"))) a->setEnabled(true);
        LoadKodOmv(path, st);
        setCaption();
    }
}

void CodeConversionUi::Kodomv1Click() {
    if (st.KodOmvPa) {
        st.KodOmvPa = false;
    } else {
        LoadKodOmv(f_.lex.KodOmvFil, st);
        // Set after the load, because LoadKodOmv sets KodOmvPa from the file and could leave it
        // off.
        st.KodOmvPa = true;
    }
    setCaption();
    f_.SynEdit2()->setFocus();
}

void CodeConversionUi::characterTableRun(const CodeBlock& b) {
    grid_.resetForCharacterTable();
    if (QWidget* cover = f_.findChild<QWidget*>(QStringLiteral("PanelBild2"))) cover->hide();
    if (!b.found || !b.hasKeyboard) return;
    const std::optional<int> nr = keyboardNumberOf(b.keyboard);
    if (!nr) {
        f_.showError(std::runtime_error("Tangentbordskoden \"" + b.keyboard +
                                        "\" i teckentabellen är inget heltal; tangentbordet öppnas inte."));
        return;
    }
    CharInput& chars = featureOf<CharInput>(f_);
    // Stored before a board is opened, since the click handlers load the tables of the current
    // number.
    chars.st.TangbordNr = *nr;
    // 150 opens the one-byte board and 2200 the two-byte board; a number from 1 to 99, or a
    // negative one, is stored but opens nothing.
    if (*nr > 99 && *nr < 2000)
        keyboard_.LabelPTang221Click();
    else if (*nr >= 2000)
        keyboard_.LabelPTang121Click();
    else if (*nr == 0)
        keyboard_.ButtonTBTang2Click();
}

KeyStep::Verdict CodeConversionUi::Step::keyPress(OutputKey& k) {
    ui.convert(k);
    return Pass;
}

void CodeConversionUi::convert(OutputKey& k) {
    // Only a character that a key of the keyboard typed is converted.
    if (k.key == 0 || !st.KodOmvPa || f_.code.TvaByteMod || !printable(k.text)) return;
    const int code = keys_.st.SenastTangent;
    // The range test comes first because the code indexes a table of 256 entries.
    if (code < 0 || code > 255 || !inConversionKeySet(code)) return;
    const QString put = utf8(st.KodOmvTab[code]);
    // An entry that no file replaced still holds its own Latin-1 character, so such a key usually
    // ends here.
    if (put == k.text) return;
    LexiconUi& lexicon = f_.lexicon();
    LookupState& ls = lexicon.st;
    if (ls.OrdMod) {
        // The look-up counted the typed character: it counts the text put
        // in its place, and looks up the word with it.
        const qsizetype typed = k.text.toUcs4().size();
        // The typed character is cut from the end of the look-up word and the new text added. A
        // text that begins with a comma or a lower code leaves the word as it is.
        if (put.isEmpty() || put.at(0) > QLatin1Char(',')) {
            QList<uint> word = QString::fromStdString(lexicon.lookup().view().Edit1).toUcs4();
            word.resize(std::max<qsizetype>(0, word.size() - typed));
            lexicon.lookup().setEdit1(QString::fromUcs4(reinterpret_cast<const char32_t*>(word.data()),
                                                        word.size()).toStdString() + put.toStdString());
            lexicon.syncView();
        }
        // Lengths count code points, not UTF-16 units: one letter replaced by two characters adds
        // 1, and an empty text takes 1 away.
        ls.OrdLangd += static_cast<int>(put.toUcs4().size() - typed);
    }
    k.text = put;
}

} // namespace vokabo

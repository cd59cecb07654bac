// Typing and selecting in the Output box drive the look-up: two commas start
// look-up mode, the typed word goes to the input-word box, digits choose and
// page, and a selection is looked up in Lexicon 2. The Output box is reached
// through OutputEditor, so that the logic runs and is tested without widgets.
#pragma once

#include "lexicon/lookup.h"

#include <functional>
#include <string>

namespace vokabo {

// The Output box as the look-up sees it. Positions count characters from 0.
class OutputEditor {
public:
    virtual ~OutputEditor() = default;
    virtual int cursor() const = 0;
    virtual void setCursor(int pos) = 0;
    // Replaces [start, start + length) by text as one undoable edit. The
    // caret keeps its place in the text around the range (after the range:
    // after the new text).
    virtual void replaceRange(int start, int length, const std::string& utf8) = 0;
    virtual void appendToLastLine(const std::string& utf8) = 0;
    virtual int selectionStart() const = 0;
    virtual int selectionEnd() const = 0;
    virtual void setSelection(int start, int end) = 0;
    virtual std::string selectedText() const = 0;
    virtual std::string textRange(int start, int end) const = 0;
    virtual void focus() = 0;
    // The first use of the box removes the welcome text.
    virtual void clearWelcomeIfShown() = 0;
};

class LookupInput {
public:
    LookupInput(Lookup& lookup, OutputEditor& editor, const PathStyle& paths)
        : lk_(lookup), ed_(editor), paths_(paths) {}

    // Runs before the editor inserts the typed character. Returns the
    // character to insert instead (0: nothing is inserted).
    char32_t SynEdit2KeyPress(char32_t key);

    // A click on result box k (1..3), or its digit key.
    bool EditPAltClick(int k);
    // Mouse-up and key-up: a changed selection is looked up.
    void selectionMaybeChanged();
    void MarkSok();

    // A change of the Output box that the look-up did not make or let
    // through (a paste, an undo, a load, a tool writing into the box): a
    // pending typed range moves with text changed before it, and look-up
    // mode ends when the change touches it.
    void outputChangedElsewhere(int pos, int removed, int added);

    // Called for a link alternative ("<..." or ">...") instead of a replacement.
    std::function<void(const std::string& link, int slot)> openWebLink;
    // Prediction: the range of the word that the completion was offered
    // for, which must stand right before the caret (false: the completion is
    // stale or there is nothing to replace), and the completion that
    // replaced it.
    std::function<bool(const std::string& completion, int& start, int& length)> predictionRange;
    std::function<void(const std::string& completion)> predictionChosen;
    // Word lists: every typed key, with whether look-up mode is on; true when
    // the lists took the key ("0" while a list search runs shows the list).
    std::function<bool(char32_t key, bool lookupMode)> wordListKey;

private:
    bool replaceBy(const std::string& t, int slot);
    char32_t digitInLookupMode(char32_t key);
    char32_t digitAfterReplacement(char32_t key);
    char32_t digitInPredictionMode(char32_t key);
    char32_t keyAfterSelection(char32_t key);
    int chooseBox(int k) const; // 3 falls back to 2 and 2 to 1
    // The typed range still holds the two commas and the word, and (with "/"
    // paths, where the range counts exactly the typed characters) the caret
    // stands at its end.
    bool typedRangeIntact() const;
    // The text before the caret is still the last replacement and its space.
    bool replacementIntact() const;
    void endLookupMode();

    Lookup& lk_;
    OutputEditor& ed_;
    const PathStyle& paths_;
    bool listKey_ = false; // the word lists took the key being typed
};

} // namespace vokabo

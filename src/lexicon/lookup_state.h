// The state of the look-up: the result list of the last search, the flags of
// look-up mode while typing, and the view the window shows (result boxes,
// headword box, comment box). The core fills the view; the shell copies it
// into its widgets after every handler.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vokabo {

// Colours are 0xBBGGRR; 0x800000nn are the platform's system colours.
using Colour = std::uint32_t;
inline constexpr Colour kRed = 0x0000FF, kBlue = 0xFF0000, kBlack = 0x000000,
                        kWhite = 0xFFFFFF, kYellow = 0x00FFFF, kGreen = 0x008000,
                        kFuchsia = 0xFF00FF, kSilver = 0xC0C0C0;
inline constexpr Colour kClWindow = 0x80000005;             // edit box background
inline constexpr Colour kClInactiveGradient = 0x8000001B;  // normal result panel
inline constexpr Colour kClBtnFace = 0x8000000F;

inline bool isSystemColour(Colour c) { return (c & 0xFF000000u) == 0x80000000u; }

inline constexpr int kAltSlots = 103;

struct LookupState {
    // Result list: Alt[0] is the headword line, Alt[1].. the alternatives.
    std::array<std::string, kAltSlots> Alt{};
    int AltAntal = 0, AltVisa = 0, AltStart = 0, AltNy = 0;

    std::string SokOrd, SokBokstav, SokFil, KomFil;
    std::string LexTillagg;          // "", "a".."z" or "utv"
    unsigned char TillaggBokstav = 0;
    bool SistaLex = true, SokIgen = false;
    int TillaggAntal = 0;
    bool TillaggFunnen = false, UtvFunnen = false;
    int SokForsok = 1;
    bool Exakt = false, ExaktNagon = false;
    // The lines read from the entry file while the headword box was empty,
    // kept as the file and the bytes read: RadNr(state) counts them when a
    // feature asks, so that the look-up does not count every keystroke.
    std::string RadNrFil;
    size_t RadNrBytes = 0;
    std::string LexRad;
    bool FrasFlagga = false; // the headword after the entry found is a phrase
    int entriesRead = 0;     // letter files of this look-up that held an entry
    unsigned lookups = 0;    // look-ups from Edit1 so far; the shell's media hook follows it

    // Typing in the Output box.
    bool OrdMod = false;
    int OrdStart = 0, OrdLangd = 0, OrdErsLangd = 0;
    std::string OrdErsText; // the alternative that replaced the typed range (UTF-8)
    char32_t Tangent = 0, ForraTangent = 0;
    std::string ForraInord, ForraMark;
    bool OrdKvar = false, ErsOk = false, MarkSokVantar = false, ErsSenast = false;
    bool MarkSokOk = true;
    bool FirstLetterSeen = false; // the first letter key after start-up empties Edit1
    Colour FargKod = 0;

    // Modes of search (SokBytMod) and prediction (PreMod, PrePa) that the
    // look-up obeys, and the picture flags of a found entry. They live here,
    // their one place, until those features land and set them through the
    // lexicon feature.
    bool PreMod = false, PrePa = false, SokBytMod = false, OrdUppslag = false,
         BildAuto = false;
};

struct BoxView {
    std::string text = "Utordruta"; // UTF-8
    bool visible = true;
    Colour font = kBlack;
    Colour background = kClWindow;
};

// What the window shows of the look-up. Texts are UTF-8.
struct ResultView {
    std::string Edit1 = "Inordruta";
    std::string Edit2 = "Uppslagsord";
    Colour Edit2Colour = kClWindow;
    Colour PanelColour = kClInactiveGradient;
    std::array<BoxView, 3> box{};
    bool LabelPAlt1Visible = false; // "Återgå"
    bool LabelPAlt2Visible = true;  // "Fler Alternativ"
    bool SynEdit3Visible = true;
    std::vector<std::string> comments{"Kommentarer"};
    bool commentRich = false; // the comment box was given the default character set
    std::string EditCom1;
    bool EditCom1Visible = false;
    std::string Label22;
};

} // namespace vokabo

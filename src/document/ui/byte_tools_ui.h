// The byte tools of the menu "ByToHex" and the hacker picture of "Arkiv":
// ByToHex and HexToBy with PanelByHex and the alert PanelAlert, the block
// commands with PanelKlipp, FilMix with PanelMix, and PanelHack. The file
// work is the core's (document/byte_files.h, document/hex_text.h); this class
// holds the panels, their state and the dialogs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/feature.h"
#include "document/hex_text.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vokabo {

class TForm1;

struct ByteToolsState {
    std::string ByteFil;      // source chosen last (UTF-8, used as given)
    std::string HexFil;       // target chosen last by HexToBy or "Klistra block"
    bool KlistraMod = false;  // PanelKlipp serves "Klistra block"
    std::uint64_t FilLangd = 0, BlockAntal = 0;
    std::string HackSparaFil;
    std::uint64_t hackFrom = 0, hackEnd = 0; // the bytes the picture shows
};

// Above this size ByToHex asks first and points to "Kopiera block".
inline constexpr std::uint64_t kByToHexAskAbove = 64ull << 20;

class ByteToolsUi : public Feature {
  public:
    explicit ByteToolsUi(TForm1& form);

    void hideTransient() override;

    const ByteToolsState& state() const { return s_; }

    void ByToHex2Click();
    void ButtonPByHex1Click();
    void HexToBy2Click();
    void Klippblock1Click();
    void Klistrablock1Click();
    void ButtonPK1Click();
    void FilMixClick();
    void ButtonPMix1Click();
    void ButtonPMix3Click();
    void Hack1Click();
    void VisaHackerbild();
    void ButtonPH3Click(); // "Spara som"
    void ButtonPH5Click(); // "KÖR"

  private:
    void buildByHexPanels();
    // Each panel holds its parts from its first use on: the ByToHex
    // options, the alert, the block tools', FilMix's and the hacker
    // picture's. build* makes them once, at the window's scale.
    void buildByHexPanel();
    void buildAlertPanel();
    void buildKlippPanel();
    void makeKlippPanel();
    void buildMixPanel();
    void buildHackPanel();
    void makeMixPanel();
    void makeHackPanel();
    HexOptions options() const;
    void prepareHexOutput();
    void appendToOutput(const std::string& text);
    // The hex text of the Output box, or nothing after showing the alert.
    bool readOutputHex(std::string& bytes);
    void showAlert(const QString& line3, const QString& line4 = {});
    // What a tool wrote, in the alert's place; it goes at the next change of the text.
    void showReport(const std::vector<std::string>& lines);
    void LasFillangd();
    void KopieraBlock();
    void EditPMix1Change();

    TForm1& f_;
    ByteToolsState s_;
    QFrame *panelByHex_ = nullptr, *panelAlert_ = nullptr, *panelKlipp_ = nullptr,
           *panelMix_ = nullptr, *panelHack_ = nullptr;
    QCheckBox *ascii_ = nullptr, *lowerOnly_ = nullptr;
    QLabel* alert_[5] = {};
    QLabel *labelPK1_ = nullptr, *labelPK2_ = nullptr, *labelPK3_ = nullptr;
    QLineEdit* editPK1_ = nullptr;
    QPushButton* buttonPK1_ = nullptr;
    QLineEdit* mix_[6] = {};
    QLabel* labelPH2_ = nullptr;
    QLineEdit *editPH1_ = nullptr, *editPH2_ = nullptr;
    QPushButton *saveAs_ = nullptr, *run_ = nullptr;
    QPlainTextEdit *memoPH1_ = nullptr, *memoPH2_ = nullptr;
};

} // namespace vokabo

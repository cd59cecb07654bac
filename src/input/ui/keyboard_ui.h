// The on-screen keyboard panel PanelTBTang1: 45 keys with Swedish legends,
// the shift key, the typing box that presses the key at the place of each
// typed character, and its small controls. It shows the one-byte board and
// the two-byte board with Wubi input, owns their state (KeyboardState), and
// writes through the mouse grid's write step. The choice of keyboard and
// the bias controls are in keyboard_choice.cpp.
#pragma once

#include <QFont>
#include <QObject>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/feature.h"
#include "input/keyboard.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vokabo {

class TForm1;
class ArabicMemo;
class CharInput;
class MouseGridUi;

class KeyboardUi : public QObject, public Feature {
    Q_OBJECT
  public:
    KeyboardUi(TForm1& form, CharInput& input, MouseGridUi& grid);
    // The width a key leaves for its text.
    static int keyTextRoom(const QLineEdit* key);

    void startUp() override;
    void activate(bool first) override;
    void outputChanged() override;
    int reservedTop() const override;
    int reservedWidth() const override;
    void outputLaidOut(const QRect& box) override;

    KeyboardState st;
    const KeyboardState& state() const { return st; }

    void ShowOneByteBoard();
    void ShowTwoByteBoard();
    void ShowArabicMemo();
    // The board drawn anew for Shift or a pointer move over it: a box being
    // typed into keeps the focus.
    void redrawKeepingFocus();
    void keyClick(int key); // key 1..45
    void keyMouseMove(int key);
    void EditTBTangShiftClick();
    void EditTBTangChange();
    void EditTBTangT000Str2Click();
    void ButtonTBTang1Click();
    void ButtonTBTang2Click();
    void ButtonTBTang3Click();
    void Svenskt1Click();
    void ListTwoBytePage();
    void WubiInput();
    void typingBoxBackspace();

    // Keyboard choice, bias controls and the block list.
    void Enbytesbord1Click();
    void Tvabytesbord1Click();
    void chooseKeyboard(int nr);
    void PrepareKeyboard();
    // The keyboard a character table names (TangbordNr already set): the
    // one-byte board, the two-byte board.
    void LabelPTang221Click();
    void LabelPTang121Click();
    void EditTBTangBiasDblClick();
    void stepBias(int direction); // Next: +1, Prev: -1
    void FillBlockList();
    void blockListClick(int line);
    void blockListDblClick();
    void LabelKeyboardChoices();

    QFrame* PanelTBTang1() const { return panel_; }
    QLineEdit* key(int k) { return keys()[k - 1]; }
    // Null until a board is first used.
    QLineEdit* EditTBTang() const { return typing_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    using Keys = std::array<QLineEdit*, kBoardKeys>;
    void buildPanel();
    // The keys, their legends and the panel's controls, once.
    void ensureBuilt();
    Keys& keys(); // built first
    // SynEditKinteck, made first.
    QPlainTextEdit* sideList();
    void buildChoices();
    void showChoiceLabels();
    void layoutForBoard();
    void focusTypingBox();
    void placeSideList(int x, int width);
    int sideListWidth() const;
    void fitNameFont();
    void applyKeyFont();
    void fitKeyText(int key);
    QFont keyFont_; // the keys' font as applyKeyFont made it
    void setLevelKeyColour();
    void familyClick(int k);
    void bottomClick(int j);
    void pageKeyClick(int key);
    void setKeyText(int key, const std::string& utf8);
    void showWubiShortCodes();
    void onTablesLoaded();
    void showBiasControls();
    bool twoByteKind() const;
    // The lines of a Wubi file, read once per path.
    const std::vector<std::string>& wubiLines(char letter);

    TForm1& f_;
    CharInput& in_;
    MouseGridUi& grid_;
    QFrame* panel_ = nullptr;
    Keys keys_{};
    std::array<QLabel*, 41> legends_{};
    QLabel* name_ = nullptr;        // LabelTBTang45
    QLineEdit* typing_ = nullptr;   // EditTBTang
    QLineEdit* shift_ = nullptr;    // EditTBTangShift
    QLineEdit* str2_ = nullptr;     // EditTBTangT000Str2
    QLineEdit* t0000_ = nullptr;    // EditTBTangT0000
    QLineEdit* t000_ = nullptr;     // EditTBTangT000
    QLineEdit* avvakt_ = nullptr;   // EditTBTangAvvakt
    QPushButton* specTeck_ = nullptr; // ButtonTBTang1
    QPushButton* close_ = nullptr;  // ButtonTBTang2
    QPushButton* wubi_ = nullptr;   // ButtonTBTang3
    QLabel* biasLabel_ = nullptr;   // LabelTBTangBias
    QLineEdit* bias_ = nullptr;     // EditTBTangBias
    QPushButton* next_ = nullptr;   // ButtonTBNext
    QPushButton* prev_ = nullptr;   // ButtonTBPrev
    ArabicMemo* memoArab_ = nullptr;
    QPlainTextEdit* kinteck_ = nullptr; // SynEditKinteck: block list and page list
    QWidget* kinteckView_ = nullptr;
    QFrame* choice1_ = nullptr;     // PanelTB1Val
    QFrame* choice2_ = nullptr;     // PanelTB2Val
    std::array<QLineEdit*, 18> choices_{}; // EditTB110 .. EditTB2900
    // What the start read for each choice: its name, and grey when its table is missing or broken.
    struct ChoiceLabel {
        bool read = false, grey = false;
        QString name;
    };
    std::array<ChoiceLabel, 18> choiceLabels_{};
    static constexpr int kChoice1Height = 283, kChoice2Height = 264;
    QFont TangFont;
    bool keysPrepared_ = false; // the keys carry the key font
    double keyFontScale_ = 1;  // the window scale it was grown for
    bool inTypingChange_ = false;
    bool settingBias_ = false;
    bool kinteckBlocks_ = false; // SynEditKinteck shows the block list
    bool skipRelease_ = false;
    std::optional<long> biasBeforePick_; // the bias before the last pick in the block list
    std::map<std::string, std::vector<std::string>> wubiCache_;
};

} // namespace vokabo

// The mouse writing panel PanelMus: 128 cells, the centre box with the
// preview field, the centre bars, the shift labels and the mode buttons. It
// owns the grid's state (MouseGridState) and the write step WriteMouseChar
// that the on-screen boards use too.
#pragma once

#include <QFont>
#include <QObject>
#include <QPointF>
#include <array>
#include <memory>

#include "app/feature.h"
#include "mousegrid/char_names.h"
#include "mousegrid/mouse_grid.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vokabo {

class TForm1;
class CharInput;

class MouseGridUi : public QObject, public Feature {
    Q_OBJECT
  public:
    MouseGridUi(TForm1& form, CharInput& input);

    void startUp() override;
    void outputLaidOut(const QRect& box) override;
    // The Output box starts below the grid while it is shown.
    int reservedTop() const override;

    MouseGridState st;
    const MouseGridState& state() const { return st; }

    // Handlers, named as the window's components.
    void MusskriftClick();
    void ButtonMus1Click();
    void ButtonMus3Click();
    void ButtonMus4Click();
    void ButtonMus5Click();
    void LabelMusShMouseEnter();
    void centreBarEnter();
    void cancelGesture();
    void cellMouseMove(int k); // k = 1..128
    void cellClick(int k);
    void EditMusT000aChange();
    // A lexicon's character table is applied: the grid's modes go back to
    // their start values.
    void resetForCharacterTable();

    // The commit of a selected character (MusValTecken, MusValKod), shared
    // with the on-screen boards.
    void WriteMouseChar();
    // Sets the preview field; its change handler runs when the text differs.
    void setPreview(const std::string& utf8);
    QString previewText() const;
    // Runs the preview's change handler whether or not the text changed.
    void previewChangedAnyway() { EditMusT000aChange(); }
    const QString& infoText() const { return infoText_; }

    // Text from a key or a cell goes into the Output box as if typed.
    void typeIntoOutput(const QString& text);

    QFrame* PanelMus() const { return panel_; }
    QLineEdit* cell(int k);
    // The panel's components, made first.
    QLabel* LabelMusSh();
    QLabel* LabelMusSh2();
    // The code point and Unicode name of the character under the pointer.
    QLabel* LabelMusNamn();

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    using Cells = std::array<QLineEdit*, kGridCells>;
    // The panel's boxes, labels and buttons, once; buildCells makes them first.
    void ensureBuilt();
    void buildCells();
    Cells& cells(); // built first
    void showPage(const std::vector<std::string>& page);
    void selectCell(int k);
    void FillMouseGrid();
    void ClearGridColours();
    void SetGridFont();
    void setCentreColour(bool armed);
    void placeInfo();
    bool twoByteKind() const;
    void showName(int k);
    // The grid's height (with or without the name line) and its place
    // between the result boxes and "Visa lexikon".
    void fitPlace();
    // Whether a board below the grid covers the name line's place.
    bool nameLineCovered() const;
    // The font of the cells: the grid's own, or in hex display one that fits two digits.
    void setCellFont();
    void fitCell(QLineEdit* cell);
    // The names file, read at the first name shown; null when it is missing
    // or cannot be read (the grid then shows only the code point).
    const CharNames* names();
    // Shift on the pointer's entry into Sh: only a move onto it from above or
    // below, as from the centre box; crossing the centre sideways passes it.
    bool deliberateShiftEntry(const QPointF& globalEntry) const;

    TForm1& f_;
    CharInput& in_;
    QFrame* panel_ = nullptr;
    Cells cells_{};
    std::vector<std::string> page_; // the last two-byte page, while there are no cells
    QLineEdit* centre_ = nullptr;  // EditMusT0000
    QLineEdit* preview_ = nullptr; // EditMusT000a
    QLineEdit* info_ = nullptr;    // EditMusT000Str
    QLineEdit* info2_ = nullptr;   // EditMusT000Str2
    QLabel* sh_ = nullptr;
    QLabel* sh2_ = nullptr;
    QLabel* barLeft_ = nullptr;
    QLabel* barRight_ = nullptr;
    QPushButton* close_ = nullptr; // ButtonMus1
    QPushButton* hex_ = nullptr;   // ButtonMus3
    QPushButton* mode_ = nullptr;  // ButtonMus4
    QPushButton* tb2_ = nullptr;   // ButtonMus5
    QLabel* name_ = nullptr;       // LabelMusNamn
    QString infoText_;
    std::unique_ptr<CharNames> names_;
    bool namesRead_ = false;
    double fontScale_ = 0;          // the scale the grid's font was made for
    QFont gridFont_;                // the cells' font for characters
    QFont cellFont_;                // the cells' font in the current display (hex digits or characters)
    std::optional<QPointF> lastPointer_; // global, at the last pointer event over the panel
};

} // namespace vokabo

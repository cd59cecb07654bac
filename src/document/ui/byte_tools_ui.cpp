/*
 * Turns a file into hex text in the Output box, writes such text back as bytes, copies or replaces
 * one numbered block of a file, and mixes part of one file into another. ByToHex and the block
 * commands first let the user choose a file and then open a small panel whose button does the
 * work, so s_ carries the choice from one step to the next. Hex for the box passes through
 * prepareHexOutput and appendToOutput, and hex from the box through readOutputHex. Panel frames
 * exist from the constructor on, but their contents come later, so a command calls the build
 * method before it touches a panel's fields.
 */
#include "document/ui/byte_tools_ui.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "app/components.h"
#include "app/font_fit.h"
#include "app/tform1.h"
#include "document/byte_files.h"
#include "lexicon/ui/lexicon_ui.h"

namespace vokabo {

namespace {

// The width of 10 is just a start, since adjustSize fits the label to its text. Labels made
// without text, such as LabelPK1, get theirs later through setLabelCaption.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = makeComponent<QLabel>(parent, QString::fromLatin1(name), QRect(x, y, 10, 18), text);
    l->adjustSize();
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect r) {
    return makeComponent<QPushButton>(parent, QString::fromLatin1(name), r, text);
}

std::string utf8(const QString& s) { return s.toStdString(); }

// A file the tools wrote or read, named in full in their reports.
std::string shownName(const std::string& file) {
    // With an error_code, absolute reports a failure in ec instead of throwing, so a report can
    // still name the file as it was given.
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(file, ec);
    return "\"" + (ec ? file : p.string()) + "\"";
}

} // namespace

// The frames are made at once and their builders handed to buildWhenAsked. A frame has to come
// before its builder runs, because the builder uses it as the parent of the parts.
ByteToolsUi::ByteToolsUi(TForm1& form) : f_(form) {
    buildByHexPanels();
    panelMix_ = f_.addPanel(QStringLiteral("PanelMix"), QRect(1, 1, 500, 437));
    f_.buildWhenAsked([this] { buildMixPanel(); });
    panelHack_ = f_.addPanel(QStringLiteral("PanelHack"), QRect(1, 1, 800, 592));
    // What the hacker picture's panel holds comes when it is first opened.
    f_.buildWhenAsked([this] { buildHackPanel(); });
    form.onActions(this, {
        {"ByToHex2", &ByteToolsUi::ByToHex2Click},
        {"HexToBy2", &ByteToolsUi::HexToBy2Click},
        {"Klippblock1", &ByteToolsUi::Klippblock1Click},
        {"Klistrablock1", &ByteToolsUi::Klistrablock1Click},
        {"FilMix", &ByteToolsUi::FilMixClick},
        {"Hack1", &ByteToolsUi::Hack1Click},
    });
}

void ByteToolsUi::buildByHexPanels() {
    panelByHex_ = f_.addPanel(QStringLiteral("PanelByHex"), QRect(8, 5, 234, 98));
    panelAlert_ = f_.addPanel(QStringLiteral("PanelAlert"), QRect(240, 2, 549, 104));
    f_.buildWhenAsked([this] {
        buildByHexPanel();
        buildAlertPanel();
    });

    panelKlipp_ = f_.addPanel(QStringLiteral("PanelKlipp"), QRect(1, 1, 360, 96));
    f_.buildWhenAsked([this] { buildKlippPanel(); });
}

void ByteToolsUi::buildByHexPanel() {
    // A set ascii_ marks the panel as filled. The builder is reached both through buildWhenAsked
    // and from ByToHex2Click, and a second pass would lay new boxes over the old ones.
    if (ascii_) return;
    buildAtScale(f_, panelByHex_, [this] {
        ascii_ = makeComponent<QCheckBox>(panelByHex_, QStringLiteral("CheckBoxByHex1"),
                                          QRect(8, 6, 220, 22), QStringLiteral("Med ASCII-tecken"));
        lowerOnly_ = makeComponent<QCheckBox>(panelByHex_, QStringLiteral("CheckBoxByHex2"),
                                              QRect(8, 32, 220, 22), QStringLiteral("Bara små bokstäver"));
        // The panel is the connection's context object, so Qt drops the connection when the panel
        // is destroyed.
        QObject::connect(button(panelByHex_, "ButtonPByHex1", QStringLiteral("OK"), QRect(8, 62, 75, 28)),
                         &QPushButton::clicked, panelByHex_, f_.guard([this] { ButtonPByHex1Click(); }));
    });
}

void ByteToolsUi::buildAlertPanel() {
    if (alert_[0]) return;
    buildAtScale(f_, panelAlert_, [this] {
        for (int i = 0; i < 5; ++i) {
            // The labels start at 4, 23, 42, 61 and 80, so the fifth ends at 98, inside the
            // panel's height of 104.
            alert_[i] = makeComponent<QLabel>(panelAlert_, QStringLiteral("LabelPA%1").arg(i + 1),
                                              QRect(8, 4 + 19 * i, 535, 18));
        }
    });
}

void ByteToolsUi::buildKlippPanel() {
    if (editPK1_) return;
    buildAtScale(f_, panelKlipp_, [this] { makeKlippPanel(); });
}

void ByteToolsUi::makeKlippPanel() {
    labelPK1_ = label(panelKlipp_, "LabelPK1", {}, 8, 4);
    labelPK2_ = label(panelKlipp_, "LabelPK2", {}, 8, 22);
    // The field starts at 1, and LasFillangd does not reset it, so a number typed for one file is
    // still there for the next.
    editPK1_ = makeComponent<QLineEdit>(panelKlipp_, QStringLiteral("EditPK1"), QRect(8, 42, 70, 24),
                                        QStringLiteral("1"));
    buttonPK1_ = button(panelKlipp_, "ButtonPK1", QStringLiteral("KÖR"), QRect(86, 42, 60, 26));
    auto* cancel = button(panelKlipp_, "ButtonPK2", QStringLiteral("Avbryt"), QRect(154, 42, 80, 26));
    labelPK3_ = label(panelKlipp_, "LabelPK3", QStringLiteral("Ett block är 2 kB=2048 bytes"), 8, 72);
    QObject::connect(buttonPK1_, &QPushButton::clicked, panelKlipp_, f_.guard([this] { ButtonPK1Click(); }));
    QObject::connect(editPK1_, &QLineEdit::returnPressed, panelKlipp_, f_.guard([this] { ButtonPK1Click(); }));
    QObject::connect(cancel, &QPushButton::clicked, panelKlipp_, [this] { panelKlipp_->hide(); });
}

void ByteToolsUi::buildMixPanel() {
    if (mix_[0]) return;
    buildAtScale(f_, panelMix_, [this] { makeMixPanel(); });
}

void ByteToolsUi::makeMixPanel() {
    // Other methods use these positions as indexes: 0 is the source file, 1 and 2 the byte range
    // to replace, 3 the file to take bytes from, 4 the start in that file and 5 the result file. A
    // new order here needs the same change in ButtonPMix3Click and EditPMix1Change.
    const struct {
        const char* caption;
        const char* text;
    } fields[] = {
        {"Filnamn för utgångsfil:", "prov.txt"}, {"Byt blocket från byte nummer:", "100"},
        {"till", "200"},                         {"Hämta block från fil:", "prov1.txt"},
        {"med början på byte nummer:", "1"},     {"Resultatfil:", "xprov.txt"},
    };
    for (int i = 0; i < 6; ++i) {
        const int y = 8 + 62 * i;
        auto* l = makeComponent<QLabel>(panelMix_, QStringLiteral("LabelPMix%1").arg(i + 1),
                                        QRect(8, y, 480, 18), QString::fromUtf8(fields[i].caption));
        (void)l;
        // The sixth field spans 340 to 366 and so clears the buttons at 395. The first one is
        // narrower and ends at 378, which leaves room for the browse button at 386.
        mix_[i] = makeComponent<QLineEdit>(panelMix_, QStringLiteral("EditPMix%1").arg(i + 1),
                                           QRect(8, y + 22, i == 0 ? 370 : 480, 26),
                                           QString::fromUtf8(fields[i].text));
    }
    QObject::connect(button(panelMix_, "ButtonPMix1", QStringLiteral("Bläddra"), QRect(386, 30, 100, 26)),
                     &QPushButton::clicked, panelMix_, f_.guard([this] { ButtonPMix1Click(); }));
    QObject::connect(button(panelMix_, "ButtonPMix3", QStringLiteral("KÖR"), QRect(8, 395, 100, 30)),
                     &QPushButton::clicked, panelMix_, f_.guard([this] { ButtonPMix3Click(); }));
    QObject::connect(button(panelMix_, "ButtonPMix2", QStringLiteral("Avbryt"), QRect(120, 395, 100, 30)),
                     &QPushButton::clicked, panelMix_, [this] { panelMix_->hide(); });
    // Connected after the loop because EditPMix1Change writes to mix_[5], which must exist when
    // the first change arrives.
    QObject::connect(mix_[0], &QLineEdit::textChanged, panelMix_, f_.guard([this] { EditPMix1Change(); }));
}

void ByteToolsUi::hideTransient() {
    panelAlert_->hide();
}

// KopieraBlock uses these options too, so the two boxes of the ByToHex panel also decide how a
// copied block is written.
HexOptions ByteToolsUi::options() const {
    // Boxes not made yet were never ticked.
    if (!ascii_) return {};
    return {ascii_->isChecked(), lowerOnly_->isChecked()};
}

// The arguments go to the third and fourth labels. Clearing all five first removes what an earlier
// report may have left in the second and fifth.
void ByteToolsUi::showAlert(const QString& line3, const QString& line4) {
    buildAlertPanel();
    for (QLabel* l : alert_) l->clear();
    alert_[0]->setText(QStringLiteral("Åtgärden avbryts! Denna ruta försvinner när du skriver i Utfilrutan."));
    alert_[2]->setText(line3);
    alert_[3]->setText(line4);
    // The red is put on a copy of the first label's palette. That label keeps its own colours,
    // because showReport takes them to undo the red.
    QPalette red = alert_[0]->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    alert_[2]->setPalette(red);
    panelAlert_->show();
    panelAlert_->raise();
}

void ByteToolsUi::showReport(const std::vector<std::string>& lines) {
    buildAlertPanel();
    // All five labels are written on each call: with two lines the last three become empty, and a
    // sixth line would not be shown.
    for (size_t i = 0; i < std::size(alert_); ++i) {
        alert_[i]->setText(i < lines.size() ? QString::fromStdString(lines[i]) : QString());
        alert_[i]->setPalette(alert_[0]->palette());
    }
    panelAlert_->show();
    panelAlert_->raise();
}

// On failure the alert is already up and bytes is left as it was, so a caller has nothing more to
// do than return.
bool ByteToolsUi::readOutputHex(std::string& bytes) {
    HexReadResult r = readHexText(f_.SynEdit2()->toPlainText().toStdString());
    if (r.status == HexReadResult::BadFirstLine) {
        showAlert(QStringLiteral("Fel på första raden"));
        return false;
    }
    if (r.status == HexReadResult::BadDigits) {
        showAlert(QStringLiteral("Fel på rad %1").arg(r.line),
                  QStringLiteral("Där står något annat än två hexsiffror."));
        return false;
    }
    bytes = std::move(r.bytes);
    return true;
}

// As the hex tools write: no look-up of what they write, and line numbers shown.
void ByteToolsUi::prepareHexOutput() {
    f_.lex.Lex2Sok = false;
    f_.lexicon().Label13()->hide();
    f_.lexicon().Label14()->hide();
    f_.SynEdit2()->setGutterVisible(true);
}

void ByteToolsUi::appendToOutput(const std::string& text) {
    f_.clearWelcome();
    OutputBox* box = f_.SynEdit2();
    // A separate cursor is used because insertText replaces a selection, and the box's own cursor
    // may hold one made by the user.
    QTextCursor c(box->document());
    c.movePosition(QTextCursor::End);
    QString add = QString::fromUtf8(text);
    // The line break goes between old and new text, so an empty box gets no blank first line.
    if (!box->document()->isEmpty()) add.prepend(QLatin1Char('\n'));
    c.insertText(add); // one edit, however many lines
}

void ByteToolsUi::ByToHex2Click() {
    auto name = f_.dialogs().openFile(&f_, {QStringLiteral("Bytes till Hex"), {},
                                            QString::fromStdString(s_.ByteFil), {}});
    if (!name) return;
    // The name is remembered even when the file does not exist; the options panel is then not
    // opened. The conversion waits for ButtonPByHex1Click, which takes the name from s_.
    s_.ByteFil = utf8(*name);
    if (fileExists(s_.ByteFil)) {
        buildByHexPanel();
        panelByHex_->show();
        panelByHex_->raise();
    }
}

void ByteToolsUi::ButtonPByHex1Click() {
    panelByHex_->hide();
    const std::uint64_t size = fileLength(s_.ByteFil);
    // Exactly 64 MB passes without a question, while one byte more asks. The shift by 20 rounds
    // down, so the question still calls that file 64 MB.
    if (size > kByToHexAskAbove) {
        const QString q =
            QStringLiteral("Filen är %1 MB. Hextexten blir tre gånger så stor och gör Utfilrutan "
                           "trög. Med \"Kopiera block\" ser du 2048 byte i taget. Fortsätta ändå?")
                .arg(size >> 20);
        // Answer 0 is the first button, "Fortsätt". Any other answer leaves before the file is
        // read or the box is touched.
        if (f_.dialogs().messageBox(&f_, QStringLiteral("ByToHex"), q,
                                    {QStringLiteral("Fortsätt"), QStringLiteral("Avbryt")}) != 0)
            return;
    }
    prepareHexOutput();
    appendToOutput(hexText(readFile(s_.ByteFil), options()));
}

void ByteToolsUi::HexToBy2Click() {
    std::string bytes;
    // The text is checked before a target is asked for, so bad hex ends in the alert and no file
    // is written.
    if (!readOutputHex(bytes)) return;
    auto name = f_.dialogs().saveFile(&f_, {QStringLiteral("Hex från Utfilruta till bytes i filen"),
                                            {}, QString::fromStdString(s_.HexFil), {}});
    if (!name) return;
    s_.HexFil = utf8(*name);
    writeFileAtomic(s_.HexFil, bytes);
    showReport({"HexToBy har skrivit " + std::to_string(bytes.size()) + " byte till " + shownName(s_.HexFil) + "."});
}

void ByteToolsUi::Klippblock1Click() {
    // KlistraMod tells LasFillangd and ButtonPK1Click which of the two block commands they are
    // serving in their shared panel.
    s_.KlistraMod = false;
    auto name = f_.dialogs().openFile(&f_, {{}, {}, QString::fromStdString(s_.ByteFil), {}});
    if (!name) return;
    s_.ByteFil = utf8(*name);
    LasFillangd();
}

void ByteToolsUi::Klistrablock1Click() {
    std::string bytes;
    // This first reading just stops the command early when the box holds no usable hex, and its
    // bytes are dropped. ButtonPK1Click reads the box again, since the text may change while the
    // panel is open.
    if (!readOutputHex(bytes)) return;
    if (f_.lex.Lex2Sok) f_.lexicon().Lex2offClick();
    auto name = f_.dialogs().openFile(&f_, {QStringLiteral("Klistra i filen"), {},
                                            QString::fromStdString(s_.ByteFil), {}});
    if (!name) return;
    s_.ByteFil = utf8(*name);
    s_.KlistraMod = true;
    LasFillangd();
}

// Both block commands come here after setting ByteFil and KlistraMod. The number field stays
// hidden until the file's length has been read.
void ByteToolsUi::LasFillangd() {
    buildKlippPanel();
    TForm1::setLabelCaption(labelPK1_, QStringLiteral("Inläsning av fillängd"));
    TForm1::setLabelCaption(labelPK2_, {});
    labelPK3_->hide();
    editPK1_->hide();
    panelKlipp_->show();
    panelKlipp_->raise();
    // For a missing file the field remains hidden and the button merely closes the panel, because
    // ButtonPK1Click makes the same test first.
    if (!fileExists(s_.ByteFil)) {
        TForm1::setLabelCaption(labelPK1_, QStringLiteral("Filen finns inte"));
        buttonPK1_->show();
        return;
    }
    s_.FilLangd = fileLength(s_.ByteFil);
    // ButtonPK1Click compares the number typed with this count, which is taken when the panel
    // opens and not renewed at the click.
    s_.BlockAntal = blockCount(s_.FilLangd);
    TForm1::setLabelCaption(labelPK1_, QStringLiteral("Filen består av %1 block.").arg(s_.BlockAntal));
    TForm1::setLabelCaption(labelPK2_, s_.KlistraMod
                                           ? QStringLiteral("Ange nummer på det block du vill byta ut")
                                           : QStringLiteral("Ange nummer på det block du vill kopiera"));
    labelPK3_->show();
    editPK1_->show();
    buttonPK1_->show();
    editPK1_->setFocus();
}

void ByteToolsUi::ButtonPK1Click() {
    if (!fileExists(s_.ByteFil)) {
        panelKlipp_->hide();
        return;
    }
    // A block number is a whole number from 1; copying needs a block the file has.
    const auto k = parseWholeNumber(utf8(editPK1_->text()));
    // With 3 blocks in the file, copying accepts 1 to 3, while replacing also accepts 4 and above.
    // The test for 1 comes before the cast, so no negative number is turned into a huge unsigned
    // one.
    const bool ok = k && *k >= 1 && (s_.KlistraMod || std::uint64_t(*k) <= s_.BlockAntal);
    if (!ok) {
        // The panel stays open with the reason in its second label, so the number can be
        // corrected. An empty file gets its own text, as a range from 1 to 0 would tell the user
        // nothing.
        TForm1::setLabelCaption(
            labelPK2_, s_.BlockAntal == 0 && !s_.KlistraMod
                           ? QStringLiteral("Filen är tom och har inget block att kopiera.")
                       : s_.KlistraMod ? QStringLiteral("Ange ett blocknummer, 1 eller större.")
                                       : QStringLiteral("Ange ett blocknummer från 1 till %1.").arg(s_.BlockAntal));
        return;
    }
    panelKlipp_->hide();
    if (!s_.KlistraMod) {
        KopieraBlock();
        return;
    }
    auto name = f_.dialogs().saveFile(&f_, {QStringLiteral("Resultatfil"), {},
                                            QString::fromStdString(s_.HexFil), {}});
    if (!name) return;
    s_.HexFil = utf8(*name);
    std::string bytes;
    // The box is read as it stands now, after the dialog. If its hex no longer parses, the alert
    // is shown and nothing is written.
    if (!readOutputHex(bytes)) return;
    vokabo::KlistraBlock(s_.ByteFil, s_.HexFil, *k, bytes);
    // The total is the length of the file just written. The block's share is capped at 2048: 3000
    // bytes in the box are reported as 2048, and 100 as 100.
    showReport({"Klistra block har skrivit " + std::to_string(fileLength(s_.HexFil)) + " byte till " +
                    shownName(s_.HexFil) + ".",
                "Block " + std::to_string(*k) + " är de " + std::to_string(std::min<size_t>(bytes.size(), 2048)) +
                    " byte som Utfilrutan visar; resten är desamma som i " + shownName(s_.ByteFil) + "."});
}

void ByteToolsUi::KopieraBlock() {
    const auto k = parseWholeNumber(utf8(editPK1_->text()));
    // The qualifier is needed because plain KopieraBlock means this method inside the class and
    // hides the free function. ButtonPK1Click has already checked the number, so the 0 is only a
    // fallback for text that does not parse.
    const std::string block = vokabo::KopieraBlock(s_.ByteFil, k.value_or(0));
    prepareHexOutput();
    appendToOutput(hexText(block, options()));
}

void ByteToolsUi::FilMixClick() {
    buildMixPanel();
    panelMix_->show();
    panelMix_->raise();
}

void ByteToolsUi::ButtonPMix1Click() {
    auto name = f_.dialogs().openFile(&f_, {{}, {}, QString::fromStdString(s_.ByteFil), {}});
    if (!name) return;
    s_.ByteFil = utf8(*name);
    // A new text here fires textChanged, so EditPMix1Change also renames the result file. A
    // missing file is kept in ByteFil but does not reach the field.
    if (fileExists(s_.ByteFil)) mix_[0]->setText(*name);
}

// Puts an x before the file name and keeps the folder: prov.txt gives xprov.txt, and prov.txt in a
// folder gives xprov.txt in that folder. A change of the first field replaces whatever name the
// result field held.
void ByteToolsUi::EditPMix1Change() {
    const std::filesystem::path a(utf8(mix_[0]->text()));
    const std::string result = "x" + a.filename().string();
    mix_[5]->setText(QString::fromStdString(a.has_parent_path() ? (a.parent_path() / result).string()
                                                                 : result));
}

void ByteToolsUi::ButtonPMix3Click() {
    // A field that is no whole number counts as 0, as the panel has always read them.
    auto num = [this](int i) { return parseWholeNumber(utf8(mix_[i]->text())).value_or(0); };
    // The three names come first and then the three numbers, which is not the panel's order. The
    // starting values give prov.txt, prov1.txt, xprov.txt, 100, 200 and 1.
    const FilMixFields m{utf8(mix_[0]->text()), utf8(mix_[3]->text()), utf8(mix_[5]->text()), num(1), num(2),
                         num(4)};
    const FilMixResult r = FilMixKor(m);
    panelMix_->hide();
    showReport(filMixReport(m, r));
}

} // namespace vokabo

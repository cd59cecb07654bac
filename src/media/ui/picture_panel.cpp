/*
 * Shows the picture or picture series that st_.links names for the current word, and a lexicon's
 * cover, by reading each file into a QLabel. ShowEntryPicture is the centre: picture clicks,
 * series ticks and opened files lead to it after setting the links or the frame number, and it
 * stops both timers before it chooses what to load. From then on timer5_ takes a picture away and
 * timer6_ steps a series. The panels are built at first need, so code that may run earlier builds
 * or tests them first.
 */
#include "media/ui/picture_panel.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>
#include <utility>

#include "app/components.h"
#include "app/font_fit.h"
#include "app/tform1.h"
#include "lexicon/ui/lexicon_ui.h"
#include "media/media_state.h"
#include "textcode/files.h"

namespace vokabo {

namespace {
// No flag keeps the size: the click handlers tell small from enlarged by the panel's height alone,
// 120 or 400, so the two heights must stay different.
constexpr QRect kSmall(576, 0, 180, 120), kLarge(156, 0, 600, 400);
}

PicturePanel::PicturePanel(TForm1& f, LexiconUi& lexicon, MediaState& st)
    : QObject(&f), f_(f), lexicon_(lexicon), st_(st) {
    // The word's picture and the cover page come when they are first shown.
    f.buildWhenAsked([this] {
        buildPicture();
        buildCover();
    });

    bildbort1_ = f.action(QStringLiteral("Bildbort1"));
    f.onAction(QStringLiteral("Bildbort1"), [this] { Bildbort1Click(); });

    // Both timers repeat. Timer5Timer stops its own at the first tick; timer6_ is stopped and
    // started anew by ShowEntryPicture for each frame.
    timer5_ = new QTimer(this);
    timer5_->setObjectName(QStringLiteral("Timer5"));
    timer5_->setInterval(2000);
    connect(timer5_, &QTimer::timeout, this, f.guard([this] { Timer5Timer(); }));
    timer6_ = new QTimer(this);
    timer6_->setObjectName(QStringLiteral("Timer6"));
    timer6_->setInterval(500);
    connect(timer6_, &QTimer::timeout, this, f.guard([this] { Timer6Timer(); }));
}

void PicturePanel::buildPicture() {
    if (panelBild_) return;
    panelBild_ = f_.addPanel(QStringLiteral("PanelBild"), kSmall);
    imagePBild1_ = makeComponent<QLabel>(panelBild_, QStringLiteral("ImagePBild1"),
                                         QRect(0, 0, kSmall.width(), kSmall.height()));
    // The label stretches a picture of whatever size to its own, so setSmall can resize the label
    // without loading the file again.
    imagePBild1_->setScaledContents(true);
    imagePBild1_->installEventFilter(this);
    placeAtScale(f_, panelBild_);
}

void PicturePanel::buildCover() {
    if (panelBild2_) return;
    panelBild2_ = f_.addPanel(QStringLiteral("PanelBild2"), QRect(0, 0, 950, 600));
    buildAtScale(f_, panelBild2_, [this] {
        imagePBild21_ = makeComponent<QLabel>(panelBild2_, QStringLiteral("ImagePBild21"),
                                              QRect(0, 0, 950, 560));
        imagePBild21_->setScaledContents(true);
        imagePBild21_->installEventFilter(this);
        buttonPBild21_ = makeComponent<QPushButton>(panelBild2_, QStringLiteral("ButtonPBild21"),
                                                    QRect(430, 566, 90, 28), QStringLiteral("Next"));
        connect(buttonPBild21_, &QPushButton::clicked, this, f_.guard([this] { ButtonPBild21Click(); }));
    });
    placeAtScale(f_, panelBild2_);
}

void PicturePanel::hidePicture() {
    // ShowEntryPicture starts timer5_ even when it found no picture, so this can run before the
    // panel was ever built.
    if (panelBild_) panelBild_->hide();
}

void PicturePanel::hideSpellingList() {
    // A list not made yet is not shown either.
    if (QWidget* m = f_.findChild<QWidget*>(QStringLiteral("MemoStav"))) m->hide();
}

void PicturePanel::load(QLabel* image, const std::string& file) {
    // The picture is read under the very name that was found.
    const std::string bytes = readSmallFile(bytePath(file), kPictureMax);
    QPixmap pix;
    // The label is touched only after a good read; on failure it still holds its former picture,
    // which is why dropBrokenPicture hides the panel.
    if (!pix.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()))) {
        stopSeries();
        throw FileError("Bilden " + file + " kunde inte läsas");
    }
    image->setPixmap(pix);
}

bool PicturePanel::tryLoad(QLabel* image, const std::string& file) {
    try {
        load(image, file);
    } catch (const std::exception& e) {
        // The look-up, and the key that made it, go on without the picture;
        // the same broken file is told about once, not at every key, and only
        // after the key is in the text and the empty frame is gone.
        if (reportedBroken_.insert(file).second)
            QTimer::singleShot(0, this, [this, why = std::string(e.what())] {
                // Runs from the event loop, when the caught exception no longer exists, so its
                // text was copied into why. With this as context, the call is dropped if the panel
                // is destroyed first.
                f_.showError(std::runtime_error(why));
            });
        return false;
    }
    // A file that loads again is forgotten here, so a later failure of the same file is told anew.
    reportedBroken_.erase(file);
    return true;
}

// Undoes what ShowEntryPicture had set up before the load failed: a series had narrowed the
// comment box, a still had hidden it.
void PicturePanel::dropBrokenPicture() {
    timer5_->stop();
    stopSeries();
    st_.BildAnim = false;
    hidePicture();
    QPlainTextEdit* com = lexicon_.SynEdit3();
    com->resize(530, com->height());
    lexicon_.setCommentBoxVisible(true);
}

void PicturePanel::showPanel() {
    // Must come first, since keepOffGrid reads the panel's geometry without testing the pointer.
    buildPicture();
    keepOffGrid();
    panelBild_->show();
    panelBild_->raise();
    bildbort1_->setEnabled(true);
}

void PicturePanel::stopSeries() {
    timer6_->stop();
    // A series stopped during a 3000 ms pause would otherwise hand that interval on to the next
    // one.
    timer6_->setInterval(500);
}

void PicturePanel::ShowEntryPicture() {
    hideSpellingList();
    // A tick left over from the former picture would hide or step the new one.
    timer5_->stop();
    timer6_->stop();
    const MediaLinks& m = st_.links;
    // Both stills go into the same label, so when both files exist the BildBmp one is loaded last
    // and stays.
    for (const std::string* still : {&m.BildJpg, &m.BildBmp}) {
        if (still->empty() || !fileExists(*still)) continue;
        lexicon_.setCommentBoxVisible(false);
        showPanel();
        // showPanel has just raised the picture above its siblings, so a web list on show has to
        // be raised after it.
        if (still == &m.BildJpg)
            if (QWidget* web = f_.findChild<QWidget*>(QStringLiteral("ListBoxWebLista")); web && !web->isHidden())
                web->raise();
        if (!tryLoad(imagePBild1_, *still)) {
            dropBrokenPicture();
            return;
        }
        if (!st_.BildAnim) timer5_->start();
    }
    if (!m.BildSerie.empty() && fileExists(m.BildSerie)) {
        // A series leaves the comment box as it is but narrows it to 310; Timer6Timer and
        // dropBrokenPicture widen it to 530 again.
        st_.BildAnim = true;
        QPlainTextEdit* com = lexicon_.SynEdit3();
        com->resize(310, com->height());
        showPanel();
        if (!tryLoad(imagePBild1_, m.BildSerie)) {
            dropBrokenPicture();
            return;
        }
        // A pause makes this one frame stay 3000 ms instead of 500; the tick that ends it sets the
        // interval back. Without BildAuto the timer stays off and the frame waits for a click.
        if (st_.BildPaus) timer6_->setInterval(3000);
        if (lexicon_.lookupState().BildAuto) timer6_->start();
    } else {
        // Also reached when a series has run past its last file: the frame shown last then stays
        // two more seconds until Timer5Timer hides it.
        st_.BildAnim = false;
        timer5_->start();
    }
}

void PicturePanel::showPictureFile(const std::string& file) {
    // ShowEntryPicture tries all three links, so a BildBmp or BildSerie left from a word would
    // cover the opened file.
    st_.links.BildJpg = file;
    st_.links.BildBmp.clear();
    st_.links.BildSerie.clear();
    ShowEntryPicture();
}

void PicturePanel::Timer5Timer() {
    // The picture goes once; the timer waits for the next one.
    timer5_->stop();
    stopSeries();
    hidePicture();
    st_.BildAnim = false;
    bildbort1_->setText(QStringLiteral("Visa bild"));
    lexicon_.setCommentBoxVisible(true);
}

void PicturePanel::Timer6Timer() {
    if (st_.BildPaus) {
        timer6_->setInterval(500);
        st_.BildPaus = false;
    }
    // With BildNr 2 this tick asks for frame 3. If that file is missing, ShowEntryPicture clears
    // BildAnim and the series ends; the number never passes 9.
    if (st_.BildNr < 9) ++st_.BildNr;
    // The emptiness test has to come before first().front(). The key is put back from its copy
    // before seriesFrame builds a path from it.
    if (!st_.MediaNyckel.empty() && !lexicon_.lookupState().OrdUppslag &&
        st_.MediaNyckel.first().front() == '.')
        st_.MediaNyckel = st_.MediaNyckelKopia;
    const SeriesFrame fr = seriesFrame(st_.links.OrdBildMapp, st_.MediaNyckel, st_.BildNr, f_.app.Sep);
    st_.links.BildSerie = fr.path;
    if (fr.pause) st_.BildPaus = true;
    if (st_.BildAnim) {
        ShowEntryPicture();
        return;
    }
    stopSeries();
    hidePicture();
    QPlainTextEdit* com = lexicon_.SynEdit3();
    com->resize(530, com->height());
    lexicon_.setCommentBoxVisible(true);
}

void PicturePanel::setSmall(bool small) {
    buildPicture();
    const QRect g = small ? kSmall : kLarge;
    panelBild_->setGeometry(g);
    imagePBild1_->setGeometry(0, 0, g.width(), g.height());
    // setGeometry has put the panel back at the window's top, so the grid must be checked after
    // it.
    keepOffGrid();
}

// The picture never covers the mouse grid: while the grid is shown, the
// picture stands below it.
void PicturePanel::keepOffGrid() {
    // QRect's right() is the last column inside: the small picture at 576, 180 wide, ends at 755,
    // so a grid starting at 756 stands beside it. A grid that overlaps and ends at row 299 moves
    // the picture to 300.
    const QWidget* grid = f_.findChild<QWidget*>(QStringLiteral("PanelMus"));
    const QRect g = panelBild_->geometry();
    const bool beside = !grid || grid->isHidden() || g.right() < grid->x() || g.x() > grid->geometry().right();
    const int top = beside ? 0 : grid->geometry().bottom() + 1; // the picture's own top is the window's
    if (g.y() != top) panelBild_->move(g.x(), top);
}

void PicturePanel::ImagePBild1Click() {
    buildPicture();
    hideSpellingList();
    const std::string& sep = f_.app.Sep;
    // A click on the small picture restarts the series at frame 0 and enlarges it.
    if (panelBild_->height() == kSmall.height()) {
        st_.links.BildSerie = keyFileName(st_.links.OrdBildMapp, st_.MediaNyckel, "0", ".bmp", sep);
        st_.BildNr = 0;
        setSmall(false);
        ShowEntryPicture();
        // Has to follow ShowEntryPicture, which may have started timer5_; an enlarged still would
        // vanish after two seconds.
        timer5_->stop();
        return;
    }
    LookupState& look = lexicon_.st;
    if (look.OrdUppslag) return; // only a phrase steps through its frames by clicks
    // The first click during an automatic run only halts it: at frame 3 it loads 3 again and
    // clears BildAuto, and the next click goes on to 4.
    if (!look.BildAuto && st_.BildNr < 9) ++st_.BildNr;
    st_.links.BildSerie = seriesFrame(st_.links.OrdBildMapp, st_.MediaNyckel, st_.BildNr, sep).path;
    look.BildAuto = false;
    if (st_.BildAnim) {
        ShowEntryPicture();
    } else {
        panelBild_->hide();
        QPlainTextEdit* com = lexicon_.SynEdit3();
        com->resize(465, com->height());
    }
}

void PicturePanel::ImagePBild1DblClick() {
    buildPicture();
    // The first release of a double click has already run ImagePBild1Click, so a small picture is
    // enlarged by the time this tests it.
    if (panelBild_->height() != kLarge.height()) return;
    lexicon_.st.BildAuto = true;
    const SeriesFrame fr = seriesFrame(st_.links.OrdBildMapp, st_.MediaNyckel, 0, f_.app.Sep);
    st_.links.BildSerie = fr.path;
    if (fr.pause) st_.BildPaus = true;
    st_.BildNr = 0;
    setSmall(true);
    ShowEntryPicture();
}

void PicturePanel::Bildbort1Click() {
    // BildAnim serves as the switch: letting go starts the two seconds of timer5_, holding stops
    // them and shows the panel with the picture loaded last.
    if (st_.BildAnim) {
        st_.BildAnim = false;
        stopSeries();
        bildbort1_->setText(QStringLiteral("Visa bild"));
        timer5_->start();
    } else {
        st_.BildAnim = true;
        bildbort1_->setText(QStringLiteral("Dölj bild"));
        showPanel();
        timer5_->stop();
    }
}

void PicturePanel::showCover(const std::string& picture) {
    buildCover();
    // Loading comes before showing, so a broken cover leaves the window as it was, with PanelTab1
    // still in view.
    if (!tryLoad(imagePBild21_, picture)) return; // the lexicon opens without its cover
    panelBild2_->show();
    panelBild2_->raise();
    if (QWidget* tab = f_.findChild<QWidget*>(QStringLiteral("PanelTab1"))) tab->hide();
}

void PicturePanel::ButtonPBild21Click() {
    if (panelBild2_) panelBild2_->hide();
    // The character table of the lexicon was asked about (teck.tab) or run
    // (teckx.tab) when it was opened; its question comes back in front.
    if (fileExists(f_.lex.Lex1Dir + f_.app.Sep + "teck.tab")) f_.lexicon().showCharacterTableQuestion();
}

bool PicturePanel::eventFilter(QObject* w, QEvent* e) {
    const QEvent::Type t = e->type();
    if (w == imagePBild1_) {
        if (t == QEvent::MouseButtonRelease) {
            // Qt sends press, release, double click, release. The flag set at the double click
            // swallows the last release, which would otherwise enlarge the picture just shrunk.
            if (std::exchange(releaseEndsDoubleClick_, false)) return false;
            f_.runGuarded([this] { ImagePBild1Click(); });
        } else if (t == QEvent::MouseButtonDblClick) {
            releaseEndsDoubleClick_ = true;
            f_.runGuarded([this] { ImagePBild1DblClick(); });
        }
    } else if (w == imagePBild21_ && t == QEvent::MouseButtonRelease) {
        f_.runGuarded([this] { ButtonPBild21Click(); });
    }
    // False lets the label go on to handle the event itself.
    return false;
}

} // namespace vokabo

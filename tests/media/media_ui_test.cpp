// Sounds, pictures and spelled speech as a user meets them: the player is a
// stand-in for mplayer on PATH that logs what it was given.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <sys/stat.h>

#include "app/font_panel.h"
#include "fifo_release.h"
#include "form_fixture.h"
#include "lexicon/ui/lexicon_ui.h"
#include "media/ui/media_ui.h"
#include "media/ui/picture_panel.h"
#include "media/ui/speech_panel.h"
#include "stand_in.h"
#include "textcode/files.h"

using namespace vokabo;

namespace {

// The parent folders are made first because QImage::save does not create them. QVERIFY returns
// from this helper alone, so a failed save marks the test as failed while the calling test runs
// on.
void writePicture(const std::filesystem::path& p, Qt::GlobalColor colour, const char* format) {
    std::filesystem::create_directories(p.parent_path());
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(colour);
    QVERIFY(img.save(QString::fromStdString(p.string()), format));
}

// A timer's interval has passed.
void tick(QTimer* t) { QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection); }

} // namespace

// Qt Test runs the private slots one by one in the order they are declared. Each test builds its
// own FormFixture, so no lexicon, text or error list carries over from one to the next.
class MediaUiTest : public QObject {
    Q_OBJECT
  private slots:
    void playerGetsEachFileAsOneArgument();
    void aPlayerThatCannotStartIsReported();
    void commandLineRunsWithoutAShell();
    void lookUpPlaysTheSoundAndShowsThePicture();
    void seriesPlaysFramesAndStops();
    void enlargeAndShrink();
    void doubleClickShrinksForGood();
    void bildbortHoldsThePicture();
    void coverPageOfTheLexicon();
    void brokenPictureLeavesTheTypedKey();
    void mediaFilesThatAreNoSmallFilesAreTold();
    void aBrokenLinkOrCommentIsToldOnceAfterTheKey();
    void spelledSpeechPlaysLettersAndWords();
    void autoSpeaksToTheEnd();
    void utordSpeaksTheResult();
    void panelsMadeAfterAFontChangeFollowTheNext();
};

void MediaUiTest::playerGetsEachFileAsOneArgument() {
    FormFixture f;
    StandIn mplayer(f.dir, "mplayer");
    MediaPlayer& p = f.form->media().player();
    const std::string odd = (f.dir / "a b; rm -rf x $(id).wav").string();
    p.PlayMedia("3000", odd);
    p.PlayMedia("3000", "-v.wav"); // a relative name is made a full path, never an option
    // An empty name starts no player: the log below holds two runs for the three calls.
    p.PlayMedia("3000", "");
    // The calls are made without waiting in between, so the log also shows that a second file
    // given while the first may still be playing is neither lost nor played out of order.
    QTRY_VERIFY(p.MediaKlar());
    QCOMPARE(mplayer.log(), "[" + odd + "]\n[" + (f.dir / "-v.wav").string() + "]\n");
}

void MediaUiTest::aPlayerThatCannotStartIsReported() {
    FormFixture f;
    MediaPlayer& p = f.form->media().player();
    p.program = QStringLiteral("vokabo-no-such-player");
    p.playList({"a.wav", "b.wav"});
    // Checked without waiting: a failed start must not leave the player looking busy, or later
    // sounds would wait for something that never ends.
    QVERIFY(p.MediaKlar());
    p.PlayMedia("3000", "c.wav"); // the next look-up's sound
    QVERIFY(p.MediaKlar());
    // Three files were asked for in two calls, yet there is one error. Without that limit the user
    // would get a box at every look-up that has a sound.
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY(f.dialogs.errors[0].contains(QStringLiteral("kunde inte startas")));
    QVERIFY(f.dialogs.errors[0].contains(QStringLiteral("apt install mplayer")));
}

void MediaUiTest::commandLineRunsWithoutAShell() {
    FormFixture f;
    StandIn mplayer(f.dir, "mplayer");
    f.trigger("CmdLinje1");
    QVERIFY(f.shown("PanelCmd"));
    auto* e = f.get<QLineEdit>("EditPCmd1");
    e->setText(QStringLiteral("mplayer \"en fil.wav\" ; echo x"));
    // The double-click runs the line and closes the panel at once, which is why the hidden panel
    // is checked before the player is done.
    QTest::mouseDClick(e, Qt::LeftButton);
    QVERIFY(!f.shown("PanelCmd"));
    QTRY_VERIFY(f.form->media().player().MediaKlar());
    // The quotes keep "en fil.wav" together as one argument and are themselves dropped. With no
    // shell in between, the semicolon is an ordinary argument and echo is not run as a second
    // command.
    QTRY_COMPARE(QString::fromStdString(mplayer.log()), QStringLiteral("[en fil.wav][;][echo][x]\n"));
}

void MediaUiTest::lookUpPlaysTheSoundAndShowsThePicture() {
    FormFixture f;
    StandIn mplayer(f.dir, "mplayer");
    // The picture lies in one lexicon folder and the sound and the comment in another, so the
    // look-up has to gather a word's media from both.
    writePicture(f.path("lex/sven/bild/hus.jpg"), Qt::red, "JPG");
    f.writeFile("lex/ensv/ljud/hus.wav", "RIFF");
    f.writeFile("lex/ensv/kom/hus.rtf", "Ett hus har tak.\n");
    auto& lex = f.form->lexicon();
    lex.Edit1()->setText(QStringLiteral("hus"));
    QVERIFY(f.shown("PanelBild"));
    QVERIFY(lex.SynEdit3()->isHidden());
    QVERIFY(!f.get<QLabel>("ImagePBild1")->pixmap().isNull());
    QVERIFY(f.form->action("Bildbort1")->isEnabled());
    PicturePanel& pics = f.form->media().pictures();
    // Timer5 is what takes the picture away again. It must be running as soon as the picture is
    // up, or the picture would go on covering the comment.
    QVERIFY(pics.Timer5()->isActive());
    QTRY_COMPARE(mplayer.log(), "[" + std::filesystem::absolute(f.path("lex/ensv/ljud/hus.wav")).string() + "]\n");
    // The comment text is loaded while its field is still hidden behind the picture, so that it is
    // ready when the picture goes.
    QCOMPARE(lex.SynEdit3()->toPlainText(), QStringLiteral("Ett hus har tak."));

    tick(pics.Timer5()); // two seconds later
    QVERIFY(!f.shown("PanelBild"));
    QVERIFY(!lex.SynEdit3()->isHidden());
    QVERIFY(!pics.Timer5()->isActive());
    // The menu text follows the picture and names what the next choice would do.
    QCOMPARE(f.form->action("Bildbort1")->text(), QStringLiteral("Visa bild"));

    // A word without media shows nothing and plays nothing.
    lex.Edit1()->setText(QStringLiteral("katt"));
    QVERIFY(!f.shown("PanelBild"));
    // That nothing is played can't be waited for as a condition, so a player started by mistake
    // gets 100 ms to reach the log before the runs are counted. The one run is the sound of "hus".
    QTest::qWait(100);
    QCOMPARE(mplayer.runs(), 1);
}

void MediaUiTest::seriesPlaysFramesAndStops() {
    FormFixture f;
    // The number in front of the word gives the frame order, and a "!" after the number marks a
    // frame that stays longer. Each frame has its own colour, so the colour on show tells which
    // file was loaded.
    writePicture(f.path("lex/sven/bild/0sol.bmp"), Qt::red, "BMP");
    writePicture(f.path("lex/sven/bild/1sol.bmp"), Qt::green, "BMP");
    writePicture(f.path("lex/sven/bild/2!sol.bmp"), Qt::blue, "BMP");
    writePicture(f.path("lex/sven/bild/3sol.bmp"), Qt::yellow, "BMP");
    auto& lex = f.form->lexicon();
    lex.Edit1()->setText(QStringLiteral("sol"));
    PicturePanel& pics = f.form->media().pictures();
    const MediaState& st = f.form->media().state();
    QVERIFY(f.shown("PanelBild"));
    QVERIFY(pics.Timer6()->isActive());
    QCOMPARE(pics.Timer6()->interval(), 500);
    QCOMPARE(lex.SynEdit3()->width(), 310);
    // One pixel is enough since each frame is a single colour. The frames are BMP because JPG is
    // lossy and might not give back the exact colour compared here.
    auto frameColour = [&] { return f.get<QLabel>("ImagePBild1")->pixmap().toImage().pixelColor(1, 1); };
    QCOMPARE(frameColour(), QColor(Qt::red));
    // The tick sends the timeout directly, so the series moves on one frame without the test
    // waiting out the 500 ms.
    tick(pics.Timer6());
    QCOMPARE(st.BildNr, 1);
    QCOMPARE(frameColour(), QColor(Qt::green));
    tick(pics.Timer6());
    QCOMPARE(frameColour(), QColor(Qt::blue));
    QCOMPARE(pics.Timer6()->interval(), 3000); // a "!" frame is held
    tick(pics.Timer6());
    QCOMPARE(frameColour(), QColor(Qt::yellow));
    // The interval has to be set anew for each frame: 500 for frames 0 and 1, 3000 for 2, and back
    // to 500 for 3. Otherwise the frames after a held one would be slow as well.
    QCOMPARE(pics.Timer6()->interval(), 500);
    tick(pics.Timer6()); // 4sol.bmp is missing: the series ends
    QVERIFY(!pics.Timer6()->isActive());
    QVERIFY(!st.BildAnim);
    // The end of the series stops Timer6 alone. Taking the picture away is still the work of
    // Timer5, and doing so must not set the series going again.
    tick(pics.Timer5());
    QVERIFY(!f.shown("PanelBild"));
    QVERIFY(!pics.Timer6()->isActive());
}

void MediaUiTest::enlargeAndShrink() {
    FormFixture f;
    writePicture(f.path("lex/sven/bild/0sol.bmp"), Qt::red, "BMP");
    writePicture(f.path("lex/sven/bild/1sol.bmp"), Qt::green, "BMP");
    f.form->lexicon().Edit1()->setText(QStringLiteral("sol"));
    PicturePanel& pics = f.form->media().pictures();
    // The series is moved to frame 1 first, since a restart at frame 0 could not be told from a
    // series that never moved.
    tick(pics.Timer6());
    QCOMPARE(f.form->media().state().BildNr, 1);
    pics.ImagePBild1Click();
    // The enlarged panel grows to the left: 156 + 600 and 576 + 180 both give a right edge at 756.
    // Both sizes also keep the 3:2 shape of the 30 by 20 test picture.
    QCOMPARE(f.get("PanelBild")->geometry(), QRect(156, 0, 600, 400));
    QCOMPARE(f.form->media().state().BildNr, 0); // enlarging starts the series again
    // In a look-up (not phrase mode) a click on the enlarged picture does nothing.
    pics.ImagePBild1Click();
    QCOMPARE(f.get("PanelBild")->geometry(), QRect(156, 0, 600, 400));
    QCOMPARE(f.form->media().state().BildNr, 0);
    pics.ImagePBild1DblClick();
    QCOMPARE(f.get("PanelBild")->geometry(), QRect(576, 0, 180, 120));
    // Shrinking must leave the series running, not just put the panel back to its small size.
    QVERIFY(pics.Timer6()->isActive());
}

void MediaUiTest::doubleClickShrinksForGood() {
    FormFixture f;
    writePicture(f.path("lex/sven/bild/0sol.bmp"), Qt::red, "BMP");
    f.form->lexicon().Edit1()->setText(QStringLiteral("sol"));
    auto* image = f.get<QLabel>("ImagePBild1");
    auto send = [&](QEvent::Type t) {
        // The fifth argument is the set of buttons still held after the event. On a release of the
        // left button that is none, as in a real click.
        QMouseEvent e(t, QPointF(5, 5), image->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the event before it returns, so an event on the stack is fine here;
        // postEvent would need one on the heap.
        QApplication::sendEvent(image, &e);
    };
    // The order the window system delivers a click and then a double-click in.
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    QCOMPARE(f.get("PanelBild")->geometry(), QRect(156, 0, 600, 400));
    // The picture is already enlarged when this begins. The first press and release change
    // nothing, the double-click shrinks it, and the last release must not count as a new click, or
    // the picture would grow straight back.
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease})
        send(t);
    QCOMPARE(f.get("PanelBild")->geometry(), QRect(576, 0, 180, 120));
    // The next single click enlarges again.
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    QCOMPARE(f.get("PanelBild")->geometry(), QRect(156, 0, 600, 400));
}

void MediaUiTest::bildbortHoldsThePicture() {
    FormFixture f;
    writePicture(f.path("lex/sven/bild/0sol.bmp"), Qt::red, "BMP");
    writePicture(f.path("lex/sven/bild/1sol.bmp"), Qt::green, "BMP");
    f.form->lexicon().Edit1()->setText(QStringLiteral("sol"));
    PicturePanel& pics = f.form->media().pictures();
    QVERIFY(pics.Timer6()->isActive());
    // "Dölj bild" during a series lets it go: the series stops with it.
    f.trigger("Bildbort1");
    QVERIFY(!pics.Timer6()->isActive());
    // Letting go does not mean hiding at once: Timer5 is started and will take the picture away
    // when it runs out.
    QVERIFY(pics.Timer5()->isActive());
    QCOMPARE(f.form->action("Bildbort1")->text(), QStringLiteral("Visa bild"));
    f.trigger("Bildbort1"); // "Visa bild" holds it
    // Holding is done by stopping Timer5. The series is not checked here, just that the picture
    // stays.
    QVERIFY(!pics.Timer5()->isActive());
    QVERIFY(f.shown("PanelBild"));
}

void MediaUiTest::coverPageOfTheLexicon() {
    // The cover is shown when the lexicon opens, which happens while the fixture is being made, so
    // the file has to be written in prepare.
    FormFixture f({.prepare = [](const std::filesystem::path& d) {
        writePicture(d / "lex/sven/bild.jpg", Qt::blue, "JPG");
    }});
    QVERIFY(f.shown("PanelBild2"));
    f.click("ButtonPBild21");
    QVERIFY(!f.shown("PanelBild2"));
    // A lexicon with a character table: its question comes back in front
    // when the cover closes.
    f.writeFile("lex/sven/teck.tab", "");
    // Opening the lexicon again brings the cover back, although it was closed a moment ago.
    f.form->lexicon().ButtonPLex2Click();
    QVERIFY(f.shown("PanelBild2"));
    f.click("ButtonPTab2"); // "Nej"
    f.click("ButtonPBild21");
    QVERIFY(f.shown("PanelTab1"));
    QVERIFY(f.shown("ButtonPTab1"));
}

void MediaUiTest::brokenPictureLeavesTheTypedKey() {
    FormFixture f({.prepare = [](const std::filesystem::path& d) {
        // A cover that is no picture: the lexicon still opens.
        std::ofstream(d / "lex/sven/bild.jpg") << "ingen bild\n";
    }});
    QVERIFY(!f.shown("PanelBild2"));
    // The error about the cover is told later, from the event loop, so it has to be waited for. It
    // is then cleared so that the counts below concern bo.jpg alone.
    QTRY_COMPARE(f.dialogs.errors.size(), 1);
    f.dialogs.errors.clear();
    f.writeFile("lex/sven/bild/bo.jpg", "detta är text, ingen bild\n");
    // The welcome text is removed so that the box holds just what is typed, which the exact
    // comparisons below depend on.
    f.form->clearWelcome();
    f.box()->setFocus();
    f.typeText(",,bo");
    QCOMPARE(f.text(), QStringLiteral(",,bo"));
    QVERIFY(!f.shown("PanelBild")); // gone before the error is told
    QTRY_COMPARE(f.dialogs.errors.size(), 1);
    // Told once, in Swedish, though the look-up of the word ran at each key.
    f.key(Qt::Key_Backspace);
    f.typeText("o");
    QCOMPARE(f.text(), QStringLiteral(",,bo"));
    // Errors arrive through the event loop, so without this wait the count would be taken before a
    // repeated one could show up.
    QTest::qWait(50);
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY(f.dialogs.errors[0].contains(QStringLiteral("bo.jpg")));
    QVERIFY(f.dialogs.errors[0].contains(QStringLiteral("kunde inte läsas")));
    QVERIFY(!f.shown("PanelBild")); // no empty frame
    // The comment field, hidden while a picture is shown, must be back, and Timer5 must not run
    // for a picture that never came up.
    QVERIFY(!f.form->lexicon().SynEdit3()->isHidden());
    QVERIFY(!f.form->media().pictures().Timer5()->isActive());
}

// A picture linked to a device, a huge picture and a comment that is a pipe:
// each look-up goes on at once, and the file is named in the error box.
void MediaUiTest::mediaFilesThatAreNoSmallFilesAreTold() {
    QTemporaryDir elsewhere;
    const std::string fifo = elsewhere.filePath(QStringLiteral("fifo")).toStdString();
    QVERIFY(::mkfifo(fifo.c_str(), 0600) == 0);
    // Locals are destroyed in reverse order, so the pipe's folder and this guard, both declared
    // before the form, outlive it.
    test::FifoRelease release({fifo});
    FormFixture f;
    std::filesystem::create_directories(f.path("lex/sven/bild"));
    std::filesystem::create_directories(f.path("lex/ensv/kom"));
    // /dev/zero never comes to an end, so a loader that read it as a file would not return.
    std::filesystem::create_symlink("/dev/zero", f.path("lex/sven/bild/sol.jpg"));
    f.writeFile("lex/sven/bild/hus.jpg", "");
    // The size is set without writing any content and lies one byte above the limit, the smallest
    // file that must be refused.
    std::filesystem::resize_file(f.path("lex/sven/bild/hus.jpg"), kPictureMax + 1);
    // The comment is a link to the pipe, so the kind of file has to be judged by the link's target
    // and not by the link itself.
    std::filesystem::create_symlink(fifo, f.path("lex/ensv/kom/hej.rtf"));
    const struct {
        const char* word;
        QString file, reason;
    } cases[] = {
        {"sol", QStringLiteral("sol.jpg"), QStringLiteral("ingen vanlig fil")},
        {"hus", QStringLiteral("hus.jpg"), QStringLiteral("för stor")},
        {"hej", QStringLiteral("hej.rtf"), QStringLiteral("ingen vanlig fil")},
    };
    for (const auto& c : cases) {
        // Cleared for each word, so that the one error awaited below belongs to this word and not
        // to the one before.
        f.dialogs.errors.clear();
        f.form->lexicon().Edit1()->setText(QString::fromLatin1(c.word));
        QTRY_COMPARE(f.dialogs.errors.size(), 1);
        QVERIFY2(f.dialogs.errors[0].contains(c.file), qPrintable(f.dialogs.errors[0]));
        QVERIFY2(f.dialogs.errors[0].contains(c.reason), qPrintable(f.dialogs.errors[0]));
        QVERIFY(!f.shown("PanelBild"));
    }
}

// A sound link or a comment that is a pipe: the word's other media still
// show, and the file is told once, after the key is in the text, however
// many keys look the word up.
void MediaUiTest::aBrokenLinkOrCommentIsToldOnceAfterTheKey() {
    const struct {
        const char* broken;
        QString file;
        bool pictureShown, commentShown;
    } cases[] = {
        {"lex/ensv/ljud/bo.txt", QStringLiteral("bo.txt"), true, true},
        {"lex/ensv/kom/bo.rtf", QStringLiteral("bo.rtf"), true, false},
    };
    // A new form for each case, since a file is told just once and that memory must start out
    // empty.
    for (const auto& c : cases) {
        FormFixture f;
        writePicture(f.path("lex/sven/bild/bo.jpg"), Qt::red, "JPG");
        f.writeFile("lex/ensv/kom/bo.rtf", "kommentaren\n");
        std::filesystem::create_directories(f.path("lex/ensv/ljud"));
        // The comment was written for both cases, and mkfifo fails on a name already in use, so
        // the file must go first. For bo.txt there is nothing to remove, and remove then returns
        // false without throwing.
        std::filesystem::remove(f.path(c.broken));
        const std::string fifo = f.path(c.broken).string();
        QVERIFY(::mkfifo(fifo.c_str(), 0600) == 0);
        // Declared after the form, so this guard is destroyed before the form is.
        test::FifoRelease release({fifo});
        f.form->clearWelcome();
        f.box()->setFocus();
        f.typeText(",,bo");
        QCOMPARE(f.text(), QStringLiteral(",,bo"));
        QVERIFY(f.dialogs.errors.isEmpty()); // told only once the key is in
        QTRY_COMPARE(f.dialogs.errors.size(), 1);
        f.key(Qt::Key_Backspace);
        f.typeText("o");
        QCOMPARE(f.text(), QStringLiteral(",,bo"));
        QTest::qWait(50);
        QCOMPARE(f.dialogs.errors.size(), 1);
        QVERIFY2(f.dialogs.errors[0].contains(c.file), qPrintable(f.dialogs.errors[0]));
        QCOMPARE(f.shown("PanelBild"), c.pictureShown);
        // With the sound link broken the comment still shows. When the comment itself is the pipe,
        // its text was removed above and cannot appear.
        QCOMPARE(f.form->lexicon().SynEdit3()->toPlainText().contains(QStringLiteral("kommentaren")),
                 c.commentShown);
    }
}

void MediaUiTest::spelledSpeechPlaysLettersAndWords() {
    FormFixture f;
    StandIn mplayer(f.dir, "mplayer");
    // There is no recording of "ab", but there is one of "cd" beside those of "c" and "d". The
    // first word is therefore spelled out and the second played as a whole.
    for (const char* n : {"a", "b", "c", "d", "paus1", "nyrad", "cd"}) f.writeFile(std::string("spsp/") + n + ".wav", "RIFF");
    const std::string spsp = (f.dir / "spsp/").string();
    f.typeText("ab cd");
    f.key(Qt::Key_Return);
    f.typeText("x");
    // Speaking starts at the caret, which stands after the "x" once the text is typed.
    f.box()->moveCursor(QTextCursor::Start);
    f.trigger("Spsp1");
    QVERIFY(f.shown("PanelSp"));
    auto* work = f.get<QLineEdit>("EditPSp1");
    QCOMPARE(work->text(), QStringLiteral("ab"));
    QTRY_VERIFY(f.form->media().player().MediaKlar());
    QCOMPARE(mplayer.log(), "[" + spsp + "a.wav]\n[" + spsp + "b.wav]\n");
    f.click("ButtonPSp2"); // "Nästa": the longer recording "cd" wins
    QCOMPARE(work->text(), QStringLiteral("cd"));
    QTRY_VERIFY(f.form->media().player().MediaKlar());
    f.click("ButtonPSp2"); // the line end is spoken next
    // A line end has no visible form of its own in a one-line field, so the work line shows a
    // pilcrow for it, while the sound played is "nyrad".
    QCOMPARE(work->text(), QStringLiteral("\u00B6"));
    QTRY_VERIFY(f.form->media().player().MediaKlar());
    f.click("ButtonPSp6"); // "Igen"
    QTRY_VERIFY(f.form->media().player().MediaKlar());
    // "Igen" plays the last token again without moving on, hence "nyrad" twice and nothing for the
    // "x".
    QCOMPARE(mplayer.log(), "[" + spsp + "a.wav]\n[" + spsp + "b.wav]\n[" + spsp + "cd.wav]\n[" +
                                spsp + "nyrad.wav]\n[" + spsp + "nyrad.wav]\n");
    f.click("ButtonPSp1");
    QVERIFY(!f.shown("PanelSp"));
}

void MediaUiTest::autoSpeaksToTheEnd() {
    FormFixture f;
    StandIn mplayer(f.dir, "mplayer", 0.05);
    for (const char* n : {"a", "b", "c"}) f.writeFile(std::string("spsp/") + n + ".wav", "RIFF");
    // The two spaces give an empty token between "b" and "c". The reading must step over it, as
    // there is no sound whose end could move it on.
    f.typeText("a b  c");
    f.box()->moveCursor(QTextCursor::Start);
    f.trigger("Spsp1"); // "a"
    QTRY_VERIFY(f.form->media().player().MediaKlar());
    f.click("ButtonPSp3");
    auto* work = f.get<QLineEdit>("EditPSp1");
    QTRY_COMPARE_WITH_TIMEOUT(work->text(), QStringLiteral("c"), 10000);
    SpeechPanel& sp = f.form->media().speech();
    // The work line shows "c" before its sound is done, so the runs are counted after Timer7 has
    // stopped. The three are "a" from opening the panel, then "b" and "c".
    QTRY_VERIFY_WITH_TIMEOUT(!sp.Timer7()->isActive(), 5000);
    QCOMPARE(mplayer.runs(), 3); // b, then past the empty token, c
    // At the end of the text the button stays disabled, and closing the panel makes it ready for
    // the next time.
    QVERIFY(!f.get<QPushButton>("ButtonPSp3")->isEnabled());
    f.click("ButtonPSp1");
    QVERIFY(f.get<QPushButton>("ButtonPSp3")->isEnabled());
}

void MediaUiTest::utordSpeaksTheResult() {
    FormFixture f;
    StandIn mplayer(f.dir, "mplayer");
    // Link alternatives in the result boxes are left out of what is spoken.
    f.writeFile("lex/sven/web/web.txt", "<Wiki: \"http://ord/\"x\"\"\n>&  Fler sidor\n");
    // The word is put straight into the work line, so no text and no caret are needed for this
    // look-up.
    f.form->media().speech().setWorkLine("katt");
    f.click("ButtonPSp5");
    auto& lex = f.form->lexicon();
    QCOMPARE(lex.Edit1()->text(), QStringLiteral("katt"));
    QStringList shown;
    for (int k = 1; k <= 3; ++k)
        if (!lex.EditPAlt(k)->isHidden()) shown << lex.EditPAlt(k)->text();
    QCOMPARE(shown, (QStringList{QStringLiteral("cat"), QStringLiteral("<Wiki: \"http://ord/\"x\"\""),
                                 QStringLiteral(">&  Fler sidor")}));
    // All three alternatives were shown, but the work line takes just the translation; the two
    // link lines would be noise if spelled aloud.
    QCOMPARE(f.get<QLineEdit>("EditPSp1")->text(), QStringLiteral("cat"));
}

// The command line and the speech panel are made at their first use. Made
// after one font change and followed by another, they stand as they would,
// had they been made after the second.
void MediaUiTest::panelsMadeAfterAFontChangeFollowTheNext() {
    auto setFont = [](FormFixture& f, int size) {
        f.form->fontPanel().EditPF(2)->setText(QString::number(size));
        f.click("ButtonPF2");
    };
    auto open = [](FormFixture& f) {
        f.trigger("CmdLinje1");
        f.trigger("Spsp1");
    };
    // Early makes its panels at size 12 and then changes to 16, while late goes straight to 16. If
    // a panel were scaled from its already scaled size, or missed the second change, the two would
    // differ.
    FormFixture early, late;
    setFont(early, 12);
    open(early);
    for (const char* panel : {"PanelCmd", "PanelSp"}) early.get(panel)->hide();
    setFont(early, 16);
    open(early);
    setFont(late, 16);
    open(late);
    // Makes sure that the font change really scaled the form. At a scale of 1 the geometries would
    // be equal whatever the panels did.
    QVERIFY(late.form->scale.sx > 1.2);
    for (const char* name : {"PanelCmd", "LabelPCmd1", "EditPCmd1", "PanelSp", "EditPSp1", "ButtonPSp1"})
        QCOMPARE(early.get(name)->geometry(), late.get(name)->geometry());
}

// The macro supplies main with a QApplication, which widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(MediaUiTest)
#include "media_ui_test.moc"

// Spelling and prediction as a user meets them: the menu items and the
// strip, marks after a space, "Sök stavfel", and completions chosen with
// the digits.
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "app/feature_of.h"
#include "form_fixture.h"
#include "lexicon/ui/lexicon_ui.h"
#include "spelling/ui/spelling_highlighter.h"
#include "spelling/ui/spelling_ui.h"

using namespace vokabo;

namespace {

// Fills in the form's folder before the window opens, so the lists are on disk when an aid is
// switched on. Tests that need other lists write their own options instead.
FormFixture::Options withLists() {
    FormFixture::Options o;
    o.prepare = [](const std::filesystem::path& dir) {
        // Words are parted by white space and line ends and match in other cases too: "Hus" passes
        // by "hus", while "husx" is unknown.
        std::ofstream(dir / "lex/stavlista.txt") << " hus huset bil \n bröd och \n";
        // The first item of a line is the typed beginning, the next ones its completions for the
        // digits 1 to 3. Each line ends with a space because an item without one after it is not
        // taken. Den, kl, och and maj have lines of their own so that a number typed after them
        // would have something to choose by mistake.
        std::ofstream(dir / "lex/prelista.txt") << " hu hus huset husen \n"
                                                   " hus huset husen husets \n"
                                                   " oc och också \n"
                                                   " De Den Dejes Dess \n"
                                                   " Den Denna Dejes Dens \n"
                                                   " kl klo klocka klockan \n"
                                                   " och ock också ocker \n"
                                                   " maj major majs majsen \n";
    };
    return o;
}

// The words the highlighter shows as misspelled, in text order.
QStringList markedWords(FormFixture& f) {
    QStringList out;
    for (QTextBlock b = f.box()->document()->begin(); b.isValid(); b = b.next())
        for (const QTextLayout::FormatRange& r : b.layout()->formats())
            out << b.text().mid(r.start, r.length);
    return out;
}

// Gives "dold" for a hidden strip, else the first of the three colour names found in its style
// sheet. With no match the whole sheet comes back, so a failed comparison shows it.
QString stripColour(FormFixture& f) {
    auto* strip = f.get<QLineEdit>("EditStav");
    if (strip->isHidden()) return QStringLiteral("dold");
    const QString sheet = strip->styleSheet();
    for (const char* c : {"yellow", "red", "blue"})
        if (sheet.contains(QLatin1String(c))) return QLatin1String(c);
    return sheet;
}

// Hidden boxes are left out, so the list may be shorter than three. A box that is shown but
// emptied gives "", which is how the tests tell cleared completions from closed boxes.
QStringList boxes(FormFixture& f) {
    QStringList r;
    for (int k = 1; k <= 3; ++k)
        if (!f.form->lexicon().EditPAlt(k)->isHidden()) r << f.form->lexicon().EditPAlt(k)->text();
    return r;
}

} // namespace

// Qt Test runs the private slots as tests, and one whose name ends in _data supplies the rows for
// the test of the same name. Every test builds its own form, so no typed word or switched aid
// carries over to the next.
class SpellingUiTest : public QObject {
    Q_OBJECT
  private slots:
    void stripTellsWhichAidsAreOn() {
        FormFixture f(withLists());
        QCOMPARE(stripColour(f), QStringLiteral("dold"));
        f.trigger("Stavning1");
        QCOMPARE(f.form->action("Stavning1")->text(), QStringLiteral("Stäng stavning"));
        // Red stands for spelling alone, yellow for both aids, blue for prediction alone; with
        // neither on the strip is hidden.
        QCOMPARE(stripColour(f), QStringLiteral("red"));
        f.trigger("Pre1");
        QCOMPARE(f.form->action("Pre1")->text(), QStringLiteral("Stäng förslag"));
        QCOMPARE(stripColour(f), QStringLiteral("yellow"));
        f.trigger("Pre1");
        QCOMPARE(stripColour(f), QStringLiteral("red"));
        // Spelling goes off before prediction comes on, so blue is reached from the hidden strip
        // and not from yellow.
        f.trigger("Stavning1");
        f.trigger("Pre1");
        QCOMPARE(stripColour(f), QStringLiteral("blue"));
        // Another activation of the window leaves the aids as the menu says.
        f.activate();
        QVERIFY(featureOf<SpellingUi>(*f.form).state().PrePa);
    }

    void liveSpellingMarksTheLatestMistake() {
        FormFixture f(withLists());
        f.trigger("Stavning1");
        f.typeText("Hus husx ");
        QCOMPARE(markedWords(f), QStringList{"husx"});
        // The comma ends "bilx" and moves the mark from "husx" to it; the space then ends an empty
        // word.
        f.typeText("bröd bilx, ");
        // The empty word after ", " keeps the mark.
        QCOMPARE(markedWords(f), QStringList{"bilx"});
        f.key(Qt::Key_Return);
        // A line end finishes a word as a space does. The new mistake is in another block, and
        // since all blocks are searched, the old mark in the first one must be gone.
        f.typeText("brödd");
        f.key(Qt::Key_Return);
        QCOMPARE(markedWords(f), QStringList{"brödd"});
        QCOMPARE(featureOf<SpellingUi>(*f.form).state().StavFel, std::string("brödd"));
    }

    void wholeTextCheckMarksEveryUnknownWord() {
        FormFixture f(withLists());
        f.box()->setPlainText(QStringLiteral("Hus husx\nbröd\nhsu brödx"));
        // Setting the text may itself count as a change, so the flag is cleared here and can
        // afterwards be raised only by the check.
        f.form->doc.UtfilChanged = false;
        f.trigger("Stavning2");
        QCOMPARE(markedWords(f), (QStringList{"husx", "hsu", "brödx"}));
        // Marks change no text: the document is not changed by them.
        QVERIFY(!f.form->doc.UtfilChanged);
    }

    // A click on the strip shows the list where the comments are, at the
    // words that begin like the last mistake; the next look-up hides it.
    void stripShowsTheListAtTheLastMistake() {
        FormFixture f(withLists());
        f.trigger("Stavning1");
        f.typeText("bröx ");
        QTest::mouseClick(f.get("EditStav"), Qt::LeftButton);
        auto* list = f.get<QPlainTextEdit>("MemoStav");
        QVERIFY(list->isVisible());
        QCOMPARE(list->geometry(), f.form->lexicon().SynEdit3()->geometry());
        // "bröx" is not in the list, but "bröd" shares its beginning, and the caret stands on the
        // line holding that word, the second one.
        QCOMPARE(list->textCursor().block().text(), QStringLiteral(" bröd och "));
        f.typeText(",,hus");
        QVERIFY(list->isHidden());
    }

    void missingListIsReported() {
        FormFixture f(withLists());
        // The files go after the form is built, and the errors still come: the lists are read when
        // an aid is asked for, not at start.
        std::filesystem::remove(f.path("lex/stavlista.txt"));
        std::filesystem::remove(f.path("lex/prelista.txt"));
        f.trigger("Stavning1");
        f.trigger("Pre1");
        f.trigger("Stavning2");
        // One error for each trigger, in that order. A failed start leaves the aid off, so the
        // menu still offers to open it and no strip appears.
        QCOMPARE(f.dialogs.errors.size(), 3);
        QVERIFY(f.dialogs.errors[0].contains(QStringLiteral("stavlista.txt")));
        QVERIFY(f.dialogs.errors[1].contains(QStringLiteral("prelista.txt")));
        QCOMPARE(f.form->action("Stavning1")->text(), QStringLiteral("Öppna stavning"));
        QCOMPARE(stripColour(f), QStringLiteral("dold"));
    }

    void digitsChooseACompletion_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("second") << "hu2" << "huset";
        QTest::newRow("third") << "hu3" << "husen";
        // Backspace turns "hux" into "hu" and the s makes it "hus". The second completion of "hus"
        // is "husen", that of "hu" is "huset", so the result shows that the corrected word was
        // looked up.
        QTest::newRow("backspace") << "bil hux\bs2" << "bil husen";
        QTest::newRow("two letters") << "också oc1" << "också och";
        // The line end finishes the first "hus"; the digit replaces only the "hu" after it and
        // adds no space.
        QTest::newRow("line end") << "hus\nhu1" << "hus\nhus";
    }
    void digitsChooseACompletion() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        FormFixture f(withLists());
        f.trigger("Pre1");
        for (QChar c : typed) {
            if (c == '\b') f.key(Qt::Key_Backspace);
            else if (c == '\n') f.key(Qt::Key_Return);
            else f.typeText(QString(c));
        }
        QCOMPARE(f.text(), expected);
    }

    // Digits typed as text stay text: a digit chooses only among the
    // completions of the word right before the caret.
    void numbersStayAsTyped_data() {
        QTest::addColumn<QString>("typed");
        // "Den" has completions, but the space has ended the word, so the 1 and the 2 are text.
        QTest::newRow("date") << "Den 12 ";
        QTest::newRow("times") << "kl 13 och 21 ";
        QTest::newRow("year") << "maj 2023";
        // The word before the 2 is "1hu", which begins no line, although "hu" alone would have
        // offered "huset".
        QTest::newRow("after a digit") << "hus 1hu2 ";
    }
    void numbersStayAsTyped() {
        QFETCH(QString, typed);
        FormFixture f(withLists());
        f.trigger("Pre1");
        f.box()->setFocus();
        f.typeText(typed);
        QCOMPARE(f.text(), typed);
    }

    void staleCompletionsAreCleared() {
        FormFixture f(withLists());
        f.trigger("Pre1");
        f.typeText("maj");
        QCOMPARE(boxes(f), (QStringList{"major", "majs", "majsen"}));
        f.typeText(" ");
        QCOMPARE(boxes(f), (QStringList{"", "", ""}));
        // "hu" fills the boxes for a moment; the X makes a word with no line, which must empty
        // them again.
        f.typeText("huX");
        QCOMPARE(boxes(f), (QStringList{"", "", ""}));
        // Backspace gives the shortened word its completions again.
        f.key(Qt::Key_Backspace);
        QCOMPARE(boxes(f), (QStringList{"hus", "huset", "husen"}));
        f.typeText("3");
        QCOMPARE(f.text(), QStringLiteral("maj husen"));
    }

    void aDigitNeverOpensALeftoverLink() {
        FormFixture f(withLists());
        f.trigger("Pre1");
        LexiconUi& lex = f.form->lexicon();
        // Plants what a look-up could leave behind: a link in a box and a count of choices. No
        // line begins with "x", so the 2 has no completion to choose and could only reach these
        // leftovers.
        lex.view.box[1] = {.text = "<https://example.org/hus", .visible = true};
        lex.st.AltAntal = 5;
        lex.syncView();
        int opened = 0;
        // The hook counts calls in place of opening a page.
        lex.input().openWebLink = [&](const std::string&, int) { ++opened; };
        f.typeText("x2");
        QCOMPARE(f.text(), QStringLiteral("x2"));
        QCOMPARE(opened, 0);
    }

    void firstWordOfAFreshWindowStays() {
        FormFixture f(withLists());
        // The test needs the welcome text still in place. It must go without taking "Den" with it,
        // and the typed text must then be all that is left.
        QVERIFY(!f.form->doc.WelcomeCleared);
        f.trigger("Pre1");
        QTest::mouseClick(f.box()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        f.typeText("Den 12 ");
        QCOMPARE(f.text(), QStringLiteral("Den 12 "));
    }

    // The built lists: words ranked by how common they are, one list for
    // each spelling language.
    void predictionFollowsTheSpellingLanguage() {
        FormFixture::Options o;
        o.prepare = [](const std::filesystem::path& dir) {
            // The lowest rank is the commonest word. For "hu" that gives hur (1), hus (3) and Hugo
            // (40); hum (90) comes fourth and gets no box.
            std::ofstream(dir / "lex/prelista.txt") << "Hugo\t40\nhum\t90\nhur\t1\nhus\t3\n";
            std::ofstream(dir / "lex/prelista_de_DE.txt") << "hauen\t9\nHaus\t2\nHaut\t5\n";
        };
        FormFixture f(o);
        f.trigger("Pre1");
        f.typeText("hu");
        QCOMPARE(boxes(f), (QStringList{"hur", "hus", "Hugo"}));
        f.typeText(" Hu");
        QCOMPARE(boxes(f), (QStringList{"Hur", "Hus", "Hugo"}));
        // The digit replaces "Hu" by "Hur"; the space after it is ordinary text, and the earlier
        // "hu" stays as typed.
        f.typeText("1 ");
        QCOMPARE(f.text(), QStringLiteral("hu Hur "));
        // The list changes while prediction is on, without switching it off and on again.
        featureOf<SpellingUi>(*f.form).chooseLanguage("de_DE");
        f.typeText("Hau");
        // Ranks 2, 5 and 9 set the order, not the order in the file, and the typed capital turns
        // "hauen" into "Hauen".
        QCOMPARE(boxes(f), (QStringList{"Haus", "Haut", "Hauen"}));
        f.typeText("1");
        QCOMPARE(f.text(), QStringLiteral("hu Hur Haus"));
        // Back to Swedish, the Swedish list again.
        featureOf<SpellingUi>(*f.form).chooseLanguage("sv_SE");
        f.typeText(" hu");
        QCOMPARE(boxes(f), (QStringList{"hur", "hus", "Hugo"}));
    }

    // The settings file switches prediction on before the kept language is
    // read: the list of that language is the one in use.
    void keptLanguageHoldsFromTheStart() {
        FormFixture::Options o;
        o.prepare = [](const std::filesystem::path& dir) {
            std::ofstream(dir / "lex/prelista.txt") << "hur\t1\n";
            std::ofstream(dir / "lex/prelista_de_DE.txt") << "Haus\t2\n";
            std::ofstream(dir / "Tillb/vokabo.ini") << "Preon\nTrue\n";
            std::ofstream(dir / "stavsprak.txt") << "de_DE\n";
        };
        FormFixture f(o);
        QVERIFY(featureOf<SpellingUi>(*f.form).state().PrePa);
        // The strip, made when the settings switched prediction on, shows it
        // above the Output box.
        QCOMPARE(stripColour(f), QStringLiteral("blue"));
        QVERIFY(f.box()->y() > f.get("EditStav")->geometry().bottom());
        f.box()->setFocus();
        f.typeText("hau");
        // Only the German list has a word on "hau", and "Haus" keeps its own capital though small
        // letters were typed. Asking for value(0) gives an empty string instead of failing when no
        // box is shown.
        QCOMPARE(boxes(f).value(0), QStringLiteral("Haus"));
    }

    void completionsShowWhileTyping() {
        FormFixture f(withLists());
        f.trigger("Pre1");
        f.typeText("hu");
        QCOMPARE(boxes(f), (QStringList{"hus", "huset", "husen"}));
        // A moved caret leaves the word: the digit is typed.
        f.key(Qt::Key_Left);
        // The caret is back right after "hu", where 2 would have chosen "huset"; having moved at
        // all is what drops the word.
        f.key(Qt::Key_Right);
        f.typeText("2");
        QCOMPARE(f.text(), QStringLiteral("hu2"));
    }
};

QTEST_MAIN(SpellingUiTest)
#include "spelling_ui_test.moc"

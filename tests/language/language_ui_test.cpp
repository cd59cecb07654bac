// The spelling language and the speech button as a user meets them: the
// menu item under "Teck/Stav", its file, the offer of a pair's language,
// "Sök stavfel" in German, and espeak-ng (a stand-in) saying a word.
#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

#include <fstream>
#include <set>

#include "app/feature_of.h"
#include "app/font_panel.h"
#include "form_fixture.h"
#include "lexicon/ui/lexicon_ui.h"
#include "spelling/ui/spelling_ui.h"
#include "stand_in.h"

using namespace vokabo;

namespace {

// The test lexicons, a pair Svenska-Tyska (a copy of sven named svde), and a
// spelling list.
FormFixture::Options withGermanPair() {
    FormFixture::Options o;
    o.prepare = [](const std::filesystem::path& dir) {
        namespace fs = std::filesystem;
        // fs::copy does not overwrite here, so the existing folder has to go before the fixture is
        // copied in.
        fs::remove_all(dir / "lex");
        fs::copy(fs::path(VOKABO_SOURCE_DIR) / "tests/fixtures/lexutf", dir / "lex",
                 fs::copy_options::recursive);
        fs::copy(dir / "lex/sven", dir / "lex/svde", fs::copy_options::recursive);
        // The two folders hold the same entries and differ in the second line, the translations'
        // language, which decides what is offered and spoken.
        std::ofstream(dir / "lex/svde/sprak.txt") << "sv_SE\nde_DE\n";
        std::ofstream(dir / "lex/sven/sprak.txt") << "sv_SE\nen_US\n";
        // Appending keeps the fixture's own pairs, such as "Svenska-Engelska", in the list.
        std::ofstream(dir / "lex/lexlista.tab", std::ios::app)
            << "Svenska-Tyska\"lex/svde/aalt.lex\"lex/sven/aalt.lex\"\n";
        // This word is what lets "Vokabo" pass in the spelling tests, whichever language is
        // chosen.
        std::ofstream(dir / "lex/stavlista.txt") << " Vokabo \n";
    };
    return o;
}

// The marked words in text order. The marks are read from each block's layout, where extra formats
// lie beside the document's own text; a range's start counts from the beginning of its block, not
// of the document.
QStringList markedWords(FormFixture& f) {
    QStringList out;
    for (QTextBlock b = f.box()->document()->begin(); b.isValid(); b = b.next())
        for (const QTextLayout::FormatRange& r : b.layout()->formats())
            out << b.text().mid(r.start, r.length);
    return out;
}

void choosePair(FormFixture& f, const QString& name) {
    QTest::mouseClick(f.get("Label2"), Qt::LeftButton);
    auto* list = f.get<QListWidget>("ListBoxPLex1");
    const auto items = list->findItems(name, Qt::MatchExactly);
    // Exactly one match is needed before items[0] is used. A failure here leaves only this helper,
    // not the test that called it.
    QCOMPARE(items.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
}

// Gives null when there is no such menu, so the first test checks the pointer before using it.
QMenu* languageMenu(FormFixture& f) { return f.form->findChild<QMenu*>(QStringLiteral("StavSprak1Menu")); }

} // namespace

// Qt Test runs each private slot as a test of its own. Each builds its own FormFixture, so a
// language chosen in one does not reach the next.
class LanguageUiTest : public QObject {
    Q_OBJECT
  private slots:
    void swedishUntilAnotherIsChosenAndKept() {
        FormFixture f(withGermanPair());
        QMenu* menu = languageMenu(f);
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("Stavningsspråk: Svenska (sv_SE)"));
        // The compounds pass by the Swedish dictionary and "Vokabo" by the list, which leaves the
        // German word and the misspelling.
        f.box()->setPlainText(QStringLiteral("Köksbordet och webbläsaren, Vokabo. Haus stavfle"));
        f.trigger("Stavning2");
        QCOMPARE(markedWords(f), (QStringList{"Haus", "stavfle"}));

        // Emitting the signal does the work of opening the menu, without a popup on the screen.
        emit menu->aboutToShow(); // every installed dictionary is offered
        QAction* german = f.form->findChild<QAction*>(QStringLiteral("StavSprak_de_DE"));
        QVERIFY(german);
        QVERIFY(f.form->findChild<QAction*>(QStringLiteral("StavSprak_sv_SE"))->isChecked());
        german->trigger();
        QCOMPARE(menu->title(), QStringLiteral("Stavningsspråk: Tyska (de_DE)"));
        QCOMPARE(featureOf<SpellingUi>(*f.form).language(), std::string("de_DE"));
        // The file is read while the window is still open, so the choice has to be saved at once
        // and not at closing.
        std::ifstream in(f.path("stavsprak.txt"));
        std::string kept;
        std::getline(in, kept);
        QCOMPARE(kept, std::string("de_DE"));

        f.box()->setPlainText(QStringLiteral("Das Haus und Hauss, Vokabo."));
        f.trigger("Stavning2");
        // "Haus" was marked under Swedish and now passes, while "Vokabo" still passes by the list.
        QCOMPARE(markedWords(f), QStringList{"Hauss"});
    }

    void eachDictionaryOnceByLanguageAndAVariantCanBeChosen() {
        FormFixture f(withGermanPair());
        QMenu* menu = languageMenu(f);
        emit menu->aboutToShow();
        std::vector<std::string> installed = featureOf<LexiconUi>(*f.form).dictionaries().installed();
        QStringList offered;
        // findChildren goes down into the submenus too, so variants are counted as well. The
        // prefix "StavSprak_" is ten characters, and mid(10) leaves the dictionary name;
        // duplicates stay in the list and would break the comparison.
        for (QAction* a : menu->findChildren<QAction*>())
            if (a->objectName().startsWith(QStringLiteral("StavSprak_"))) offered << a->objectName().mid(10);
        offered.sort();
        QStringList want;
        for (const std::string& n : installed) want << QString::fromStdString(n);
        want.sort();
        QCOMPARE(offered, want);
        // One top item per language; a language with variants is a submenu
        // with its main variant first.
        QStringList languages;
        QMenu* variants = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isEnabled()) continue;
            languages << a->text();
            // The last submenu with several variants is kept; German replaces it below if it has
            // several.
            if (a->menu() && a->menu()->actions().size() > 1) variants = a->menu();
        }
        // removeDuplicates returns how many it removed, so 0 means that no language is listed
        // twice.
        QCOMPARE(languages.removeDuplicates(), 0);
        std::set<std::string> codes;
        // A name without "_" is taken whole: find gives npos, and substr then runs to the end.
        for (const std::string& n : installed) codes.insert(n.substr(0, n.find('_')));
        QCOMPARE(languages.size(), int(codes.size()));
        // The checks above hold for any set of dictionaries; the rest needs a language with at
        // least two.
        if (!variants) QSKIP("no language with several installed dictionaries");
        QMenu* german = f.form->findChild<QMenu*>(QStringLiteral("StavSprakGrupp_de"));
        if (german && german->actions().size() > 1) {
            QCOMPARE(german->actions()[0]->objectName(), QStringLiteral("StavSprak_de_DE"));
            variants = german;
        }
        // The last of several is not the main variant, so this picks a dictionary that only the
        // submenu can give.
        QAction* other = variants->actions().last();
        const std::string name = other->objectName().mid(10).toStdString();
        other->trigger();
        QCOMPARE(featureOf<SpellingUi>(*f.form).language(), name);
        std::ifstream in(f.path("stavsprak.txt"));
        std::string kept;
        std::getline(in, kept);
        QCOMPARE(kept, name);
        QVERIFY(menu->title().endsWith(QString::fromStdString(" (" + name + ")")));
        emit menu->aboutToShow(); // marked when the menu opens again, and its language too
        // The action is found again by name, so the check does not rely on `other` being valid
        // after the menu has opened once more.
        QVERIFY(f.form->findChild<QAction*>(QString::fromStdString("StavSprak_" + name))->isChecked());
        QMenu* again = f.form->findChild<QMenu*>(QStringLiteral("StavSprakGrupp_") +
                                                 QString::fromStdString(name.substr(0, name.find('_'))));
        QVERIFY(again && again->menuAction()->isChecked());
        QVERIFY(!f.form->findChild<QAction*>(QStringLiteral("StavSprak_sv_SE"))->isChecked());
    }

    void aLanguageWithoutDictionarySaysSoAndTheListStillWorks() {
        FormFixture::Options o = withGermanPair();
        // The first step is copied out before o.prepare is replaced, and the new one calls it: the
        // lexicons are set up first, then the kept language is written.
        auto prepare = o.prepare;
        o.prepare = [prepare](const std::filesystem::path& dir) {
            prepare(dir);
            std::ofstream(dir / "stavsprak.txt") << "la\n";
        };
        FormFixture f(o);
        QCOMPARE(languageMenu(f)->title(),
                 QStringLiteral("Stavningsspråk: Latin (la) – ingen ordbok, bara listan"));
        f.box()->setPlainText(QStringLiteral("Vokabo rosa"));
        f.trigger("Stavning2");
        // Without a dictionary only the list decides, so "rosa" is marked although the chosen
        // language is Latin.
        QCOMPARE(markedWords(f), QStringList{"rosa"});
        QVERIFY(f.dialogs.errors.isEmpty());
    }

    void aPairIntoAnotherLanguageOffersItNeverForcesIt() {
        FormFixture f(withGermanPair());
        f.dialogs.messageAnswers = {1}; // Nej
        // The pair's second language, German, differs from the Swedish in use, and that brings up
        // the question.
        choosePair(f, QStringLiteral("Svenska-Tyska"));
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].contains(QStringLiteral("tyska")));
        QCOMPARE(featureOf<SpellingUi>(*f.form).language(), std::string("sv_SE"));
        f.dialogs.messageAnswers = {0}; // Ja
        // The earlier no is not remembered: choosing the same pair again asks again.
        choosePair(f, QStringLiteral("Svenska-Tyska"));
        QCOMPARE(featureOf<SpellingUi>(*f.form).language(), std::string("de_DE"));
        // A pair of the language in use asks nothing.
        choosePair(f, QStringLiteral("Svenska-Tyska"));
        // Three choices give two questions, since the third finds German already in use.
        QCOMPARE(f.dialogs.messages.size(), 2);
    }

    void speechSaysTheAlternativeInItsLanguageOrTheWord() {
        FormFixture f(withGermanPair());
        StandIn espeak(f.dir, "espeak-ng");
        choosePair(f, QStringLiteral("Svenska-Engelska"));
        f.typeText(",,hus");
        QCOMPARE(f.form->lexicon().EditPAlt(1)->text(), QStringLiteral("house"));
        QVERIFY(f.form->action("Tala1")->shortcut() == QKeySequence(Qt::Key_F9));
        f.trigger("Tala1");
        // The log shows each argument in brackets. The voice comes from "en_US", the second line
        // of sven's sprak.txt, because it is the translation "house" that is spoken. The program
        // runs beside the test, so the check is repeated until the log is there.
        QTRY_COMPARE(espeak.log(), std::string("[-v][en-us][--][house]\n"));
        QTest::mouseClick(f.get<QToolButton>("ButtonTala"), Qt::LeftButton);
        QTRY_COMPARE(espeak.runs(), 2);
    }

    void speechButtonSitsInsideTheResultPanelAtEveryFont() {
        FormFixture f(withGermanPair());
        // 0 leaves the font as it starts; 22 is set through the font panel, as a user would.
        for (int size : {0, 22}) {
            if (size > 0) {
                FontPanel& p = f.form->fontPanel();
                p.EditPF(2)->setText(QString::number(size));
                f.click("ButtonPF2");
            }
            f.form->layoutOutputBox();
            auto* button = f.get<QToolButton>("ButtonTala");
            auto* panel = qobject_cast<QFrame*>(button->parentWidget());
            QVERIFY(panel);
            const QRect at = button->geometry();
            // A widget's geometry is given in its parent's coordinates, and the panel is the
            // button's parent, so the two rectangles can be compared directly.
            QVERIFY2(panel->contentsRect().contains(at),
                     qPrintable(QStringLiteral("%1 pt: %2,%3 %4x%5 in %6x%7").arg(size).arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height()).arg(panel->width()).arg(panel->height())));
            QVERIFY(at.top() > f.form->lexicon().EditPAlt(3)->geometry().bottom());
            QVERIFY(at.left() > f.form->lexicon().LabelPAlt2()->geometry().left());
            QVERIFY(at.height() >= 12);
        }
    }

    void noLanguageOrNoProgramIsToldInSwedish() {
        FormFixture f(withGermanPair());
        // Removed before the pair is chosen, so no language is known for the translation.
        std::filesystem::remove(f.path("lex/sven/sprak.txt"));
        choosePair(f, QStringLiteral("Svenska-Engelska"));
        f.typeText(",,hus");
        f.trigger("Tala1");
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].contains(QStringLiteral("sprak.txt saknas")));
        // The pair is not chosen again, yet the next message is about the program and no longer
        // about the file, so the file is read anew when speech is asked for.
        std::ofstream(f.path("lex/sven/sprak.txt")) << "sv_SE\nen_US\n";
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "/nonexistent");
        f.trigger("Tala1");
        // PATH is put back before the checks, because a failed QCOMPARE returns at once and would
        // leave the changed value for the rest of the process.
        qputenv("PATH", path);
        QCOMPARE(f.dialogs.messages.size(), 2);
        QVERIFY(f.dialogs.messages[1].contains(QStringLiteral("espeak-ng saknas")));
    }
};

QTEST_MAIN(LanguageUiTest)
#include "language_ui_test.moc"

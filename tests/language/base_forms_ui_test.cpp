// Base forms as a user meets them: with Engelska-Svenska chosen (Lexicon 2 is
// sven, whose sprak.txt names Swedish), a selected inflected word and
// "Översätt" find the base form's entry, through the real Swedish dictionary.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <fstream>
#include <sstream>

#include "app/feature_of.h"
#include "form_fixture.h"
#include "lexicon/ui/lexicon_ui.h"
#include "lexicon/ui/translation_ui.h"

using namespace vokabo;

namespace {

// Options for a window whose lexicon folder is a fresh copy of the lexutf fixture. With `sprak`
// true, sven and ensv each get a sprak.txt; with it false none is written here, which is the case
// withoutSprakTxtTheNearestEntryStays needs.
FormFixture::Options withSwedishLanguages(bool sprak) {
    FormFixture::Options o;
    // `sprak` is captured by value because the lambda is kept in the options and outlives this
    // function's parameter.
    o.prepare = [sprak](const std::filesystem::path& dir) {
        namespace fs = std::filesystem;
        // Without an overwrite option fs::copy fails on a file that already exists, so the old
        // folder goes first.
        fs::remove_all(dir / "lex");
        fs::copy(fs::path(VOKABO_SOURCE_DIR) / "tests/fixtures/lexutf", dir / "lex",
                 fs::copy_options::recursive);
        if (sprak) {
            // The first line names the headwords' language and the second the translations', so
            // the two folders have them in opposite order.
            std::ofstream(dir / "lex/sven/sprak.txt") << "sv_SE\nen_US\n";
            std::ofstream(dir / "lex/ensv/sprak.txt") << "en_US\nsv_SE\n";
        }
        // "sprang" joins the s letter file and "dricka" the d file, in their places.
        const auto insert = [&](const char* file, const char* before, const char* entry) {
            std::ifstream in(dir / "lex/sven" / file, std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            std::string text = s.str();
            // The entry goes directly before the headword `before`, which must be in the file:
            // otherwise find gives npos and insert throws std::out_of_range.
            text.insert(text.find(before), entry);
            in.close();
            std::ofstream(dir / "lex/sven" / file, std::ios::binary) << text;
        };
        // An entry is a dot and the headword on one line, then the translation. The places keep
        // the order: "sprang" before "stad", "dricka" before "dörr".
        insert("salt.lex", ".stad\n", ".sprang\nran\n");
        insert("dalt.lex", ".d\xC3\xB6rr\n", ".dricka\ndrink\n");
    };
    return o;
}

// Lexikonval: the list's "Engelska-Svenska" (Lexicon 2 = sven).
void chooseEnglishSwedish(FormFixture& f) {
    QTest::mouseClick(f.get("Label2"), Qt::LeftButton);
    auto* list = f.get<QListWidget>("ListBoxPLex1");
    // A failed QCOMPARE or QVERIFY returns from this helper only; the test is marked as failed,
    // but its next lines still run.
    QCOMPARE(list->item(1)->text(), QStringLiteral("Engelska-Svenska"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QVERIFY(f.form->lex.Lex2Dir.ends_with("lex/sven"));
}

// Selects from `from` up to but not including `to`, then sends the mouse release that the look-up
// follows, since setting a selection in code sends no mouse event. In "Husen och hundarna", 1 to 6
// is "Husen" and 11 to 19 is "hundarna".
void selectAndRelease(FormFixture& f, int from, int to) {
    f.box()->setSelection(from, to); // positions from 1
    QTest::mouseRelease(f.box()->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
}

} // namespace

class BaseFormsUiTest : public QObject {
    Q_OBJECT
  private slots:
    void selectedInflectedWordShowsItsBaseFormsEntry() {
        FormFixture f(withSwedishLanguages(true));
        chooseEnglishSwedish(f);
        f.form->clearWelcome();
        f.box()->setPlainText(QStringLiteral("Husen och hundarna"));
        selectAndRelease(f, 1, 6);
        QCOMPARE(f.form->lexicon().EditPAlt(1)->text(), QStringLiteral("house"));
        auto* remark = f.get<QLineEdit>("EditCom1");
        QVERIFY(!remark->isHidden());
        // The entry's own remark follows the note.
        QVERIFY(remark->text().startsWith(QStringLiteral("Husen \u2192 hus ")));
        selectAndRelease(f, 11, 19);
        QCOMPARE(f.form->lexicon().EditPAlt(1)->text(), QStringLiteral("dog"));
        QVERIFY(remark->text().startsWith(QStringLiteral("hundarna \u2192 hund")));
        // A headword needs no base form, and the note goes.
        f.box()->setPlainText(QStringLiteral("hus"));
        selectAndRelease(f, 1, 4);
        QCOMPARE(f.form->lexicon().EditPAlt(1)->text(), QStringLiteral("house"));
        QVERIFY(!remark->text().contains(QStringLiteral("\u2192")));
    }

    void strongVerbsAndCompoundsFindTheirEntries() {
        FormFixture f(withSwedishLanguages(true));
        chooseEnglishSwedish(f);
        f.form->clearWelcome();
        auto* remark = f.get<QLineEdit>("EditCom1");
        // The dictionary gives no base form of "drack"; its vowel leads back.
        f.box()->setPlainText(QStringLiteral("drack kaffebordet"));
        selectAndRelease(f, 1, 6);
        QCOMPARE(f.form->lexicon().EditPAlt(1)->text(), QStringLiteral("drink"));
        QVERIFY(remark->text().startsWith(QStringLiteral("drack \u2192 dricka")));
        // A compound shows its last part's entry; the note gives both parts.
        selectAndRelease(f, 7, 18);
        QCOMPARE(f.form->lexicon().EditPAlt(1)->text(), QStringLiteral("table"));
        // The whole remark is compared here: both parts, then their translations in the same
        // order.
        QCOMPARE(remark->text(), QStringLiteral("kaffebordet \u2192 kaffe + bord: coffee table"));
        f.trigger("Translate1");
        f.click("ButtonPTrans2");
        auto& t = featureOf<TranslationUi>(*f.form);
        // The compound is translated through both its parts, so two source words give three.
        QCOMPARE(t.SynEditTrans()->toPlainText(), QStringLiteral("drink coffee table\n"));
        QCOMPARE(t.TransOkand(), 0);
    }

    void withoutSprakTxtTheNearestEntryStays() {
        FormFixture f(withSwedishLanguages(false));
        chooseEnglishSwedish(f);
        f.form->clearWelcome();
        f.box()->setPlainText(QStringLiteral("husen"));
        selectAndRelease(f, 1, 6);
        // Only "not house" is required, so the test does not depend on which entry is the nearest.
        QVERIFY(f.form->lexicon().EditPAlt(1)->text() != QStringLiteral("house"));
        QVERIFY(!f.get<QLineEdit>("EditCom1")->text().contains(QStringLiteral("\u2192")));
    }

    void translationKeepsCapitalAndFullStop() {
        FormFixture f(withSwedishLanguages(true));
        chooseEnglishSwedish(f);
        f.form->clearWelcome();
        f.box()->setPlainText(QStringLiteral("Hundarna sprang.\n\"Husen?\""));
        f.trigger("Translate1");
        f.click("ButtonPTrans2");
        auto& t = featureOf<TranslationUi>(*f.form);
        // "sprang" has its own entry from the set-up and gives "ran", while "Hundarna" and "Husen"
        // go by way of "hund" and "hus". The capitals, quotation marks and closing signs carry
        // over to the translated words.
        QCOMPARE(t.SynEditTrans()->toPlainText(), QStringLiteral("Dog ran.\n\"House?\"\n"));
        QCOMPARE(t.TransOkand(), 0);
    }
};

QTEST_MAIN(BaseFormsUiTest)
#include "base_forms_ui_test.moc"

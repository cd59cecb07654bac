// The word-wrap view, its line-end commands and the search, as a user works.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTest>

#include "form_fixture.h"
#include "lexicon/ui/lexicon_ui.h"

using namespace vokabo;

// Qt Test runs the private slots in the order they are declared. Each slot builds its own
// FormFixture, so text, caret and open panels do not carry over from one slot to the next.
class WordWrapUiTest : public QObject {
    Q_OBJECT
  private slots:
    void togglingTwiceLeavesTheCommandsOff();
    void viewAndOutputBoxStayInStepBothWays();
    void removeLineEndsJoinsPairs();
    void insertLineEndsKeepsEveryCharacter();
    void searchFindsFromTheCaretAndEndsSearchMode();
};

namespace {
QPlainTextEdit* view(FormFixture& f) { return f.get<QPlainTextEdit>("MemoWW"); }
} // namespace

// The second round shows that closing the view puts back everything that opening it changed. A
// menu text or an enabled flag left over from the first round would fail here.
void WordWrapUiTest::togglingTwiceLeavesTheCommandsOff() {
    FormFixture f;
    for (int i = 0; i < 2; ++i) {
        f.trigger("WordWrap1");
        QVERIFY(f.shown("MemoWW"));
        QCOMPARE(f.form->action("WordWrap1")->text(), QStringLiteral("Stäng WordWrap"));
        QVERIFY(f.form->action("addradslut1")->isEnabled());
        f.trigger("WordWrap1");
        QVERIFY(!f.shown("MemoWW"));
    }
    QCOMPARE(f.form->action("WordWrap1")->text(), QStringLiteral("Oppna WordWrap"));
    QVERIFY(!f.form->action("abortradslut1")->isEnabled());
    QVERIFY(!f.form->action("addradslut1")->isEnabled());
}

// Changes are made on one side and read on the other: typing, undo and setLines in the Output box,
// then key clicks in the view. The carets are not shared, so each side can be edited at its own
// place.
void WordWrapUiTest::viewAndOutputBoxStayInStepBothWays() {
    FormFixture f;
    f.typeText("hus");
    f.trigger("WordWrap1");
    QCOMPARE(view(f)->toPlainText(), QStringLiteral("hus"));
    QCOMPARE(view(f)->width(), f.box()->width() / 2);
    f.typeText(" och båt");
    QCOMPARE(view(f)->toPlainText(), QStringLiteral("hus och båt"));

    // Typing in the view reaches the Output box; its caret stays where it was.
    f.box()->setCaretXY(2, 1);
    // textCursor() returns a copy. Moving it does nothing to the view until setTextCursor hands it
    // back.
    QTextCursor vc = view(f)->textCursor();
    vc.movePosition(QTextCursor::End);
    view(f)->setTextCursor(vc);
    view(f)->setFocus();
    // Cleared here so that the check below can only be met by the two keys typed in the view.
    f.form->doc.UtfilChanged = false;
    QTest::keyClicks(view(f), "ar");
    QCOMPARE(f.text(), QStringLiteral("hus och båtar"));
    // Column 2 of row 1 is offset 1. A sync that replaced the whole text and lost the caret would
    // give another number.
    QCOMPARE(f.box()->textCursor().position(), 1);
    QVERIFY(view(f)->hasFocus());
    QVERIFY(f.form->doc.UtfilChanged);

    // Undo in the Output box reaches the view as well.
    f.box()->undo();
    // Compared with the box itself and not with a fixed text, so it does not matter how many
    // characters one undo step takes back.
    QCOMPARE(view(f)->toPlainText(), f.text());
    f.box()->setLines({QStringLiteral("ny"), QStringLiteral("text")});
    QCOMPARE(view(f)->toPlainText(), QStringLiteral("ny\ntext"));
}

void WordWrapUiTest::removeLineEndsJoinsPairs() {
    FormFixture f;
    // Pairing starts at the second line: "a" stays alone, then han+hus and 我们+是 are joined, and
    // "f" has no partner left.
    f.box()->setLines({"a", "han", "hus", "我们", "是", "f"});
    f.trigger("WordWrap1");
    f.trigger("abortradslut1");
    // Words stay apart; Chinese runs on as it is written.
    QCOMPARE(view(f)->toPlainText(), QStringLiteral("a\nhan hus\n我们是\nf"));
    QCOMPARE(f.text(), QStringLiteral("a\nhan hus\n我们是\nf"));
}

// The text is compared with all line ends taken out, so a break may fall anywhere but may not
// drop, add or move a character, blanks included.
void WordWrapUiTest::insertLineEndsKeepsEveryCharacter() {
    FormFixture f;
    QString longLine;
    for (int i = 0; i < 200; ++i) longLine += QStringLiteral("ord%1 ").arg(i);
    f.box()->setLines({QStringLiteral("kort"), longLine, QString(), QStringLiteral("slut")});
    f.trigger("WordWrap1");
    f.trigger("addradslut1");
    const QStringList lines = f.box()->Lines();
    // Four lines went in, so more than six shows that the long one was really broken up.
    QVERIFY(lines.size() > 6);
    QCOMPARE(lines.join(QString()), QStringLiteral("kort") + longLine + QStringLiteral("slut"));
    QCOMPARE(lines.front(), QStringLiteral("kort"));
    QCOMPARE(view(f)->toPlainText(), f.text());
    // Joining them back in pairs loses nothing either.
    f.trigger("abortradslut1");
    // A blank added where two pieces of the long line meet would fail here, so the join must not
    // separate them as it does two whole words.
    QCOMPARE(f.box()->Lines().join(QString()), QStringLiteral("kort") + longLine + QStringLiteral("slut"));
}

void WordWrapUiTest::searchFindsFromTheCaretAndEndsSearchMode() {
    FormFixture f;
    f.box()->setLines({QStringLiteral("😀 hus och hus")});
    f.box()->setCaretXY(1, 1);
    QVERIFY(f.form->lex.Lex2Sok); // the fixture opens with Lexicon 2 on
    f.trigger("Find2");
    QVERIFY(!f.form->lex.Lex2Sok);
    QVERIFY(f.form->lexicon().lookupState().SokBytMod);
    QVERIFY(f.shown("PanelSINFO"));
    auto* dlg = f.form->findChild<QDialog*>("FindDialog2");
    QVERIFY(dlg && dlg->isVisible());
    dlg->findChild<QLineEdit*>("FindText")->setText("hus");
    auto next = [&] { dlg->findChild<QPushButton*>("FindNext")->click(); };
    next();
    QCOMPARE(f.box()->textCursor().selectionStart(), 3);
    QCOMPARE(f.box()->SelText(), QStringLiteral("hus"));
    next();
    QCOMPARE(f.box()->textCursor().selectionStart(), 11);
    auto* status = dlg->findChild<QLabel*>("FindStatus");
    next(); // nothing further on: the search goes on from the start, and says so
    QCOMPARE(f.box()->textCursor().selectionStart(), 3);
    QVERIFY(status->text().contains(QStringLiteral("början")));
    auto back = [&] { dlg->findChild<QPushButton*>("FindBack")->click(); };
    back(); // nothing before: from the end
    QCOMPARE(f.box()->textCursor().selectionStart(), 11);
    QVERIFY(status->text().contains(QStringLiteral("slutet")));
    back();
    QCOMPARE(f.box()->textCursor().selectionStart(), 3);
    QVERIFY(status->text().isEmpty());
    dlg->findChild<QLineEdit*>("FindText")->setText("Hus");
    f.box()->setCaretXY(1, 1);
    next();
    QVERIFY(!f.box()->textCursor().hasSelection());

    dlg->findChild<QPushButton*>("FindClose")->click();
    QVERIFY(!f.shown("PanelSINFO"));
    QVERIFY(!f.form->lexicon().lookupState().SokBytMod);
    QVERIFY(f.form->lex.Lex2Sok); // Lexicon 2 is back as it was

    f.box()->setLines({QStringLiteral("hus")});
    f.box()->setCaretXY(1, 1);
    f.trigger("Find2");
    // Opened again, the dialog has its field's keys, with the last word
    // selected so that a new one replaces it.
    auto* field = dlg->findChild<QLineEdit*>("FindText");
    QCOMPARE(dlg->focusWidget(), field);
    QCOMPARE(field->selectedText(), QStringLiteral("Hus"));
    field->setText("hus");
    next();
    QCOMPARE(f.box()->SelText(), QStringLiteral("hus"));
}

QTEST_MAIN(WordWrapUiTest)
#include "word_wrap_ui_test.moc"

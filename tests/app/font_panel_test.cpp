// The font panel: one font for the window's text components.
#include <QFontInfo>
#include <QTest>

#include "app/feature_of.h"
#include "app/font_panel.h"
#include "form_fixture.h"
#include "input/ui/keyboard_ui.h"
#include "input/ui/physical_keys_ui.h"

using namespace vokabo;

// Qt Test runs each private slot as a test of its own, and each one builds a new FormFixture, so
// no font chosen in one test reaches the next.
class FontPanelTest : public QObject {
    Q_OBJECT
  private slots:
    void okAppliesNameSizeStyleAndCharset();
    void newFontFillsTheBoxes();
    void badSizeChangesNothing();
    void aTextBoxMadeLaterTakesTheChosenFont();
};

void FontPanelTest::okAppliesNameSizeStyleAndCharset() {
    FormFixture f;
    f.trigger("Font1");
    QVERIFY(f.shown("PanelFont"));
    FontPanel& p = f.form->fontPanel();
    p.EditPF(1)->setText(QStringLiteral("DejaVu Sans"));
    p.EditPF(2)->setText(QStringLiteral("14"));
    p.EditPF(3)->setText(QStringLiteral("UNICODE"));
    p.EditPF(4)->setText(QStringLiteral("fsBold,fsItalic"));
    f.click("ButtonPF2");
    QVERIFY(!f.shown("PanelFont"));
    // The panel holds "UNICODE" as 255, while the widgets below carry 4 in their fontCharset
    // property; the two numbers differ on purpose in these checks.
    QCOMPARE(f.form->fontPanel().FontCharset, 255);
    for (const char* name : {"SynEdit2", "SynEdit3", "MemoWW"}) {
        QWidget* w = f.get(name);
        QCOMPARE(w->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(w->font().pointSize(), 14);
        QVERIFY2(w->font().bold() && w->font().italic(), name);
        QCOMPARE(w->property("fontCharset").toInt(), 4);
    }
    // The one-line boxes take the size and charset but not the style: bold and italic stay off
    // although both were asked for.
    for (const char* name : {"Edit1", "Edit2", "EditPAlt1", "EditPAlt3"}) {
        QWidget* w = f.get(name);
        QCOMPARE(w->font().pointSize(), 14);
        QVERIFY2(!w->font().bold() && !w->font().italic(), name);
        QCOMPARE(w->property("fontCharset").toInt(), 4);
    }

    // A charset may be given by name or as a number: "186" is taken as 186, while a text that is
    // neither, such as "x", ends as 0. The panel is not opened again between the rounds.
    const std::pair<const char*, int> charsets[] = {{"ANSI_CHARSET", 0}, {"186", 186}, {"x", 0}};
    for (auto [text, number] : charsets) {
        p.EditPF(3)->setText(QString::fromLatin1(text));
        f.click("ButtonPF2");
        QCOMPARE(f.form->fontPanel().FontCharset, number);
    }
}

void FontPanelTest::newFontFillsTheBoxes() {
    FormFixture f;
    FontPanel& p = f.form->fontPanel();
    f.click("ButtonPF1"); // the dialog is cancelled: the start-up font
    QCOMPARE(f.dialogs.fontRequests.size(), size_t(1));
    QCOMPARE(p.EditPF(1)->text(), f.form->TextFont.family());
    // QFontInfo gives the size in points even for a font set in pixels, where QFont::pointSize()
    // would return -1.
    QCOMPARE(p.EditPF(2)->text(), QString::number(QFontInfo(f.form->TextFont).pointSize()));
    QCOMPARE(p.EditPF(4)->text(), QString());

    QFont chosen(QStringLiteral("DejaVu Serif"), 12);
    chosen.setItalic(true);
    // The answer is queued before the click, since the dialog takes it while the click is being
    // handled.
    f.dialogs.fontAnswers.push_back(chosen);
    f.click("ButtonPF1");
    QCOMPARE(p.EditPF(1)->text(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(p.EditPF(2)->text(), QStringLiteral("12"));
    QCOMPARE(p.EditPF(4)->text(), QStringLiteral("fsItalic"));
}

// A size must be a whole number, so "12.5" gives one error and stops the whole change: the valid
// family name beside it is not applied either, and the panel stays open.
void FontPanelTest::badSizeChangesNothing() {
    FormFixture f;
    f.trigger("Font1");
    const QFont before = f.box()->font();
    f.form->fontPanel().EditPF(1)->setText(QStringLiteral("DejaVu Sans"));
    f.form->fontPanel().EditPF(2)->setText(QStringLiteral("12.5"));
    f.click("ButtonPF2");
    QCOMPARE(f.dialogs.errors, QStringList{QStringLiteral("\"12.5\" är inget giltigt heltal.")});
    QCOMPARE(f.box()->font(), before);
    QVERIFY(f.shown("PanelFont"));
}

// The word-wrap view, the phrase list and the keyboards' side list are made
// at their first use: after a font larger than the window's captions take,
// they have the text boxes' font all the same.
void FontPanelTest::aTextBoxMadeLaterTakesTheChosenFont() {
    FormFixture f;
    // Each entry pairs a widget's name with the action that makes it for the first time.
    const std::pair<const char*, std::function<void()>> boxes[] = {
        {"MemoWW", [&f] { f.trigger("WordWrap1"); }},
        {"SynEdit6", [&f] { featureOf<PhysicalKeysUi>(*f.form).AltKeyDown(pk::Shift); }},
        {"SynEditKinteck", [&f] { featureOf<KeyboardUi>(*f.form).chooseKeyboard(190); }}, // its block list
    };
    // None of the boxes may exist yet; one made before the font is chosen would prove nothing
    // about later ones.
    for (const auto& [name, open] : boxes) QVERIFY2(!f.form->findChild<QWidget*>(QString::fromLatin1(name)), name);
    FontPanel& p = f.form->fontPanel();
    p.EditPF(1)->setText(QStringLiteral("DejaVu Serif"));
    p.EditPF(2)->setText(QStringLiteral("22"));
    p.EditPF(3)->setText(QStringLiteral("UNICODE"));
    p.EditPF(4)->setText(QStringLiteral("fsBold"));
    f.click("ButtonPF2");
    // The window's own font stops at its limit although 22 points were chosen, so a box that
    // merely inherited it would fail the size check below.
    QCOMPARE(f.form->font().pointSize(), kMaxWindowPointSize);
    for (const auto& [name, open] : boxes) {
        open();
        QVERIFY2(f.shown(QString::fromLatin1(name)), name);
        // SynEdit2 existed before the change and is checked again after each opening, so making a
        // late box must leave the older one's font as it was.
        for (QWidget* w : {f.get(QString::fromLatin1(name)), f.get("SynEdit2")}) {
            QCOMPARE(w->font().family(), QStringLiteral("DejaVu Serif"));
            QCOMPARE(w->font().pointSize(), 22);
            QVERIFY(w->font().bold());
            QCOMPARE(w->property("fontCharset").toInt(), 4);
        }
    }
}

// Supplies main() with the application object the widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(FontPanelTest)
#include "font_panel_test.moc"

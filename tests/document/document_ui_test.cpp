// The Output box's files as a user works with them: new, clear, load, save
// and the save question.
#include <QLabel>
#include <QTest>

#include "app/font_panel.h"
#include "document/ui/document_ui.h"
#include "form_fixture.h"

using namespace vokabo;

class DocumentUiTest : public QObject {
    Q_OBJECT
  private slots:
    void ansiRoundTrip();
    void utf8LoadOfAnExistingName();
    void utf8LoadFindsTheOneByteName();
    void newAndClearWithoutQuestion();
    void saveAnswerDoesNotResume();
    void noAnswerResumesTheLoad();
    void failedSaveKeepsTheChanges();
    void unreadableLoadShowsTheErrorBox();
    void cancelledAnsiLoadStillPlaysASound();
    void popupItemsLoadWhatTheySay();
};

void DocumentUiTest::ansiRoundTrip() {
    FormFixture f;
    f.typeText("Räksmörgås");
    f.key(Qt::Key_Return);
    f.typeText("åäö ÅÄÖ é");
    const QString written = f.text();
    // The name keeps its UTF-8 form, so that the open dialog lists it.
    const std::string file = f.path("åäö_ansi.txt").string();
    f.dialogs.saveAnswers.push_back(QString::fromStdString(file));
    f.trigger("SaveOfUtfil1");
    QCOMPARE(f.readFile("åäö_ansi.txt"),
             std::string("R\xe4ksm\xf6rg\xe5s\n\xe5\xe4\xf6 \xc5\xc4\xd6 \xe9\n"));
    QVERIFY(!f.form->doc.UtfilChanged);
    QVERIFY(f.form->doc.UtfilAnsi);
    QCOMPARE(f.form->doc.HackFil, file);
    QCOMPARE(f.labelText("Label15"), QString::fromStdString(file));

    f.trigger("Nytt1");
    QCOMPARE(f.text(), QString());
    QCOMPARE(f.labelText("Label15"), QStringLiteral("VokaboTrans2Qvaolett.htm"));
    f.dialogs.openAnswers.push_back(QString::fromStdString(file));
    f.trigger("GetANSI1");
    QCOMPARE(f.text(), written);
    QVERIFY(f.form->doc.UtfilAnsi);
    QCOMPARE(f.form->doc.UtfilDir, f.dir.string());
    QCOMPARE(f.form->fontPanel().FontCharset, 0);
    QCOMPARE(f.readFile("VokaboTrans2Qvaolett.htm"), f.readFile("åäö_ansi.txt"));
}

void DocumentUiTest::utf8LoadOfAnExistingName() {
    FormFixture f;
    f.writeFile("sub/text.txt", "första\r\nandra\n");
    f.dialogs.openAnswers.push_back(QString::fromStdString(f.path("sub/text.txt").string()));
    f.trigger("GetUtfil1");
    QCOMPARE(f.text(), QStringLiteral("första\nandra"));
    QVERIFY(f.form->doc.WelcomeCleared);
    QVERIFY(!f.form->doc.UtfilAnsi);
    QCOMPARE(f.form->doc.UtfilDir, f.path("sub").string());
    QCOMPARE(f.form->fontPanel().FontCharset, 255);
    QCOMPARE(f.box()->property("fontCharset").toInt(), 4);

    f.dialogs.saveAnswers.push_back(QString::fromStdString(f.path("sub/ut.txt").string()));
    f.trigger("SaveUtfil1");
    QCOMPARE(f.readFile("sub/ut.txt"), std::string("första\nandra\n"));
    // The save dialog starts from the current file.
    QCOMPARE(f.dialogs.saveRequests.back().fileName,
             QString::fromStdString(f.path("sub/text.txt").string()));
    QCOMPARE(f.dialogs.saveRequests.back().folder, QString::fromStdString(f.path("sub").string()));
}

void DocumentUiTest::utf8LoadFindsTheOneByteName() {
    FormFixture f;
    f.writeFile("h\xe4lsning.txt", "hej\n");
    f.form->doc.UtfilAnsi = true;
    f.form->doc.UtfilDir = "kvar";
    f.dialogs.openAnswers.push_back(QString::fromStdString(f.path("hälsning.txt").string()));
    f.trigger("GetUtfil1");
    QCOMPARE(f.text(), QStringLiteral("hej"));
    QVERIFY(f.form->doc.UtfilAnsi); // left as it was
    QCOMPARE(f.form->doc.UtfilDir, std::string("kvar"));
    QCOMPARE(f.readFile("VokaboTrans2Qvaolett.htm"), std::string("hej\n"));
}

void DocumentUiTest::newAndClearWithoutQuestion() {
    FormFixture f;
    f.form->doc.UtfilNamn = "annan.txt";
    f.trigger("MenuItem6"); // "Rensa" removes the welcome text only
    QCOMPARE(f.text(), QString());
    QVERIFY(f.form->doc.WelcomeCleared);
    QCOMPARE(f.form->doc.UtfilNamn, std::string("annan.txt"));
    f.typeText("abcd");
    f.trigger("MenuItem6"); // changed, but under 5 characters: as if "Nej"
    QVERIFY(!f.shown("PanelExit"));
    QCOMPARE(f.text(), QString());
    QCOMPARE(f.form->doc.UtfilNamn, std::string("VokaboTrans2Qvaolett.htm"));
    QCOMPARE(f.labelText("Label15"), QStringLiteral("VokaboTrans2Qvaolett.htm"));
    QCOMPARE(f.halts, 0);
}

void DocumentUiTest::saveAnswerDoesNotResume() {
    FormFixture f;
    f.typeText("en längre text");
    f.trigger("Nytt1");
    QVERIFY(f.shown("PanelExit"));
    f.dialogs.saveAnswers.push_back(QString::fromStdString(f.path("a.txt").string()));
    f.click("ButtonPExit1b"); // "Ja ANSI"
    QVERIFY(!f.shown("PanelExit"));
    QCOMPARE(f.readFile("a.txt"), std::string("en l\xe4ngre text\n"));
    QCOMPARE(f.text(), QStringLiteral("en längre text"));
    f.trigger("Nytt1"); // given again, it no longer asks
    QVERIFY(!f.shown("PanelExit"));
    QCOMPARE(f.text(), QString());
}

void DocumentUiTest::noAnswerResumesTheLoad() {
    FormFixture f;
    f.typeText("text som inte sparas");
    f.trigger("GetUtfil1");
    QVERIFY(f.shown("PanelExit"));
    QCOMPARE(f.dialogs.openRequests.size(), size_t(0));
    f.click("ButtonPExit2"); // "Nej" opens the dialog of the load
    QCOMPARE(f.dialogs.openRequests.size(), size_t(1));
    QCOMPARE(f.text(), QStringLiteral("text som inte sparas")); // the dialog was cancelled
    QCOMPARE(f.halts, 0);
}

void DocumentUiTest::failedSaveKeepsTheChanges() {
    FormFixture f;
    f.typeText("viktig text");
    std::filesystem::create_directory(f.path("mapp"));
    f.dialogs.saveAnswers.push_back(QString::fromStdString(f.path("mapp").string()));
    f.trigger("SaveUtfil1");
    QCOMPARE(f.dialogs.errors,
             QStringList{QStringLiteral("Filen \"%1\" kan inte skapas: namnet är en mapp.")
                             .arg(QString::fromStdString(f.path("mapp").string()))});
    QVERIFY(f.form->doc.UtfilChanged); // closing will still ask
    QVERIFY(std::filesystem::is_directory(f.path("mapp")));
    f.trigger("Exit1");
    QVERIFY(f.shown("PanelExit"));
}

void DocumentUiTest::unreadableLoadShowsTheErrorBox() {
    FormFixture f;
    f.typeText("kvar");
    f.form->doc.UtfilChanged = false;
    f.dialogs.openAnswers.push_back(QString::fromStdString(f.path("finns-inte.txt").string()));
    f.trigger("GetANSI1");
    QCOMPARE(f.dialogs.errors.size(), qsizetype(1));
    QCOMPARE(f.dialogs.errors[0],
             QStringLiteral("Filen \"%1\" kan inte öppnas.")
                 .arg(QString::fromStdString(f.path("finns-inte.txt").string())));
    QCOMPARE(f.text(), QStringLiteral("kvar")); // nothing else lost
    QVERIFY(f.form->isVisible());
}

void DocumentUiTest::cancelledAnsiLoadStillPlaysASound() {
    FormFixture f;
    QStringList played;
    f.form->document().playMedia = [&](const std::string& n) {
        played << QString::fromStdString(n);
    };
    f.form->doc.UtfilNamn = "ljud/hej.wav";
    f.trigger("GetANSI1"); // the dialog is cancelled
    QCOMPARE(played, QStringList{"ljud/hej.wav"});
    f.form->doc.UtfilNamn = "ljud/hej.WAV"; // the extension is compared with case
    f.trigger("GetANSI1");
    QCOMPARE(played.size(), 1);
}

void DocumentUiTest::popupItemsLoadWhatTheySay() {
    FormFixture f;
    f.writeFile("l.txt", "\xe5\n");
    f.dialogs.openAnswers.push_back(QString::fromStdString(f.path("l.txt").string()));
    f.trigger("MenuItem2"); // "Hämta ANSI-kodad Utfil"
    QCOMPARE(f.text(), QStringLiteral("å"));
    QVERIFY(f.form->doc.UtfilAnsi);
}

QTEST_MAIN(DocumentUiTest)
#include "document_ui_test.moc"

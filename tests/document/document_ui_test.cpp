// The Output box's files as a user works with them: new, clear, load, save
// and the save question.
#include <QLabel>
#include <QTest>
#include <sys/stat.h>

#include "app/font_panel.h"
#include "document/ui/document_ui.h"
#include "form_fixture.h"

using namespace vokabo;

// The slots drive the form by the names of its menu items and buttons, then look at the box, the
// state in f.form->doc and the files on disk. UtfilChanged decides, together with the length of
// the text, whether a command that drops text asks first.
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
    void ansiSaveSaysWhatItCannotHold();
    void ansiLoadKeepsEveryByte();
    void aLoadLeavesNothingToSave();
    void aLoadThatIsNotUtf8OffersTheAnsiLoad();
    void fifosAndHugeFilesAreNotLoadedBlindly();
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
    // Each character becomes one byte, and the last line gets a line end that the box text does
    // not have.
    QCOMPARE(f.readFile("åäö_ansi.txt"),
             std::string("R\xe4ksm\xf6rg\xe5s\n\xe5\xe4\xf6 \xc5\xc4\xd6 \xe9\n"));
    QVERIFY(!f.form->doc.UtfilChanged);
    QVERIFY(f.form->doc.UtfilAnsi);
    QCOMPARE(f.form->doc.HackFil, file);
    QCOMPARE(f.labelText("Label15"), QString::fromStdString(file));

    f.trigger("Nytt1");
    QCOMPARE(f.text(), QString());
    // No question comes, since the save cleared UtfilChanged, and the name falls back to the
    // default.
    QCOMPARE(f.labelText("Label15"), QStringLiteral("VokaboTrans2Qvaolett.htm"));
    f.dialogs.openAnswers.push_back(QString::fromStdString(file));
    f.trigger("GetANSI1");
    QCOMPARE(f.text(), written);
    QVERIFY(f.form->doc.UtfilAnsi);
    QCOMPARE(f.form->doc.UtfilDir, f.dir.string());
    QCOMPARE(f.form->fontPanel().FontCharset, 0);
    // After the load the text also lies under the default name, in the one-byte coding it came in.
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
    // The file loaded had both CR LF and LF. The box keeps neither CR nor a mark of where it was,
    // so the save writes LF throughout.
    QCOMPARE(f.readFile("sub/ut.txt"), std::string("första\nandra\n"));
    // The save dialog starts from the current file.
    QCOMPARE(f.dialogs.saveRequests.back().fileName,
             QString::fromStdString(f.path("sub/text.txt").string()));
    QCOMPARE(f.dialogs.saveRequests.back().folder, QString::fromStdString(f.path("sub").string()));
}

void DocumentUiTest::utf8LoadFindsTheOneByteName() {
    FormFixture f;
    // On disk the name has the single byte E4 for ä, while the dialog answer carries the two bytes
    // C3 A4, so the load has to try the one-byte form as well. The test needs a file system that
    // takes names as plain bytes.
    f.writeFile("h\xe4lsning.txt", "hej\n");
    // An ordinary UTF-8 load overwrites both of these; the values set here let the checks below
    // see that this path leaves them alone.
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
    // A name other than the default shows which clearing resets it: the first, which removes the
    // welcome text, does not; the second does.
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
    // 14 characters, so the text is not under the 5 that would let Nytt1 go ahead without asking.
    f.typeText("en längre text");
    f.trigger("Nytt1");
    QVERIFY(f.shown("PanelExit"));
    f.dialogs.saveAnswers.push_back(QString::fromStdString(f.path("a.txt").string()));
    f.click("ButtonPExit1b"); // "Ja ANSI"
    QVERIFY(!f.shown("PanelExit"));
    QCOMPARE(f.readFile("a.txt"), std::string("en l\xe4ngre text\n"));
    // Saving answers the question but drops the command that raised it, so the text stays until
    // Nytt1 is given again.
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
    // The name of a folder cannot be opened for writing, so the save fails whatever rights the
    // test runs with.
    f.dialogs.saveAnswers.push_back(QString::fromStdString(f.path("mapp").string()));
    f.trigger("SaveUtfil1");
    QCOMPARE(f.dialogs.errors,
             QStringList{QStringLiteral("Filen \"%1\" kan inte skapas: namnet är en mapp.")
                             .arg(QString::fromStdString(f.path("mapp").string()))});
    // The flag may be cleared only once the file is written; cleared earlier, Exit1 would end the
    // program without asking and the text would be lost.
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
             QStringLiteral("Filen \"%1\" kan inte öppnas: filen eller mappen finns inte.")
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
    // The sound depends on the current name, not on a file being chosen: after the cancelled
    // dialog UtfilNamn still ends in .wav, and that name is played.
    f.trigger("GetANSI1"); // the dialog is cancelled
    QCOMPARE(played, QStringList{"ljud/hej.wav"});
    f.form->doc.UtfilNamn = "ljud/hej.WAV"; // the extension is compared with case
    f.trigger("GetANSI1");
    QCOMPARE(played.size(), 1);
}

void DocumentUiTest::popupItemsLoadWhatTheySay() {
    FormFixture f;
    // A lone E5 is å in ANSI but is not valid UTF-8, so the result tells which load the item is
    // tied to.
    f.writeFile("l.txt", "\xe5\n");
    f.dialogs.openAnswers.push_back(QString::fromStdString(f.path("l.txt").string()));
    f.trigger("MenuItem2"); // "Hämta ANSI-kodad Utfil"
    QCOMPARE(f.text(), QStringLiteral("å"));
    QVERIFY(f.form->doc.UtfilAnsi);
}

void DocumentUiTest::ansiSaveSaysWhatItCannotHold() {
    // Each row answers the question; the file written tells what was saved.
    const struct {
        const char* menu;
        // Number of the button chosen in the message box, from 0: 0 saves in UTF-8, 1 saves as
        // ANSI all the same, 2 cancels.
        int answer;
        // When ANSI is forced, п (U+043F) is written as the two bytes 04 3F, high byte first,
        // while å stays the single byte E5.
        std::string written; // empty: nothing
    } rows[] = {
        {"SaveOfUtfil1", 0, "hus при\når\n"}, // "Spara i UTF-8"
        {"SaveOfUtfil1", 1, "hus \x04\x3f\x04\x40\x04\x38\n\xe5r\n"}, // "Spara ANSI ändå"
        {"SaveOfUtfil1", 2, ""},                                         // "Avbryt"
        {"MenuItem5", 0, "hus при\når\n"},
        {"ButtonPExit1b", 0, "hus при\når\n"}, // "Ja ANSI" of the question
    };
    for (const auto& r : rows) {
        // A new fixture for each row, so that an ut.txt written for an earlier row cannot pass for
        // the result of this one.
        FormFixture f;
        f.typeText("hus при");
        f.key(Qt::Key_Return);
        f.typeText("år");
        f.dialogs.messageAnswers.push_back(r.answer);
        f.dialogs.saveAnswers.push_back(QString::fromStdString(f.path("ut.txt").string()));
        // ButtonPExit1b belongs to the save question, so Nytt1 has to raise that first.
        if (QString::fromLatin1(r.menu).startsWith(QStringLiteral("Button"))) {
            f.trigger("Nytt1");
            f.click(QString::fromLatin1(r.menu));
        } else {
            f.trigger(QString::fromLatin1(r.menu));
        }
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY2(f.dialogs.messages[0].contains(QStringLiteral("\"п\" på rad 1")),
                 qPrintable(f.dialogs.messages[0]));
        QVERIFY2(f.readFile("ut.txt") == r.written, r.menu);
        // Only the cancelled save leaves changes behind. UtfilAnsi follows the coding really
        // written, so choosing UTF-8 from the ANSI item leaves it false.
        QCOMPARE(f.form->doc.UtfilChanged, r.written.empty());
        if (!r.written.empty()) QCOMPARE(f.form->doc.UtfilAnsi, r.answer == 1);
    }
    // Text that ANSI holds is saved without a word.
    FormFixture f;
    // These characters all lie below U+0100, where one byte holds each of them.
    f.typeText("£ ° § ½ « » é");
    f.dialogs.saveAnswers.push_back(QString::fromStdString(f.path("l1.txt").string()));
    f.trigger("SaveOfUtfil1");
    QVERIFY(f.dialogs.messages.isEmpty());
    QCOMPARE(f.readFile("l1.txt"), std::string("\xa3 \xb0 \xa7 \xbd \xab \xbb \xe9\n"));
}

void DocumentUiTest::ansiLoadKeepsEveryByte() {
    FormFixture f;
    // 80 and 9F become the control characters U+0080 and U+009F, so the coding is Latin-1, where
    // each byte has a character of its own. C3 A5 must stay two characters, Ã¥, and not be taken
    // as a UTF-8 å. With no byte merged or replaced, saving gives the same bytes back.
    const std::string bytes = "\xa3\xb0\xa7\xbd\xab\xbb \xe5\xe4\xf6 \x80\x9f\n\xc3\xa5\n";
    f.writeFile("signs.txt", bytes);
    f.dialogs.openAnswers.push_back(QString::fromStdString(f.path("signs.txt").string()));
    f.trigger("GetANSI1");
    QCOMPARE(f.text(), QStringLiteral("£°§½«» åäö \u0080\u009f\nÃ¥"));
    f.dialogs.saveAnswers.push_back(QString::fromStdString(f.path("again.txt").string()));
    f.trigger("SaveOfUtfil1");
    QVERIFY(f.dialogs.messages.isEmpty());
    QCOMPARE(f.readFile("again.txt"), bytes);
}

void DocumentUiTest::aLoadLeavesNothingToSave() {
    FormFixture f;
    f.writeFile("text.txt", "en text som är lång nog\n");
    const std::string name = f.path("text.txt").string();
    f.form->document().loadUtf8File(name); // as from the command line
    QVERIFY(!f.form->doc.UtfilChanged);
    // The text is long enough to raise the question, so only the cleared flag explains that none
    // comes.
    f.trigger("Nytt1");
    QVERIFY(!f.shown("PanelExit"));
    QCOMPARE(f.text(), QString());

    f.form->document().loadUtf8File(name);
    f.trigger("GetUtfil1"); // straight to the dialog, no question
    QVERIFY(!f.shown("PanelExit"));
    QCOMPARE(f.dialogs.openRequests.size(), size_t(1));

    f.dialogs.openAnswers.push_back(QString::fromStdString(name));
    f.trigger("GetANSI1");
    // The UTF-8 file is read here with one character to a byte, so ä, C3 A4, shows as Ã¤. This
    // load too leaves nothing unsaved, and Exit1 ends the program at once.
    QCOMPARE(f.text(), QStringLiteral("en text som Ã¤r lÃ¥ng nog"));
    f.trigger("Exit1");
    QVERIFY(!f.shown("PanelExit"));
    QCOMPARE(f.halts, 1);
}

void DocumentUiTest::aLoadThatIsNotUtf8OffersTheAnsiLoad() {
    for (int answer : {0, 1}) {
        FormFixture f;
        // E5 announces a three-byte sequence but n follows it, and A7 can only continue one, so
        // neither is valid UTF-8.
        f.writeFile("latin1.txt", "\xe5ngest och \xa7 3\n");
        f.dialogs.openAnswers.push_back(QString::fromStdString(f.path("latin1.txt").string()));
        f.dialogs.messageAnswers.push_back(answer);
        f.trigger("GetUtfil1");
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].contains(QStringLiteral("inte kodad i UTF-8")));
        if (answer == 0) { // "Hämta som ANSI"
            QCOMPARE(f.text(), QStringLiteral("ångest och § 3"));
            QVERIFY(f.form->doc.UtfilAnsi);
        } else {           // "Behåll": the marks stay, as the user chose
            QVERIFY(f.text().contains(QChar(0xFFFD)));
            QVERIFY(!f.form->doc.UtfilAnsi);
        }
        // Whichever answer is given, the box holds what was loaded and nothing waits to be saved.
        QVERIFY(!f.form->doc.UtfilChanged);
    }
    // A UTF-8 file loads without a word.
    FormFixture f;
    f.writeFile("utf8.txt", "ångest\n");
    f.dialogs.openAnswers.push_back(QString::fromStdString(f.path("utf8.txt").string()));
    f.trigger("GetUtfil1");
    QVERIFY(f.dialogs.messages.isEmpty());
}

void DocumentUiTest::fifosAndHugeFilesAreNotLoadedBlindly() {
    FormFixture f;
    f.typeText("kvar");
    f.form->doc.UtfilChanged = false;
    // Opening a fifo for reading normally waits for a writer; none comes here, so a load that
    // tried it would hang.
    QVERIFY(::mkfifo(f.path("fifo").c_str(), 0600) == 0);
    // Reading /dev/zero never reaches an end. The link has an ordinary file name, so the load has
    // to judge what the link leads to, not the name.
    std::filesystem::create_symlink("/dev/zero", f.path("noll.txt"));
    for (const char* menu : {"GetUtfil1", "GetANSI1"}) {
        for (const char* name : {"fifo", "noll.txt"}) {
            f.dialogs.errors.clear();
            f.dialogs.openAnswers.push_back(QString::fromStdString(f.path(name).string()));
            f.trigger(QString::fromLatin1(menu));
            QCOMPARE(f.dialogs.errors.size(), qsizetype(1));
            QVERIFY(f.dialogs.errors[0].contains(QStringLiteral("ingen vanlig fil")));
            QCOMPARE(f.text(), QStringLiteral("kvar"));
            QCOMPARE(f.form->doc.UtfilNamn, std::string("VokaboTrans2Qvaolett.htm"));
        }
    }
    // Above 64 MB the load asks first; "Avbryt" leaves everything as it was.
    f.writeFile("stor.txt", "");
    // This is 67108865 bytes, one over the limit. resize_file sets the length without the test
    // having to write 64 MB itself.
    std::filesystem::resize_file(f.path("stor.txt"), (64u << 20) + 1);
    for (const char* menu : {"GetUtfil1", "GetANSI1"}) {
        f.dialogs.messages.clear();
        f.dialogs.openAnswers.push_back(QString::fromStdString(f.path("stor.txt").string()));
        f.dialogs.messageAnswers.push_back(1);
        f.trigger(QString::fromLatin1(menu));
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].contains(QStringLiteral("64 MB")));
        QCOMPARE(f.text(), QStringLiteral("kvar"));
        QCOMPARE(f.form->doc.UtfilNamn, std::string("VokaboTrans2Qvaolett.htm"));
    }
}

QTEST_MAIN(DocumentUiTest)
#include "document_ui_test.moc"

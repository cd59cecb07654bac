// Qt's own dialogs, as the program opens them, show no English text: no text
// of a dialog the program opens may read as in Qt's untranslated dialog.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "app/dialogs.h"
#include "app/swedish_qt.h"

using namespace vokabo;

namespace {

QString plain(QString s) {
    s.remove(QLatin1Char('&'));
    return s.trimmed();
}

// The texts a user reads in a dialog: labels, buttons and their tips, group
// titles, combo box entries, column headers and the title.
QStringList textsOf(QWidget* dialog) {
    QStringList out{plain(dialog->windowTitle())};
    for (auto* l : dialog->findChildren<QLabel*>()) out << plain(l->text());
    for (auto* b : dialog->findChildren<QAbstractButton*>()) out << plain(b->text()) << plain(b->toolTip());
    for (auto* g : dialog->findChildren<QGroupBox*>()) out << plain(g->title());
    for (auto* c : dialog->findChildren<QComboBox*>())
        if (c->objectName() != QLatin1String("lookInCombo")) // not folder names
            for (int i = 0; i < c->count(); ++i) out << plain(c->itemText(i));
    for (auto* h : dialog->findChildren<QHeaderView*>())
        if (h->model())
            for (int i = 0; i < h->model()->columnCount(); ++i)
                out << plain(h->model()->headerData(i, Qt::Horizontal).toString());
    out.removeAll(QString());
    return out;
}

// Runs one dialog of QtDialogs and returns the texts of the modal dialog it
// opened, closing it at once.
QStringList textsWhileOpen(const std::function<void()>& open) {
    QStringList texts;
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        QVERIFY(d);
        texts = textsOf(d);
        QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
    });
    open();
    return texts;
}

} // namespace

class SwedishDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void dialogsShowNoEnglishText_data();
    void dialogsShowNoEnglishText();
};

void SwedishDialogsTest::dialogsShowNoEnglishText_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("open") << 0;
    QTest::newRow("save") << 1;
    QTest::newRow("font") << 2;
    QTest::newRow("message") << 3;
    QTest::newRow("error") << 4;
}

void SwedishDialogsTest::dialogsShowNoEnglishText() {
    QFETCH(int, kind);
    QtDialogs dialogs;
    const FileDialogRequest r{QStringLiteral("Välj fil"), QDir::tempPath(), QString(),
                              QStringLiteral("Textfiler (*.txt)")};
    auto open = [&] {
        switch (kind) {
        case 0: dialogs.openFile(nullptr, r); break;
        case 1: dialogs.saveFile(nullptr, r); break;
        case 2: dialogs.chooseFont(nullptr, QFont()); break;
        case 3: dialogs.messageBox(nullptr, QStringLiteral("Vokabo"), QStringLiteral("Klart"), {}); break;
        default: dialogs.errorBox(nullptr, QStringLiteral("Filen kan inte öppnas.")); break;
        }
    };
    // Qt's own dialog of the same kind, untranslated and unlabelled.
    const QStringList english = textsWhileOpen([&] {
        switch (kind) {
        case 0: case 1: {
            QFileDialog d(nullptr, r.title, r.folder, r.filter);
            d.setOption(QFileDialog::DontUseNativeDialog);
            d.setAcceptMode(kind == 1 ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            d.exec();
            break;
        }
        case 2: {
            QFontDialog d;
            d.setOption(QFontDialog::DontUseNativeDialog);
            d.exec();
            break;
        }
        default: QMessageBox(QMessageBox::Critical, QString(), QString(), QMessageBox::Ok).exec();
        }
    });
    const auto before = qApp->findChildren<QTranslator*>();
    QVERIFY(installSwedishTranslations(*qApp)); // Qt's catalogue is installed by deps.sh
    const QStringList swedish = textsWhileOpen(open);
    for (QTranslator* t : qApp->findChildren<QTranslator*>())
        if (!before.contains(t)) {
            qApp->removeTranslator(t);
            delete t;
        }
    QVERIFY(!swedish.isEmpty());
    // Texts that read the same in both languages, and names, not words.
    QStringList same{QStringLiteral("OK"), QStringLiteral("Vokabo"),
                           QStringLiteral("Välj fil"), QStringLiteral("Klart"),
                           QStringLiteral("Textfiler (*.txt)"), QStringLiteral("Fel"),
                           QStringLiteral("Filen kan inte öppnas.")};
    // Names of scripts that Swedish writes as English does.
    for (const char* n : {"Thaana", "Devanagari", "Gurmukhi", "Gujarati", "Oriya", "Telugu",
                          "Kannada", "Malayalam", "Khmer", "Ogham", "N'Ko", "Normal"})
        same << QString::fromLatin1(n);
    for (const QString& t : swedish) {
        if (same.contains(t) || !english.contains(t)) continue;
        if (!t.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")))) continue;
        QFAIL(qPrintable(QStringLiteral("English text in the dialog: \"%1\"").arg(t)));
    }
}

QTEST_MAIN(SwedishDialogsTest)
#include "swedish_dialogs_test.moc"

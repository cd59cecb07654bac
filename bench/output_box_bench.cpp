// How the Output box holds the hex text of a 10 MB file (330,000 lines of 97
// characters): the one-edit insert, typing, scrolling, and typing with the
// word-wrap view kept in step. A timing tool, run on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_output_box [MB]
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <cstdio>
#include <random>

#include "app/tform1.h"
#include "document/hex_text.h"

namespace {

class NoDialogs : public vokabo::Dialogs {
  public:
    std::optional<QString> openFile(QWidget*, const vokabo::FileDialogRequest&) override { return {}; }
    std::optional<QString> saveFile(QWidget*, const vokabo::FileDialogRequest&) override { return {}; }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return {}; }
    void errorBox(QWidget*, const QString& m) override { std::fprintf(stderr, "%s\n", qPrintable(m)); }
    int messageBox(QWidget*, const QString&, const QString&, const QStringList&) override { return 0; }
};

double msSince(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// Median time of n single keystrokes at the end of the text, with events processed.
double typing(QWidget* target, int n) {
    std::vector<double> ms;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        QTest::keyClick(target, char('a' + i % 26));
        QApplication::processEvents();
        ms.push_back(msSince(t));
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int mb = argc > 1 ? std::atoi(argv[1]) : 10;
    std::string bytes(std::size_t(mb) << 20, '\0');
    std::mt19937 rng(1);
    for (char& c : bytes) c = char(rng());
    NoDialogs dialogs;
    vokabo::TForm1 form(dialogs);
    form.show();
    form.doc.WelcomeCleared = true;
    vokabo::OutputBox* box = form.SynEdit2();
    box->clear();

    QElapsedTimer t;
    t.start();
    const std::string text = vokabo::hexText(bytes, {});
    const double make = msSince(t);
    {
        // The editor alone, without the window's change handling, for comparison.
        QPlainTextEdit bare;
        bare.resize(900, 400);
        bare.show();
        t.restart();
        QTextCursor b(bare.document());
        b.insertText(QString::fromUtf8(text));
        QApplication::processEvents();
        std::printf("a bare QPlainTextEdit takes the text in %.0f ms\n", msSince(t));
    }
    t.restart();
    QTextCursor c(box->document());
    c.insertText(QString::fromUtf8(text));
    QApplication::processEvents();
    const double insert = msSince(t);
    std::printf("%d MB: %d lines; hex text made in %.0f ms, put into the Output box in %.0f ms\n", mb,
                box->document()->blockCount(), make, insert);

    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    box->setTextCursor(end);
    box->setFocus();
    std::printf("typing at the end: %.2f ms a key (median of 50)\n", typing(box, 50));

    t.restart();
    for (int i = 0; i <= 20; ++i) {
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum() * i / 20);
        box->repaint();
    }
    std::printf("scrolling: %.2f ms a page jump (21 jumps over the text)\n", msSince(t) / 21);

    t.restart();
    form.action(QStringLiteral("WordWrap1"))->trigger();
    QApplication::processEvents();
    std::printf("opening the word-wrap view: %.0f ms\n", msSince(t));
    box->setFocus();
    std::printf("typing with the view in step: %.2f ms a key (median of 50)\n", typing(box, 50));
    return 0;
}

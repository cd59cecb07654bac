// The floor for the window's start: a plain Qt main window with a menu bar
// and an editor, timed beside vokabo by bench/startup.sh.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Vokabo"));
    QMenu* file = w.menuBar()->addMenu(QStringLiteral("Arkiv"));
    file->addAction(QStringLiteral("Avsluta"), &app, &QApplication::quit);
    w.setCentralWidget(new QPlainTextEdit(QStringLiteral("Skriv här.")));
    w.resize(950, 600);
    w.show();
    return app.exec();
}

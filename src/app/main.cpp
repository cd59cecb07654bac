// The vokabo program: one window on the program folder ($VOKABO_HOME or the
// user's data folder, filled from the installed data at the first start),
// whatever folder it is started from. A file named on the command line (as
// the desktop's "Öppna med" names it) is loaded into the Output box.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QThreadPool>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/desktop_entry.h"
#include "app/dialogs.h"
#include "app/swedish_qt.h"
#include "app/install_layout.h"
#include "app/program_folder.h"
#include "app/tform1.h"
#include "app/window_icon.h"
#include "document/ui/document_ui.h"
#include "textcode/files.h"

namespace {

// The last line of defence: an exception that escapes a handler is shown in
// the error box and the program goes on.
class VokaboApplication : public QApplication {
  public:
    using QApplication::QApplication;
    vokabo::TForm1* form = nullptr;
    vokabo::Dialogs* dialogs = nullptr;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            if (dialogs) dialogs->errorBox(form, QString::fromUtf8(e.what()));
        }
        return false;
    }
};

} // namespace

// Moves into the program folder, filling it at the first start, and, run from
// its build tree, puts the program into the desktop's application menu.
// Returns the file to open; what the user should read about the folder goes
// to notes.
std::string settle(vokabo::Dialogs& dialogs, std::vector<std::string>& notes) {
    namespace fs = std::filesystem;
    std::string file;
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) {
        std::error_code ec;
        file = fs::absolute(fs::path(args.at(1).toStdString()), ec).string();
    }
    const char* home = std::getenv("HOME");
    const fs::path folder =
        vokabo::programFolder(std::getenv("VOKABO_HOME"), std::getenv("XDG_DATA_HOME"), home);
    const fs::path exe = QCoreApplication::applicationFilePath().toStdString();
    // An installed program takes the data installed beside it; one run from
    // its build tree, the data of the tree it was built from.
    const vokabo::InstallLayout layout = vokabo::installLayout(
        exe, {VOKABO_DATA_FROM_BIN, VOKABO_COMPANION_FROM_BIN},
        {fs::path(VOKABO_BUILD_DATA), fs::path(VOKABO_BUILD_MEDIA), fs::path(VOKABO_SOURCE_DATA)});
    try {
        notes = vokabo::fillProgramFolder(folder, vokabo::fillSources(layout, folder)).notes;
        vokabo::updateCompanion(folder / "Tillb" / "webbrowser", layout.companions);
        if (::chdir(folder.c_str()) != 0) throw vokabo::FileError::cannotOpen(folder);
        // The installed program's menu entry came with it, and an entry a
        // build-tree start wrote would hide it, also one written while the
        // package is installed.
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const fs::path userData = xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : "/tmp") / ".local" / "share";
        auto iconSvg = [] {
            QFile icon(QStringLiteral(":/vokabo.svg"));
            return icon.open(QIODevice::ReadOnly) ? icon.readAll().toStdString() : std::string();
        };
        if (layout.installed || vokabo::installedDesktopEntryExists(std::getenv("XDG_DATA_DIRS")))
            vokabo::removeBuildTreeDesktopEntry(userData, iconSvg);
        else if (const std::string svg = iconSvg(); !svg.empty()) vokabo::writeUserDesktopEntry(userData, exe, svg);
    } catch (const std::exception& e) {
        dialogs.errorBox(nullptr, QStringLiteral("Programmappen %1 kunde inte göras i ordning: %2")
                                      .arg(QString::fromStdString(folder.string()), QString::fromUtf8(e.what())));
    }
    return file;
}

int main(int argc, char** argv) {
    VokaboApplication app(argc, argv);
    // Qt's painting shares a fill of 96 or more rows (a gradient, a picture)
    // between the painting thread and the global pool, which starts a thread
    // per core for the first such fill: for the window's small widgets the
    // threads cost more than the fills (seven threads, some 3 ms of the
    // start). One helper keeps such fills two-way.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    vokabo::installSwedishTranslations(app);
    app.setWindowIcon(vokabo::windowIcon());
    app.setDesktopFileName(QStringLiteral("vokabo"));
    vokabo::QtDialogs dialogs;
    std::vector<std::string> notes;
    const std::string file = settle(dialogs, notes);
    vokabo::TForm1 form(dialogs);
    app.dialogs = &dialogs;
    app.form = &form;
    form.show();
    // A start whose window the desktop does not activate (no window manager,
    // or one that keeps focus where it was) still runs the first activation,
    // which reads the lexicon list.
    form.activateWindow();
    for (const std::string& note : notes)
        dialogs.messageBox(&form, QStringLiteral("Vokabo"), QString::fromStdString(note), {});
    if (!file.empty()) form.runGuarded([&] { form.document().loadUtf8File(file); });
    return app.exec();
}

// The vokabo program: one window on the current directory as program folder.
#include <QApplication>

#include "app/dialogs.h"
#include "app/swedish_qt.h"
#include "app/tform1.h"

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

int main(int argc, char** argv) {
    VokaboApplication app(argc, argv);
    vokabo::installSwedishTranslations(app);
    vokabo::QtDialogs dialogs;
    vokabo::TForm1 form(dialogs);
    app.dialogs = &dialogs;
    app.form = &form;
    form.show();
    return app.exec();
}

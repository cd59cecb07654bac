// A real main window for shell tests: a fresh program folder (a copy of
// data/, or a bare one), scripted dialogs, the window shown and activated,
// and helpers to type and click as a user does.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/tform1.h"
#include "scripted_dialogs.h"

namespace vokabo {

class FormFixture {
  public:
    struct Options {
        bool copyData = true; // the program folder starts as a copy of data/
        // Runs in the fresh folder before the window is made.
        std::function<void(const std::filesystem::path&)> prepare = {};
        bool activate = true;
    };

    FormFixture() : FormFixture(Options{}) {}
    explicit FormFixture(Options o) {
        namespace fs = std::filesystem;
        dir = fs::path(tmp_.path().toStdString());
        if (o.copyData)
            fs::copy(fs::path(VOKABO_SOURCE_DIR) / "data", dir, fs::copy_options::recursive);
        if (o.prepare) o.prepare(dir);
        oldCwd_ = fs::current_path();
        fs::current_path(dir);
        form = std::make_unique<TForm1>(dialogs);
        form->haltHook = [this] { ++halts; };
        form->show();
        if (o.activate) activate();
    }
    ~FormFixture() {
        form.reset();
        std::filesystem::current_path(oldCwd_);
        // QTemporaryDir cannot remove files whose names are not UTF-8 (the
        // one-byte letter files); the standard library removes them all.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Makes the window the active one, which runs its activation handler.
    void activate() {
        QApplication::setActiveWindow(form.get());
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get(), 2000) || form->app.FirstActivate)
            form->FormActivate();
    }

    OutputBox* box() const { return form->SynEdit2(); }
    template <class T = QWidget> T* get(const QString& name) const {
        T* w = form->component<T>(name);
        if (!w) qFatal("no component %s", qPrintable(name));
        return w;
    }
    // Types text key by key, non-ASCII letters included.
    void typeText(const QString& text) {
        for (QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(box(), c.toLatin1());
                continue;
            }
            const char16_t up = c.toUpper().unicode();
            const int key = up <= 0xFF ? int(up) : int(Qt::Key_unknown);
            QTest::sendKeyEvent(QTest::Press, box(), Qt::Key(key), QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, box(), Qt::Key(key), QString(c), Qt::NoModifier);
        }
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(box(), k, m); }
    void click(const QString& name) {
        QWidget* w = get(name);
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->click();
        else
            QTest::mouseClick(w, Qt::LeftButton);
    }
    void trigger(const QString& actionName) {
        QAction* a = form->action(actionName);
        if (!a) qFatal("no menu item %s", qPrintable(actionName));
        a->trigger();
    }
    QString text() const { return box()->toPlainText(); }
    QString labelText(const QString& name) const { return get<QLabel>(name)->text(); }
    bool shown(const QString& name) const { return !get(name)->isHidden(); }

    // Files in the program folder.
    std::filesystem::path path(const std::string& rel) const { return dir / rel; }
    void writeFile(const std::string& rel, const std::string& bytes) const {
        std::filesystem::create_directories(path(rel).parent_path());
        std::ofstream(path(rel), std::ios::binary) << bytes;
    }
    std::string readFile(const std::string& rel) const {
        std::ifstream in(path(rel), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
    std::filesystem::path dir;
    int halts = 0;

  private:
    QTemporaryDir tmp_;
    std::filesystem::path oldCwd_;
};

} // namespace vokabo

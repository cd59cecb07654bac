// Every file dialog, font dialog and message box of the program goes through
// this seam, so tests can script the answers and see what was asked.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace vokabo {

struct FileDialogRequest {
    QString title;
    QString folder;   // initial folder; empty for the dialog's own choice
    QString fileName; // preset file name
    QString filter;   // empty: no filter
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // The chosen file name, or nothing when the user cancels.
    virtual std::optional<QString> openFile(QWidget* parent, const FileDialogRequest& r) = 0;
    // Asks before overwriting an existing file.
    virtual std::optional<QString> saveFile(QWidget* parent, const FileDialogRequest& r) = 0;
    virtual std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) = 0;
    // The standard error box for unforeseen errors.
    virtual void errorBox(QWidget* parent, const QString& message) = 0;
    // A message box; returns the index of the button chosen (-1 when closed).
    virtual int messageBox(QWidget* parent, const QString& title, const QString& text,
                           const QStringList& buttons) = 0;
};

// The real dialogs of the desktop.
class QtDialogs : public Dialogs {
  public:
    std::optional<QString> openFile(QWidget* parent, const FileDialogRequest& r) override;
    std::optional<QString> saveFile(QWidget* parent, const FileDialogRequest& r) override;
    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override;
    void errorBox(QWidget* parent, const QString& message) override;
    int messageBox(QWidget* parent, const QString& title, const QString& text,
                   const QStringList& buttons) override;
};

} // namespace vokabo

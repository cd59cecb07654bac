/*
 * Shows modal dialogs for files, fonts and messages and hands back the user's choice. Opening and
 * saving share one helper that differs by a flag, and a cancelled file or font dialog gives an
 * empty optional, so callers must test before use.
 */
#include "app/dialogs.h"

#include <QFileInfo>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vokabo {

namespace {

// Qt's own file dialog, not the desktop's, so that every label is Swedish
// whatever the desktop's language; the labels are set here, not left to a
// catalogue.
std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& r, bool save) {
    QFileDialog d(parent, r.title, r.folder, r.filter);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // When a folder is given, only the last part of the name is used, so a path in it cannot lead
    // elsewhere: folder "/a" with "/b/x.txt" proposes x.txt in "/a".
    if (!r.fileName.isEmpty())
        d.selectFile(r.folder.isEmpty() ? r.fileName : QFileInfo(r.fileName).fileName());
    d.setLabelText(QFileDialog::LookIn, QStringLiteral("Leta i:"));
    d.setLabelText(QFileDialog::FileName, QStringLiteral("Filnamn:"));
    d.setLabelText(QFileDialog::FileType, QStringLiteral("Filtyp:"));
    d.setLabelText(QFileDialog::Accept, save ? QStringLiteral("Spara") : QStringLiteral("Öppna"));
    d.setLabelText(QFileDialog::Reject, QStringLiteral("Avbryt"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return d.selectedFiles().first();
}

} // namespace

std::optional<QString> QtDialogs::openFile(QWidget* parent, const FileDialogRequest& r) {
    return runFileDialog(parent, r, false);
}

std::optional<QString> QtDialogs::saveFile(QWidget* parent, const FileDialogRequest& r) {
    return runFileDialog(parent, r, true);
}

std::optional<QFont> QtDialogs::chooseFont(QWidget* parent, const QFont& initial) {
    QFontDialog d(initial, parent);
    d.setOption(QFontDialog::DontUseNativeDialog);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.selectedFont();
}

void QtDialogs::errorBox(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QStringLiteral("Fel"), message);
}

// Returns the position of the pressed button in the given list, whatever order the style shows on
// screen. An empty list gives a single Ok button and the result 0.
int QtDialogs::messageBox(QWidget* parent, const QString& title, const QString& text,
                          const QStringList& buttons) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> made;
    for (const QString& b : buttons)
        made.append(box.addButton(b, QMessageBox::AcceptRole));
    if (buttons.isEmpty()) box.addButton(QMessageBox::Ok);
    box.exec();
    // exec() gives no usable index for buttons added by text, so the clicked one is looked up
    // among those made.
    int i = made.indexOf(box.clickedButton());
    return buttons.isEmpty() ? 0 : i;
}

} // namespace vokabo

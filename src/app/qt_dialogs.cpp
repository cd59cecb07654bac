#include "app/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vokabo {

static QString startPath(const FileDialogRequest& r) {
    if (r.folder.isEmpty()) return r.fileName;
    if (r.fileName.isEmpty()) return r.folder;
    return QDir(r.folder).filePath(QFileInfo(r.fileName).fileName());
}

std::optional<QString> QtDialogs::openFile(QWidget* parent, const FileDialogRequest& r) {
    QString name = QFileDialog::getOpenFileName(parent, r.title, startPath(r), r.filter);
    if (name.isEmpty()) return std::nullopt;
    return name;
}

std::optional<QString> QtDialogs::saveFile(QWidget* parent, const FileDialogRequest& r) {
    QString name = QFileDialog::getSaveFileName(parent, r.title, startPath(r), r.filter);
    if (name.isEmpty()) return std::nullopt;
    return name;
}

std::optional<QFont> QtDialogs::chooseFont(QWidget* parent, const QFont& initial) {
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, initial, parent);
    if (!ok) return std::nullopt;
    return f;
}

void QtDialogs::errorBox(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QStringLiteral("Fel"), message);
}

int QtDialogs::messageBox(QWidget* parent, const QString& title, const QString& text,
                          const QStringList& buttons) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> made;
    for (const QString& b : buttons)
        made.append(box.addButton(b, QMessageBox::AcceptRole));
    if (buttons.isEmpty()) box.addButton(QMessageBox::Ok);
    box.exec();
    int i = made.indexOf(box.clickedButton());
    return buttons.isEmpty() ? 0 : i;
}

} // namespace vokabo

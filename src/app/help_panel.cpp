/*
 * Shows one help text at a time in a read-only box. The constructor ties each entry of the table
 * to a menu item, whose action calls showHelp. That reads the file afresh each time, and a double
 * click caught by the event filter hides the panel again.
 */
#include "app/help_panel.h"

#include <QEvent>
#include <QFrame>
#include <QPlainTextEdit>

#include "app/components.h"
#include "app/tform1.h"
#include "textcode/files.h"

namespace vokabo {

const HelpText kHelpTexts[12] = {
    {"Bruks1", "bruks.txt"},      {"Lexhant1", "lexik.txt"},  {"HProg1", "hprog.txt"},
    {"Internet1", "internet.txt"}, {"Ordlist1", "Ordlist.txt"}, {"FrasMod1", "frasmod.txt"},
    {"Tbordbruk1", "tbord.txt"},  {"ByToHexbruk1", "bytohex.txt"}, {"Proganv1", "proganv.txt"},
    {"Kines1", "kines.txt"},      {"Stav1", "stav.txt"},      {"Speech1", "spsp.txt"},
};

HelpPanel::HelpPanel(TForm1& form) : f_(form) {
    panel_ = form.addPanel(QStringLiteral("PanelBruks"), QRect(2, 100, 650, 400));
    memo_ = makeComponent<QPlainTextEdit>(panel_, QStringLiteral("MemoBruks1"), QRect(1, 1, 645, 390));
    memo_->setReadOnly(true);
    memo_->setPlainText(QStringLiteral("MemoBruks1"));
    // Mouse events of a text box arrive at its viewport, so a filter on the memo itself would miss
    // the double click.
    memo_->viewport()->installEventFilter(this);
    for (const HelpText& h : kHelpTexts) {
        const QString file = QString::fromLatin1(h.file);
        form.onAction(QString::fromLatin1(h.item), [this, file] { showHelp(file); });
    }
}

void HelpPanel::showHelp(const QString& file) {
    panel_->show();
    panel_->raise();
    memo_->clear();
    // The program folder's own help, whatever separator the folder layout chose.
    const std::string path = f_.app.ProgDir + "/Bruks/" + file.toStdString();
    std::string text;
    try {
        text = readSmallFile(bytePath(path), kHelpTextMax);
    } catch (...) {
        // The panel is already up when reading fails, so it is hidden before the exception goes on
        // to the caller.
        panel_->hide();
        throw;
    }
    QString t = QString::fromUtf8(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    memo_->setPlainText(t);
}

bool HelpPanel::eventFilter(QObject* watched, QEvent* e) {
    if (watched == memo_->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        panel_->hide();
        return true;
    }
    return false;
}

} // namespace vokabo

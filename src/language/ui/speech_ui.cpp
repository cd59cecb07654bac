#include "language/ui/speech_ui.h"

#include <QAction>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "app/dialogs.h"
#include "app/process_runner.h"
#include "app/tform1.h"
#include "language/language.h"
#include "lexicon/ui/lexicon_ui.h"

#include <algorithm>

namespace vokabo {

namespace {

// Qt's own speaker, which the style shows where the desktop's icon theme has
// none; taken directly, since a search through the theme costs more than the
// rest of the window's start. The style's icon where Qt has no such file.
QIcon speakerIcon(const QWidget& w) {
    const QString own = QStringLiteral(":/qt-project.org/styles/commonstyle/images/media-volume-16.png");
    if (!QFile::exists(own)) return w.style()->standardIcon(QStyle::SP_MediaVolume);
    QIcon icon;
    icon.addFile(own, QSize(16, 16));
    return icon;
}

} // namespace

SpeechUi::SpeechUi(TForm1& form, LexiconUi& lexicon) : QObject(&form), f_(form), lexicon_(lexicon) {
    setObjectName(QStringLiteral("speechUi"));
    button_ = new QToolButton(lexicon_.PanelAlt1());
    button_->setObjectName(QStringLiteral("ButtonTala"));
    button_->setIcon(speakerIcon(*button_));
    button_->setToolTip(QStringLiteral("Lyssna på ordet (F9)"));
    button_->setFocusPolicy(Qt::NoFocus);
    connect(button_, &QToolButton::clicked, this, f_.guard([this] { TalaClick(); }));
    // F9, since in look-up mode every printable key is part of the word.
    auto* key = new QAction(QStringLiteral("Lyssna"), &f_);
    key->setObjectName(QStringLiteral("Tala1"));
    key->setShortcut(Qt::Key_F9);
    key->setShortcutContext(Qt::WindowShortcut);
    f_.addAction(key);
    connect(key, &QAction::triggered, this, f_.guard([this] { TalaClick(); }));
}

void SpeechUi::outputLaidOut(const QRect&) {
    // The corner of the result panel below the third box, right of "Fler
    // Alternativ": free at every font, and it moves with the panel.
    // Inside the panel's frame, which it would otherwise cover at the
    // right and bottom edges.
    QFrame* panel = lexicon_.PanelAlt1();
    const QRect inside = panel->contentsRect();
    const int below = lexicon_.EditPAlt(3)->geometry().bottom() + 1;
    const int side = std::max(12, inside.bottom() - below);
    button_->setGeometry(inside.right() - side, below, side, side);
    button_->setIconSize(QSize(side - 4, side - 4));
    button_->raise();
}

SpeechUi::Utterance SpeechUi::whatToSay() const {
    // Read again at each call, so a change to sprak.txt or to the folder counts at the next click.
    const LexiconLanguages langs = lexiconLanguages(f_.lex.LexDir);
    QLineEdit* first = lexicon_.EditPAlt(1);
    const QString alt = first->text().trimmed();
    // A box that shows an alternative says it in the translations' language.
    if (!first->isHidden() && !alt.isEmpty() && alt != QStringLiteral("Utordruta"))
        return {alt.toStdString(), langs.translations};
    const QString word = lexicon_.Edit1()->text().trimmed();
    // The empty text makes TalaClick return without a message.
    if (word.isEmpty() || word == QStringLiteral("Inordruta")) return {};
    return {word.toStdString(), langs.headwords};
}

void SpeechUi::TalaClick() {
    const Utterance u = whatToSay();
    if (u.text.empty()) return;
    const QString title = QStringLiteral("Lyssna");
    if (u.language.empty()) {
        f_.dialogs().messageBox(&f_, title,
                                QStringLiteral("Lexikonet säger inte vilket språk det är på "
                                               "(sprak.txt saknas), så det har ingen röst."),
                                {QStringLiteral("OK")});
        return;
    }
    QStringList args;
    for (const std::string& a : speechArguments(speechVoice(u.language), u.text))
        args << QString::fromStdString(a);
    // A new word cuts the one still being said.
    if (running_) f_.processes().stop(running_);
    // A start that fails gives 0, which the test below turns into the message. The callback puts
    // running_ back to 0 so that a later click has nothing to stop.
    running_ = f_.processes().start(QStringLiteral("espeak-ng"), args, [this] { running_ = 0; });
    if (!running_)
        f_.dialogs().messageBox(&f_, title,
                                QStringLiteral("Rösten kunde inte startas: espeak-ng saknas. "
                                               "Installera paketet espeak-ng."),
                                {QStringLiteral("OK")});
}

} // namespace vokabo

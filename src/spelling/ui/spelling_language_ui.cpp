// The spelling language: the menu item under "Teck/Stav" that shows it and
// lists every installed dictionary, its file in the program folder, and the
// offer to follow a lexicon pair's language.
#include "spelling/ui/spelling_ui.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <sstream>

#include "app/dialogs.h"
#include "app/tform1.h"
#include "language/language.h"
#include "lexicon/ui/lexicon_ui.h"
#include "textcode/files.h"

namespace vokabo {

namespace {

QString caption(const std::string& name) {
    return QString::fromStdString(swedishLanguageName(name) + " (" + name + ")");
}

} // namespace

std::string SpellingUi::languageFile() const { return f_.app.ProgDir + f_.app.Sep + "stavsprak.txt"; }

SpellingJudge SpellingUi::makeJudge(const SpellingList& list) {
    return SpellingJudge(&list, lexicon_.dictionaries().open(language_));
}

void SpellingUi::buildLanguageMenu() {
    auto* tecken = f_.findChild<QMenu*>(QStringLiteral("TeckenMenu"));
    if (!tecken) return;
    languageMenu_ = tecken->addMenu(QString());
    languageMenu_->menuAction()->setObjectName(QStringLiteral("StavSprak1"));
    languageMenu_->setObjectName(QStringLiteral("StavSprak1Menu"));
    // The installed dictionaries are listed when the menu opens.
    connect(languageMenu_, &QMenu::aboutToShow, this, f_.guard([this] {
        languageMenu_->clear();
        auto* group = new QActionGroup(languageMenu_);
        for (const std::string& name : lexicon_.dictionaries().installed()) {
            QAction* a = languageMenu_->addAction(caption(name));
            a->setObjectName(QStringLiteral("StavSprak_") + QString::fromStdString(name));
            a->setCheckable(true);
            a->setChecked(name == language_);
            group->addAction(a);
            connect(a, &QAction::triggered, this, f_.guard([this, name] { chooseLanguage(name); }));
        }
        languageMenu_->addSeparator();
        languageMenu_->addAction(QStringLiteral("Finska, japanska och latin saknar ordbok"))
            ->setEnabled(false);
    }));
    showLanguage();
}

void SpellingUi::showLanguage() {
    if (!languageMenu_) return;
    QString text = QStringLiteral("Stavningsspråk: ") + caption(language_);
    if (!lexicon_.dictionaries().has(language_)) text += QStringLiteral(" – ingen ordbok, bara listan");
    languageMenu_->setTitle(text);
}

void SpellingUi::activate(bool first) {
    if (!first) return;
    const std::string file = languageFile();
    if (fileExists(file)) {
        std::istringstream in(readSmallFile(file, 4096));
        // The settings file may have switched an aid on already, with Swedish.
        useLanguage(readSpellingLanguage(in));
    }
    showLanguage();
}

void SpellingUi::chooseLanguage(const std::string& name) {
    if (name == language_) return;
    writeFileAtomic(bytePath(languageFile()), name + "\n");
    useLanguage(name);
}

void SpellingUi::useLanguage(const std::string& name) {
    if (name == language_) return;
    language_ = name;
    if (judge_ && spelling_) judge_.emplace(makeJudge(*spelling_));
    // Prediction follows the language: its list replaces the one in use.
    if (prediction_) {
        dropOffered();
        prediction_ = PredictionList::load(predictionPath());
        resetWords(st_);
    }
    showLanguage();
}

void SpellingUi::offerLanguageOf(const std::string& lex1Dir) {
    const std::string lang = lexiconLanguages(lex1Dir).translations;
    if (lang.empty() || lang == language_ || !lexicon_.dictionaries().has(lang)) return;
    const QString q = QStringLiteral("Lexikon1 översätter till %1. Stava på %1 i stället för %2?")
                          .arg(QString::fromStdString(swedishLanguageName(lang)).toLower(),
                               QString::fromStdString(swedishLanguageName(language_)).toLower());
    if (f_.dialogs().messageBox(&f_, QStringLiteral("Stavningsspråk"), q,
                                {QStringLiteral("Ja"), QStringLiteral("Nej")}) == 0)
        chooseLanguage(lang);
}

} // namespace vokabo

// The spelling language: the menu item under "Teck/Stav" that shows it and
// lists every installed dictionary by language, its file in the program
// folder, and the offer to follow a lexicon pair's language.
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

// The judge keeps a plain pointer to the list, so the list must outlive it and stay where it is.
// The dictionary is shared, and the judge keeps its own hold on it.
SpellingJudge SpellingUi::makeJudge(const SpellingList& list) {
    return SpellingJudge(&list, lexicon_.dictionaries().open(language_));
}

void SpellingUi::buildLanguageMenu() {
    auto* tecken = f_.findChild<QMenu*>(QStringLiteral("TeckenMenu"));
    if (!tecken) return;
    languageMenu_ = tecken->addMenu(QString());
    languageMenu_->menuAction()->setObjectName(QStringLiteral("StavSprak1"));
    languageMenu_->setObjectName(QStringLiteral("StavSprak1Menu"));
    // The installed dictionaries are listed when the menu opens: one item
    // per language, a language with several variants as a submenu of them,
    // its main variant first.
    connect(languageMenu_, &QMenu::aboutToShow, this, f_.guard([this] {
        languageMenu_->clear();
        // clear() leaves the submenus and the group of the last opening.
        for (QMenu* m : languageMenu_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) delete m;
        for (QActionGroup* g : languageMenu_->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly)) delete g;
        auto* group = new QActionGroup(languageMenu_);
        auto* languages = new QActionGroup(languageMenu_); // the submenus' marks
        const auto addVariant = [&](QMenu* menu, const std::string& name, const QString& text) {
            QAction* a = menu->addAction(text);
            a->setObjectName(QStringLiteral("StavSprak_") + QString::fromStdString(name));
            a->setCheckable(true);
            a->setChecked(name == language_);
            group->addAction(a);
            connect(a, &QAction::triggered, this, f_.guard([this, name] { chooseLanguage(name); }));
        };
        for (const DictionaryGroup& g : groupDictionaries(lexicon_.dictionaries().installed())) {
            if (g.variants.size() == 1) {
                addVariant(languageMenu_, g.variants[0], caption(g.variants[0]));
                continue;
            }
            QMenu* sub = languageMenu_->addMenu(QString::fromStdString(g.language));
            const std::string lang = g.variants[0].substr(0, g.variants[0].find('_'));
            sub->setObjectName(QStringLiteral("StavSprakGrupp_") + QString::fromStdString(lang));
            bool chosen = false;
            for (const std::string& v : g.variants) {
                const std::string region = swedishRegionName(v);
                addVariant(sub, v,
                           QString::fromStdString((region.empty() ? g.language : region) + " (" + v + ")"));
                chosen = chosen || v == language_;
            }
            // The language of the chosen variant is marked as the chosen
            // item is, and names the variant.
            sub->menuAction()->setCheckable(true);
            languages->addAction(sub->menuAction());
            if (chosen) {
                sub->menuAction()->setChecked(true);
                sub->setTitle(caption(language_));
            }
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
    // A language without a dictionary is still allowed; the title then says that the spelling list
    // alone decides.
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

// Asks only when the pair names a language for its translations, that language differs from the
// present one and a dictionary for it is installed. Answer 0 is the first button, "Ja"; with
// another answer the language stays.
void SpellingUi::offerLanguageOf(const std::string& lex1Dir) {
    const std::string lang = lexiconLanguages(lex1Dir).translations;
    if (lang.empty() || lang == language_ || !lexicon_.dictionaries().has(lang)) return;
    // The text holds %1 twice, and both places get the new language; %2 gets the present one.
    const QString q = QStringLiteral("Lexikon1 översätter till %1. Stava på %1 i stället för %2?")
                          .arg(QString::fromStdString(swedishLanguageName(lang)).toLower(),
                               QString::fromStdString(swedishLanguageName(language_)).toLower());
    if (f_.dialogs().messageBox(&f_, QStringLiteral("Stavningsspråk"), q,
                                {QStringLiteral("Ja"), QStringLiteral("Nej")}) == 0)
        chooseLanguage(lang);
}

} // namespace vokabo

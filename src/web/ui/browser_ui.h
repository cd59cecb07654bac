// The companion browser and the web links: "Browse", the question about the
// browser's window count, the notice about the mirror file, the link
// alternatives a look-up appends from web.txt, and the web list. The
// browser is started through WebBrowser.ini and runs on its own.
#pragma once

#include <QObject>
#include <string>

#include "web/web_links.h"

class QFrame;
class QListWidget;
class QPlainTextEdit;

namespace vokabo {

class TForm1;
class LexiconUi;
class HtmlReader;
struct MediaLinks;
struct WebState;

class BrowserUi : public QObject {
    Q_OBJECT
  public:
    BrowserUi(TForm1& form, LexiconUi& lexicon, HtmlReader& reader, WebState& st);

    // Writes WebBrowser.ini and starts the browser; false (and an error box)
    // when it cannot be started.
    bool StartBrowser();
    void WriteBrowserIni();
    void CheckBrowserCount();
    void ButtonPBrN1Click(); // "Ja"
    void ButtonPBrN2Click(); // "Nej"
    void Browse1Click();
    void ButtonPB21Click(); // "Diskfil"
    // After every look-up: the web links of the word's web.txt, if any.
    void ReadWebTxt(const MediaLinks& links);
    // A click on result box `slot` showing a link alternative.
    void OpenWebLink(const std::string& link, int slot);
    void ShowWebList();
    void ListBoxWebListaClick(int row);

    void hideTransient();

  protected:
    // While the web list is open: Escape or a click outside it closes it.
    bool eventFilter(QObject* watched, QEvent* e) override;

    std::string iniPath() const;
    std::string browserProgram() const;

  private:
    // PanelBrN, PanelBrows2 with its notice and button, and the web list,
    // each made when it is first shown.
    void buildCountQuestion();
    void buildMirrorNotice();
    void buildWebList();
    void closeWebList();
    // Builds the address of a link for a word and sends it to the browser.
    void openLink(const std::string& link, const WebPairs& pairs, const std::string& word);
    std::string fullName(const std::string& name) const;
    std::string lineDecoded(const std::string& raw) const;

    TForm1& f_;
    LexiconUi& lexicon_;
    HtmlReader& reader_;
    WebState& st_;
    QFrame* panelBrN_ = nullptr;
    QFrame* panelBrows2_ = nullptr;
    QListWidget* webLista_ = nullptr;
};

} // namespace vokabo

/*
 * Joins the HTML reader and the companion browser to the rest of the window. Both are given the
 * same WebState, and the window's events are passed on to one or both of them. Work from other
 * features arrives through three callbacks, set for as long as this object lives.
 */
#include "web/ui/web_ui.h"

#include "app/tform1.h"
#include "document/ui/document_ui.h"
#include "lexicon/ui/lexicon_ui.h"
#include "media/ui/media_ui.h"
#include "web/ui/browser_ui.h"
#include "web/ui/html_reader.h"

namespace vokabo {

WebUi::WebUi(TForm1& f, LexiconUi& lexicon, MediaUi& media)
    : QObject(&f), f_(f), lexicon_(lexicon), media_(media) {
    setObjectName(QStringLiteral("webUi"));
    // The reader is built first because the browser takes a reference to it.
    reader_ = std::make_unique<HtmlReader>(f, st);
    browser_ = std::make_unique<BrowserUi>(f, lexicon, *reader_, st);
    f.document().fileTied = [this](bool clean) { reader_->fileTied(clean); };
    media.webFilesFound = [this](const MediaLinks& links) { browser_->ReadWebTxt(links); };
    lexicon.input().openWebLink = [this](const std::string& link, int slot) {
        browser_->OpenWebLink(link, slot);
    };
}

WebUi::~WebUi() {
    // The callbacks capture this object, so they are emptied before its members go; media and
    // lexicon must still exist here.
    f_.document().fileTied = nullptr;
    media_.webFilesFound = nullptr;
    lexicon_.input().openWebLink = nullptr;
}

void WebUi::activate(bool first) {
    if (first) browser_->CheckBrowserCount();
}

void WebUi::outputChanged() {
    reader_->outputChanged();
}

void WebUi::hideTransient() {
    reader_->hideTransient();
    browser_->hideTransient();
}

int WebUi::reservedHeight() const {
    return reader_->reservedHeight();
}

void WebUi::outputLaidOut(const QRect& box) {
    reader_->outputLaidOut(box, f_.reservedAbove(*this));
}

} // namespace vokabo

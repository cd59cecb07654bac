// The HTML reader and web feature: the reader under the Output box with its
// red line, and the companion browser with the web links of the lexicons.
// It owns WebState; the document tells it when the box is tied to a file,
// the media links hand it each look-up's web files, and the result boxes
// hand it clicked link alternatives.
#pragma once

#include <QObject>
#include <memory>

#include "app/feature.h"
#include "web/web_state.h"

namespace vokabo {

class TForm1;
class LexiconUi;
class MediaUi;
class HtmlReader;
class BrowserUi;

class WebUi : public QObject, public Feature {
    Q_OBJECT
  public:
    WebUi(TForm1& form, LexiconUi& lexicon, MediaUi& media);
    ~WebUi() override;

    void activate(bool first) override;
    void outputChanged() override;
    void hideTransient() override;
    int reservedHeight() const override;
    void outputLaidOut(const QRect& box) override;

    WebState st;
    const WebState& state() const { return st; }
    HtmlReader& reader() { return *reader_; }
    BrowserUi& browser() { return *browser_; }

  private:
    TForm1& f_;
    LexiconUi& lexicon_;
    MediaUi& media_;
    std::unique_ptr<HtmlReader> reader_;
    std::unique_ptr<BrowserUi> browser_;
};

} // namespace vokabo

/*
 * Runs a callable once for a widget: at once if it is already visible, else at its next show
 * event, through an event filter parented to the widget.
 */
#include "app/first_show.h"

#include <QEvent>

namespace vokabo {

namespace {

class FirstShow : public QObject {
  public:
    FirstShow(QWidget* w, std::function<void()> f) : QObject(w), f_(std::move(f)) { w->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            // Moved to a local, the callable survives even if running it destroys this object.
            const std::function<void()> f = std::move(f_);
            deleteLater();
            f();
        }
        return false;
    }

  private:
    std::function<void()> f_;
};

} // namespace

void onFirstShow(QWidget* widget, std::function<void()> f) {
    if (widget->isVisible()) {
        f();
        return;
    }
    new FirstShow(widget, std::move(f));
}

} // namespace vokabo

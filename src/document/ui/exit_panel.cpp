// The save question: a small message window drawn as a panel, so the rest of
// the window stays usable while it is up.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "app/first_show.h"
#include "app/font_fit.h"
#include "app/tform1.h"
#include "document/ui/document_ui.h"

namespace vokabo {

void DocumentUi::buildExitPanel() {
    panelExit_ = f_.addPanel(QStringLiteral("PanelExit"), QRect(295, 180, 380, 120));
    // What it holds comes when the question is first asked.
    f_.buildWhenAsked([this] { ensureExitPanel(); });
}

void DocumentUi::ensureExitPanel() {
    if (exitBuilt_) return;
    exitBuilt_ = true;
    buildAtScale(f_, panelExit_, [this] { makeExitPanel(); });
}

void DocumentUi::makeExitPanel() {
    auto* icon = new QLabel(panelExit_);
    icon->setObjectName(QStringLiteral("ImagePExit"));
    // The style's icon is looked up in the desktop's icon theme, which is dear:
    // only when the question is first asked.
    onFirstShow(icon, [icon] {
        icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    });
    icon->setGeometry(12, 14, 36, 36);
    auto* text = new QLabel(QStringLiteral("Vill du spara ändringarna i Utfilrutan?"), panelExit_);
    text->setObjectName(QStringLiteral("LabelPExit1"));
    text->setGeometry(56, 22, 316, 20);
    const struct {
        const char* name;
        const char* caption;
        void (DocumentUi::*handler)();
    } buttons[] = {
        {"ButtonPExit1a", "Ja UTF8", &DocumentUi::ButtonPExit1aClick},
        {"ButtonPExit1b", "Ja ANSI", &DocumentUi::ButtonPExit1bClick},
        {"ButtonPExit2", "Nej", &DocumentUi::ButtonPExit2Click},
        {"ButtonPExit3", "Avbryt", &DocumentUi::ButtonPExit3Click},
    };
    int x = 10;
    for (const auto& b : buttons) {
        auto* w = new QPushButton(QString::fromUtf8(b.caption), panelExit_);
        w->setObjectName(QString::fromLatin1(b.name));
        w->setGeometry(x, 70, 84, 30);
        x += 91;
        auto handler = b.handler;
        QObject::connect(w, &QPushButton::clicked, panelExit_,
                         f_.guard([this, handler] { (this->*handler)(); }));
    }
}

} // namespace vokabo

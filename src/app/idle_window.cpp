// The window's own component: the Output box with the welcome text. Every
// other component belongs to a feature, which builds it.
#include "app/tform1.h"
#include "app/welcome_text.h"

namespace vokabo {

void TForm1::buildIdleWindow() {
    synEdit2_ = new OutputBox(client_);
    synEdit2_->setObjectName(QStringLiteral("SynEdit2"));
    synEdit2_->setGeometry(0, 129, 950, 320);
    synEdit2_->setLines(welcomeText());
    synEdit2_->setErrorSink([this](const std::exception& e) { showError(e); });
}

} // namespace vokabo

#include "lextools/ui/lextools_ui.h"

#include <QProgressBar>

#include "app/tform1.h"

namespace vokabo {

void buildLexToolsUi(TForm1& f) {
    f.addPanel(QStringLiteral("PanelSam1"), QRect(240, 0, 560, 250));
    f.addPanel(QStringLiteral("PanelSamList"), QRect(298, 2, 398, 257));
    f.addPanel(QStringLiteral("PanelTxtKontr"), QRect(95, 4, 470, 210));
    auto* bar = new QProgressBar(f.client());
    bar->setObjectName(QStringLiteral("ProgressBar1"));
    bar->setRange(0, 100);
    bar->setGeometry(600, 104, 200, 16);
    bar->hide();
}

} // namespace vokabo

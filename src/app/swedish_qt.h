// Qt's own dialogs and menus in Swedish: Qt's Swedish catalogue (qt_sv.qm
// from Debian's qt6-translations-l10n), and Swedish texts of our own for
// what that catalogue leaves in English.
#pragma once

class QCoreApplication;

namespace vokabo {

// Installs both translators on the application and makes Swedish the
// default locale. Returns false when Qt's catalogue was not found; our own
// texts are installed all the same.
bool installSwedishTranslations(QCoreApplication& app);

} // namespace vokabo

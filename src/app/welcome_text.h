// The text the Output box shows until it is first used.
#pragma once

#include <QStringList>

namespace vokabo {
QStringList welcomeText();
}

// Work a widget needs only once it is seen: the function runs when the widget
// is first shown (or at once if it is visible already), so that the start of
// the window does not pay for a panel that may never open.
#pragma once

#include <QWidget>
#include <functional>

namespace vokabo {

void onFirstShow(QWidget* widget, std::function<void()> f);

} // namespace vokabo

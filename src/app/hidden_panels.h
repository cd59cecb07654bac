// Hidden panels and boxes of features that have no UI code of their own yet:
// empty frames with their names, sizes and places, for their features to fill.
#pragma once

namespace vokabo {
class TForm1;
void buildHiddenPanels(TForm1& form);
} // namespace vokabo

// The hidden panels and boxes of features that have no code of their own
// yet: empty frames with their names, sizes and places, made when one of
// them is first asked for by name. Each moves into its feature as it lands.
#pragma once

#include "app/feature.h"

namespace vokabo {

class TForm1;

class PendingPanels : public Feature {
  public:
    explicit PendingPanels(TForm1& form);

  private:
    static void build(TForm1& form);
};

} // namespace vokabo

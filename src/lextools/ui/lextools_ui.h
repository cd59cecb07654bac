// The lexicon maintenance tools' part of the window: their panels and
// handlers, built once from TForm1's constructor.
#pragma once

namespace vokabo {
class TForm1;
void buildLexToolsUi(TForm1& form);
} // namespace vokabo

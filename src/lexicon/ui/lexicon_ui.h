// The lexicon feature's part of the window: its panels, its handlers and the
// start-up hooks (TForm1::lexiconHooks). Called once from TForm1's constructor,
// before start-up runs.
#pragma once

namespace vokabo {
class TForm1;
void buildLexiconUi(TForm1& form);
} // namespace vokabo

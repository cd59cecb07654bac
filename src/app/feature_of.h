// A feature of the window by its type, for the narrow calls one feature
// makes on another (the settings reader gives the keyboards their bias).
#pragma once

#include <stdexcept>

#include "app/tform1.h"

namespace vokabo {

template <class F> F& featureOf(const TForm1& form) {
    for (Feature* f : form.features())
        if (auto* p = dynamic_cast<F*>(f)) return *p;
    throw std::logic_error("the window has no such feature");
}

} // namespace vokabo

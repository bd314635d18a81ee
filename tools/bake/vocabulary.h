#pragma once

#include "bake/xml.h"

namespace vw::bake {

/// Whether an element directly under a class is paint, not a definition, a child or a note.
bool isLayer(const Element& element);

/// Whether it shows the picture of another class.
bool isLoan(const Element& element);

/// Throws at the first `clip:` element or attribute that is unknown or stands where it would be ignored.
void checkVocabulary(const Element& root);

} // namespace vw::bake

#pragma once

#include <string>
#include <string_view>

#include "framework/core/save/described_ref.h"

namespace Torvik {

/// Below a root "Data" each field is an element of its name. A list, a vector and a colour hold elements "Item", an
/// enum is its member's name, and an empty optional has the attribute "nil".
std::string ToXmlText(DescribedRef object);
/// A field that the text lacks keeps its value. Throws DataError.
void FromXmlText(std::string_view text, DescribedRef object);

}  // namespace Torvik

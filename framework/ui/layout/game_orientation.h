#pragma once

namespace Torvik::CustomExtensions {

/// Asks for that turn of the screen, and lays the user interface out for it. Landscape follows the device either way
/// up.
void SetGameOrientatio(bool isPortrait);

}  // namespace Torvik::CustomExtensions

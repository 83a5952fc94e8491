#pragma once

#include "table/obstacles/card_locker_type.h"

#include <string>
#include <string_view>

/// What the image names of a layout mean for obstacles. None of this needs a scene, so tools can use it too.

namespace CommonFunctions {

/// `DEFAULT` when the name is no obstacle's.
CardLockerType GetCardLockerTypeByName(std::string_view name);

}  // namespace CommonFunctions

/// The path of the template for an image name; "", after an assertion, when there is none. The size of the template's
/// root is the obstacle's collider.
std::string LoadLockerTemplate(std::string_view imgStr);
/// The path of a template in the obstacles' folder.
std::string LockerTemplatePath(std::string_view templateName);

/// The health that an obstacle of that image name starts with; 0 when it has none, or gets it from the table.
int StartingHealth(std::string_view imgStr);

/*
 * Registers the component, so that templates can name it.
 */
#include "core/widgets/atlased_images_set.h"

REGISTER_COMPONENT(AtlasedImagesSet);

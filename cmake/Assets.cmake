# Baking and installing the assets.

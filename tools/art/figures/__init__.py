"""The people and monsters of Mirevale: avatars, companions, the dark mage, golems and their effects."""

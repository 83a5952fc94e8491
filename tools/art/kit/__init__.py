"""The interface: panels, buttons, icons, cards, table furniture, logo, and the pictures of map, stores and events."""

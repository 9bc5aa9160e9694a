"""GymTap's picture generator: every SVG under assets/pictures comes from here."""

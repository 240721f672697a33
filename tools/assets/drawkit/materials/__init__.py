"""Ready-made materials and props, one module each, so that changing one redraws only its users."""

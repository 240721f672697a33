"""The asset build: turns the sources in assets/ into the game's resources. See assets/README.md."""

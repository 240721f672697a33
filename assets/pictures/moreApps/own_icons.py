"""This game's icon in the list of apps, with each store's rounding."""

from drawkit import *
from shared import app_icon

variants({"romp_ahoy_icon_ios_1": 52, "romp_ahoy_icon_google_1": 40}, app_icon.SIZE)(app_icon.app_icon)

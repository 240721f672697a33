"""The application's icon."""

from drawkit import *
from shared import app_icon

picture("icon", app_icon.SIZE)(app_icon.app_icon)

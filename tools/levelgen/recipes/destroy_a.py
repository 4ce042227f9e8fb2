"""Recipes for the destructive levels 1 to 40."""

# level number -> (recipe, options); see curve.py
LEVELS = {}

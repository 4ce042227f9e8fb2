"""Recipes for the destructive levels 41 to 100."""

# level number -> (recipe, options); see curve.py
LEVELS = {}

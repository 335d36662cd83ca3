"""Chip Merge's sceneries and their workers as SVG: one module per place (scripts/make_scenery_art.py
writes them)."""

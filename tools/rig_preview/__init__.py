"""Composes character rigs and checks the character art."""

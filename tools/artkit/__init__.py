"""The drawing kit every art generator shares: outlined flat parts and canvases, and the files
they write."""

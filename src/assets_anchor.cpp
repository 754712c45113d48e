// Anchors the compiled-in resources (fonts, images, templates).
